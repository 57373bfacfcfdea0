// The queries of the command table and the guard every command runs in; the entries, their
// handlers and the dispatch to their targets are in commands.cpp.
#include "ui/commandtable.h"

#include <exception>

#include "res/resourcetables.h"
#include "res/tr.h"
#include "store/daoexception.h"
#include "store/uiservices.h"

namespace {

// Splits at the first line break only: "Open a file\nOpen" gives "Open a file" for the status bar
// and "Open" for the tooltip. A prompt without a break is all status text and has an empty
// tooltip.
QString PromptPart(int nID, bool bToolTip)
{
    const CCommandEntry* pEntry = FindCommand(nID);
    if (!pEntry || !pEntry->pPrompt)
        return QString();
    const QString strPrompt = *pEntry->pPrompt;
    const int nBreak = strPrompt.indexOf(QLatin1Char('\n'));
    if (bToolTip)
        return nBreak < 0 ? QString() : strPrompt.mid(nBreak + 1);
    return nBreak < 0 ? strPrompt : strPrompt.left(nBreak);
}

} // namespace

const CCommandEntry* FindCommand(int nID)
{
    for (const CCommandEntry& entry : CommandTable()) {
        // Both ends of the range are inclusive, and the first matching entry in table order wins.
        if (nID >= entry.nId && nID <= entry.nLastId)
            return &entry;
    }
    return nullptr;
}

QIcon CommandIcon(int nID)
{
    const CCommandEntry* pEntry = FindCommand(nID);
    if (!pEntry || !pEntry->themeIcon)
        return QIcon();
    // The fallback shows only where the desktop theme lacks the icon; an entry without a theme
    // name has already returned a null icon, whatever its fallback.
    const QIcon fallback =
        pEntry->fallbackIcon ? QIcon(QString::fromLatin1(pEntry->fallbackIcon)) : QIcon();
    return QIcon::fromTheme(QString::fromLatin1(pEntry->themeIcon), fallback);
}

QString CommandStatusTip(int nID)
{
    return PromptPart(nID, false);
}

QString CommandToolTip(int nID)
{
    return PromptPart(nID, true);
}

QString CommandName(int nID)
{
    // The first menu item with this id and a text decides: "&Open...\tCtrl+O" is cut at the tab,
    // loses its ampersand and then its dots, leaving "Open". A command that is in no menu gets an
    // empty name.
    for (const Res::MenuPopup& popup : Res::MainMenu()) {
        for (const Res::MenuItem& item : popup.items) {
            if (item.nId != nID || !item.text)
                continue;
            QString strName = Res::Tr(item.text).section(QLatin1Char('\t'), 0, 0);
            strName.remove(QLatin1Char('&'));
            while (strName.endsWith(QLatin1Char('.')) || strName.endsWith(QLatin1Char(' ')))
                strName.chop(1);
            return strName;
        }
    }
    return QString();
}

QString CommandBackupLabel(int nID)
{
    const CCommandEntry* pEntry = FindCommand(nID);
    return pEntry && pEntry->pBackupLabel ? QString(*pEntry->pBackupLabel) : QString();
}

bool RunCommand(const std::function<void()>& handler)
{
    // Catch clauses are tried in order, so the specific types stand before std::exception. Only a
    // normal return gives true; a cancel also gives false, but without a message.
    try {
        handler();
        return true;
    } catch (const CCommandCancelled&) {
        // The user's own cancel: the work is rolled back, nothing to say.
    } catch (const CDaoException& e) {
        AfxMessageBox(e.Description(), MB_ICONSTOP);
    } catch (const std::exception& e) {
        AfxMessageBox(QString::fromLocal8Bit(e.what()), MB_ICONSTOP);
    }
    return false;
}
