/*
 * Asks for paths to open or save, either through Qt's file dialog or from a queue of prepared
 * answers. Each question first goes to TakeAnswer, which records what was asked and takes the
 * oldest queued answer; the real dialog appears only when the queue is empty. The queue and the
 * record of the last question are shared by the whole process, so answers left over are used up by
 * later questions. Both save functions also complete a name that lacks a suffix, whichever way it
 * came.
 */
#include "ui/filedialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QQueue>
#include <QRegularExpression>

namespace {

struct State
{
    QQueue<QString> answers;
    QString strLastCaption;
    QString strLastFilter;
    QString strLastSuggested;
};

// Being local to the function, the state is built on first use, so it is ready even for a call
// made during static initialisation.
State& TheState()
{
    static State state;
    return state;
}

// False means that nothing was queued and the user must be asked. True with an empty strAnswer is
// a queued Cancel, so callers have to test the result, not the text.
bool TakeAnswer(const QString& strCaption, const QString& strFilter, QString& strAnswer)
{
    State& state = TheState();
    // Recorded before the queue is looked at, so the last question is known even when the real
    // dialog answers it.
    state.strLastCaption = strCaption;
    state.strLastFilter = strFilter;
    if (state.answers.isEmpty())
        return false;
    strAnswer = state.answers.dequeue();
    return true;
}

} // namespace

QString CFileDialogs::GetOpenFileName(QWidget* pParent, const QString& strCaption,
                                      const QString& strFilter)
{
    QString strAnswer;
    if (TakeAnswer(strCaption, strFilter, strAnswer))
        return strAnswer;
    return QFileDialog::getOpenFileName(pParent, strCaption, QString(), strFilter);
}

QStringList CFileDialogs::GetOpenFileNames(QWidget* pParent, const QString& strCaption,
                                           const QString& strFilter)
{
    QString strAnswer;
    // Splitting an empty text would give a list with one empty path, so Cancel is turned into an
    // empty list first.
    if (TakeAnswer(strCaption, strFilter, strAnswer))
        return strAnswer.isEmpty() ? QStringList() : strAnswer.split(QLatin1Char('\n'));
    return QFileDialog::getOpenFileNames(pParent, strCaption, QString(), strFilter);
}

QString CFileDialogs::GetSaveFileName(QWidget* pParent, const QString& strCaption,
                                      const QString& strFilter, const QString& strSuggested,
                                      const QString& strDefaultSuffix, bool bConfirmOverwrite)
{
    QString strAnswer;
    // TakeAnswer does not get the suggested name, so it is recorded here; the open dialogs leave
    // the previous one in place.
    TheState().strLastSuggested = strSuggested;
    if (!TakeAnswer(strCaption, strFilter, strAnswer)) {
        QFileDialog dialog(pParent, strCaption, strSuggested, strFilter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !bConfirmOverwrite);
        QString strSuffix = strDefaultSuffix;
        // The suffix may come with or without its dot: ".csv" and "csv" both reach the dialog as
        // "csv".
        if (strSuffix.startsWith(QLatin1Char('.')))
            strSuffix.remove(0, 1);
        dialog.setDefaultSuffix(strSuffix);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        strAnswer = dialog.selectedFiles().constFirst();
    }
    // The dialog adds the suffix to a bare name; do the same for a queued answer.
    if (!strAnswer.isEmpty() && !strDefaultSuffix.isEmpty() &&
        QFileInfo(strAnswer).suffix().isEmpty())
        strAnswer += strDefaultSuffix.startsWith(QLatin1Char('.'))
                         ? strDefaultSuffix
                         : QLatin1Char('.') + strDefaultSuffix;
    return strAnswer;
}

namespace {

// The suffix of a filter such as "CSV (*.csv)", without its dot.
QString FilterSuffix(const QString& strFilter)
{
    // The last pattern counts: "CSV (*.csv)" leaves "csv)" after the star and dot, cut at the
    // bracket to "csv", while "(*.png *.jpg)" gives "jpg".
    const int nStar = strFilter.lastIndexOf(QLatin1String("*."));
    if (nStar < 0)
        return QString();
    QString strSuffix = strFilter.mid(nStar + 2);
    const int nEnd = strSuffix.indexOf(QRegularExpression(QStringLiteral("[ );]")));
    return nEnd < 0 ? strSuffix : strSuffix.left(nEnd);
}

} // namespace

QString CFileDialogs::GetSaveFileName(QWidget* pParent, const QString& strCaption,
                                      const QString& strFilter, const QString& strSuggested,
                                      bool bConfirmOverwrite, QString* pChosenFilter)
{
    const QStringList filters = strFilter.split(QStringLiteral(";;"));
    // Stands for the chosen filter when a queued answer is used; split returns at least one part,
    // so there is a first one even for an empty strFilter.
    QString strChosen = filters.constFirst();
    QString strAnswer;
    TheState().strLastSuggested = strSuggested;
    if (!TakeAnswer(strCaption, strFilter, strAnswer)) {
        QFileDialog dialog(pParent, strCaption, strSuggested, strFilter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !bConfirmOverwrite);
        dialog.setDefaultSuffix(FilterSuffix(strChosen));
        // Choosing another type changes the suffix of the name typed, if it is one of theirs.
        QObject::connect(
            &dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog, &filters](const QString& strSelected) {
                // From here on a bare name gets the new type's suffix.
                const QString strSuffix = FilterSuffix(strSelected);
                dialog.setDefaultSuffix(strSuffix);
                const QStringList selected = dialog.selectedFiles();
                if (selected.isEmpty())
                    return;
                const QFileInfo typed(selected.constFirst());
                // Only a suffix known from the filters is replaced. With CSV and XLSX filters,
                // "pocty.csv" becomes "pocty.xlsx" when XLSX is chosen, but "pocty.v2" keeps its
                // name.
                for (const QString& strOne : filters) {
                    if (typed.suffix().compare(FilterSuffix(strOne), Qt::CaseInsensitive) == 0) {
                        // Only the last suffix is dropped, so "a.b.csv" becomes "a.b.xlsx".
                        dialog.selectFile(typed.completeBaseName() + QLatin1Char('.') + strSuffix);
                        break;
                    }
                }
            });
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        strAnswer = dialog.selectedFiles().constFirst();
        strChosen = dialog.selectedNameFilter();
    }
    // An empty answer must stay empty, or Cancel would turn into a file named only by its suffix.
    if (!strAnswer.isEmpty() && QFileInfo(strAnswer).suffix().isEmpty())
        strAnswer += QLatin1Char('.') + FilterSuffix(strChosen);
    // Cancelling the real dialog returns earlier and leaves *pChosenFilter untouched; a queued
    // Cancel still writes the first filter here.
    if (pChosenFilter)
        *pChosenFilter = strChosen;
    return strAnswer;
}

void CFileDialogs::SetNextAnswer(const QString& strPath)
{
    TheState().answers.enqueue(strPath);
}

// Drops only the queued answers; the last caption, filter and suggested name stay readable.
void CFileDialogs::ClearAnswers()
{
    TheState().answers.clear();
}

int CFileDialogs::PendingAnswers()
{
    return static_cast<int>(TheState().answers.size());
}

QString CFileDialogs::LastCaption()
{
    return TheState().strLastCaption;
}

QString CFileDialogs::LastFilter()
{
    return TheState().strLastFilter;
}

QString CFileDialogs::LastSuggested()
{
    return TheState().strLastSuggested;
}
