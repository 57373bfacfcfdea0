#include "ui/dialogbuilder.h"

#include <limits>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "res/resourcetables.h"
#include "ui/sclistctrl.h"

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void InitSkladovkaResources()
{
    Q_INIT_RESOURCE(skladovka);
}

void EnsureResources()
{
    static const bool bDone = (InitSkladovkaResources(), true);
    Q_UNUSED(bDone);
}

QFont DialogFont(const char* face, int nPointSize)
{
    // The Windows dialog faces do not exist here; the desktop's sans serif face at the
    // template's size gives about the same metrics, and the base units follow the font anyway.
    Q_UNUSED(face);
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(nPointSize > 0 ? nPointSize : 8);
    return font;
}

QSize DialogBaseUnits(const QFont& font)
{
    // The platform's rule: average width of the 52 letters, rounded; the font's height.
    const QFontMetrics fm(font);
    const int nWidth = fm.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return QSize((nWidth / 26 + 1) / 2, fm.height());
}

namespace {

int MulDiv(int nValue, int nMul, int nDiv)
{
    // Rounds half away from zero, as the platform's MulDiv does.
    const long long product = static_cast<long long>(nValue) * nMul;
    const long long half = nDiv / 2;
    return static_cast<int>(product >= 0 ? (product + half) / nDiv : (product - half) / nDiv);
}

QWidget* CreateControl(const Res::DialogControl& ctl, QWidget* pParent)
{
    const QString strText = Res::Tr(ctl.text);
    switch (ctl.kind) {
    case Res::Ctl::PushButton: {
        auto* pButton = new QPushButton(strText, pParent);
        if (ctl.style & Res::Style::Default)
            pButton->setDefault(true);
        return pButton;
    }
    case Res::Ctl::Edit: {
        if (ctl.style & Res::Style::MultiLine) {
            auto* pText = new QPlainTextEdit(pParent);
            // Tab moves on to the next field, as in a one-line edit.
            pText->setTabChangesFocus(true);
            return pText;
        }
        auto* pEdit = new QLineEdit(pParent);
        // Entry fields have no length limit of their own.
        pEdit->setMaxLength(std::numeric_limits<int>::max());
        return pEdit;
    }
    case Res::Ctl::Static: {
        auto* pLabel = new QLabel(pParent);
        // Statics show names from the database: never interpret them as markup.
        pLabel->setTextFormat(Qt::PlainText);
        pLabel->setText(strText);
        pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        pLabel->setWordWrap(ctl.cy >= 16);
        return pLabel;
    }
    case Res::Ctl::Icon: {
        auto* pLabel = new QLabel(pParent);
        pLabel->setTextFormat(Qt::PlainText);
        pLabel->setProperty("dlgIcon", true);
        return pLabel;
    }
    case Res::Ctl::Frame: {
        auto* pFrame = new QFrame(pParent);
        pFrame->setFrameShape(QFrame::Box);
        pFrame->setFrameShadow(QFrame::Plain);
        pFrame->setLineWidth(1);
        return pFrame;
    }
    case Res::Ctl::CheckBox:
        return new QCheckBox(strText, pParent);
    case Res::Ctl::ComboBox: {
        auto* pCombo = new QComboBox(pParent);
        // Without the drop-down list style the user may type a text of his own.
        if (!(ctl.style & Res::Style::DropDownList)) {
            pCombo->setEditable(true);
            pCombo->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
        }
        // A sorted combo: its dialog inserts entries in order (QComboBox cannot sort itself).
        pCombo->setProperty("dlgSort", (ctl.style & Res::Style::Sort) != 0);
        return pCombo;
    }
    case Res::Ctl::ListView:
        return new CListCtrl(pParent);
    case Res::Ctl::RowsListView:
        return new CSCListCtrl(pParent);
    }
    return nullptr;
}

} // namespace

QRect MapDialogRect(const QSize& baseUnits, const QRect& rectDlu)
{
    const int nLeft = MulDiv(rectDlu.x(), baseUnits.width(), 4);
    const int nTop = MulDiv(rectDlu.y(), baseUnits.height(), 8);
    const int nRight = MulDiv(rectDlu.x() + rectDlu.width(), baseUnits.width(), 4);
    const int nBottom = MulDiv(rectDlu.y() + rectDlu.height(), baseUnits.height(), 8);
    return QRect(nLeft, nTop, nRight - nLeft, nBottom - nTop);
}

QSize MapDialogSize(const QSize& baseUnits, int cx, int cy)
{
    return QSize(MulDiv(cx, baseUnits.width(), 4), MulDiv(cy, baseUnits.height(), 8));
}

QSize BuildDialogControls(QWidget* pParent, int nTemplateId, QHash<int, QWidget*>& controls)
{
    const Res::DialogTemplate* pTemplate = Res::FindDialogTemplate(nTemplateId);
    if (!pTemplate || !pParent)
        return QSize();
    EnsureResources();

    const QFont font = DialogFont(pTemplate->fontFace, pTemplate->nPointSize);
    pParent->setFont(font);
    const QSize base = DialogBaseUnits(font);

    int nStatic = 0;
    for (const Res::DialogControl& ctl : pTemplate->controls) {
        QWidget* pWidget = CreateControl(ctl, pParent);
        if (!pWidget)
            continue;
        pWidget->setFont(font);
        if (ctl.nId == Res::IDC_STATIC)
            pWidget->setObjectName(QStringLiteral("static%1").arg(nStatic++));
        else
            pWidget->setObjectName(QStringLiteral("ctl%1").arg(ctl.nId));

        QRect rect = MapDialogRect(base, QRect(ctl.x, ctl.y, ctl.cx, ctl.cy));
        if (auto* pCombo = qobject_cast<QComboBox*>(pWidget)) {
            // The template's height is that of the dropped list; the closed combo keeps the
            // height of one line.
            const int nClosed = qMin(rect.height(), pCombo->sizeHint().height());
            const int nLine = qMax(1, QFontMetrics(font).height());
            pCombo->setMaxVisibleItems(qMax(1, (rect.height() - nClosed) / nLine));
            rect.setHeight(nClosed);
        }
        if (pWidget->property("dlgIcon").toBool()) {
            auto* pLabel = static_cast<QLabel*>(pWidget);
            pLabel->setPixmap(QIcon(QString::fromLatin1(Res::MainIconPath))
                                  .pixmap(qMin(rect.width(), rect.height())));
        }
        pWidget->setGeometry(rect);

        if (ctl.style & Res::Style::Disabled)
            pWidget->setEnabled(false);
        if (!(ctl.style & Res::Style::TabStop) && pWidget->focusPolicy() != Qt::NoFocus)
            pWidget->setFocusPolicy(Qt::ClickFocus);
        if (ctl.nId != Res::IDC_STATIC)
            controls.insert(ctl.nId, pWidget);
    }
    return MapDialogSize(base, pTemplate->cx, pTemplate->cy);
}
