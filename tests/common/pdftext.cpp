/*
 * Reads a PDF's page count, text and word positions by running pdfinfo and pdftotext and parsing
 * what they print. Every query ends in Run, so a tool that cannot start shows up as empty text,
 * not as an error. PageWords gives the boxes that FindWord then searches.
 */
#include "common/pdftext.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace PdfText {

namespace {

QString Run(const QString& strProgram, const QStringList& arguments)
{
    QProcess process;
    process.start(strProgram, arguments);
    // False on a failed start as well as after 120 seconds; leaving then destroys the QProcess,
    // which kills a child still running.
    if (!process.waitForFinished(120000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString PageOutput(const QString& strMode, const QString& strPdf, int nPage)
{
    // The same number as first and last page limits the output to that page, counted from 1; the
    // final "-" sends it to standard output, where Run reads it.
    return Run(QStringLiteral("pdftotext"),
               {strMode, QStringLiteral("-f"), QString::number(nPage), QStringLiteral("-l"),
                QString::number(nPage), strPdf, QStringLiteral("-")});
}

} // namespace

QString Info(const QString& strPdf)
{
    return Run(QStringLiteral("pdfinfo"), {strPdf});
}

int PageCount(const QString& strPdf)
{
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto m = pages.match(Info(strPdf));
    // -1 means no count was found, which keeps it apart from a real number.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString PageText(const QString& strPdf, int nPage)
{
    return PageOutput(QStringLiteral("-layout"), strPdf, nPage);
}

QVector<CWord> PageWords(const QString& strPdf, int nPage)
{
    const QString strHtml = PageOutput(QStringLiteral("-bbox"), strPdf, nPage);
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QVector<CWord> words;
    for (auto it = word.globalMatch(strHtml); it.hasNext();) {
        const auto m = it.next();
        // The text is the fifth capture but the first member; the box follows as xMin, yMin, xMax,
        // yMax.
        words.append({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                      m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

// Returns the first exact, case-sensitive match, or nullptr; the pointer is into words, so the
// vector must outlive it unchanged.
const CWord* FindWord(const QVector<CWord>& words, const QString& strText)
{
    for (const CWord& w : words) {
        if (w.strText == strText)
            return &w;
    }
    return nullptr;
}

} // namespace PdfText
