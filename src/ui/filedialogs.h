// The open and save file dialogs of the program. A test queues the next answers (a path, or an
// empty text for Cancel) instead of the user; each question then takes one answer.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

class CFileDialogs
{
public:
    // A path to open, or empty when the user cancelled.
    static QString GetOpenFileName(QWidget* pParent, const QString& strCaption,
                                   const QString& strFilter);
    // A path to save to (with strDefaultSuffix added to a name without one), or empty.
    // bConfirmOverwrite asks before an existing file is chosen.
    // One or several files to read; a test's answer names several on lines of their own.
    static QStringList GetOpenFileNames(QWidget* pParent, const QString& strCaption,
                                        const QString& strFilter);
    static QString GetSaveFileName(QWidget* pParent, const QString& strCaption,
                                   const QString& strFilter, const QString& strSuggested,
                                   const QString& strDefaultSuffix, bool bConfirmOverwrite);
    // The same with a filter per file type: a bare name gets the suffix of the filter chosen
    // (strFilter's first for an answer of a test), which goes to *pChosenFilter.
    static QString GetSaveFileName(QWidget* pParent, const QString& strCaption,
                                   const QString& strFilter, const QString& strSuggested,
                                   bool bConfirmOverwrite, QString* pChosenFilter);

    // Tests: the next answers, and what the last dialog asked.
    static void SetNextAnswer(const QString& strPath);
    static void ClearAnswers();
    static int PendingAnswers();
    static QString LastCaption();
    static QString LastFilter();
    static QString LastSuggested();
};
