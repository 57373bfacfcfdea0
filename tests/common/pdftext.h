// Reading back a PDF the program wrote, through poppler's command-line tools.
#pragma once

#include <QString>
#include <QVector>

namespace PdfText {

// What pdfinfo says of the file.
QString Info(const QString& strPdf);
// The number of pages (pdfinfo), or -1.
int PageCount(const QString& strPdf);

// One page's text with its layout kept (pdftotext -layout).
QString PageText(const QString& strPdf, int nPage);

// A word of a page and its box, in points from the top left of the paper.
struct CWord
{
    QString strText;
    double xMin, yMin, xMax, yMax;
};

// The words of one page with their boxes (pdftotext -bbox).
QVector<CWord> PageWords(const QString& strPdf, int nPage = 1);

// The first word that reads strText, or null.
const CWord* FindWord(const QVector<CWord>& words, const QString& strText);

} // namespace PdfText
