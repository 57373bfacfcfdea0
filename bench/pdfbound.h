// The least a PDF file of drawn pages costs to make: its streams compressed as the PDF writer
// compresses them (zlib at its default level) and a file of the same bytes written and made
// durable as the program writes its output (written whole, synced, renamed into place, folder
// synced). The print benchmarks report it as the bound of printing.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace PdfBound {

struct CPdf
{
    std::vector<QByteArray> streams; // each as drawn: inflated where the file holds it deflated
    std::vector<bool> deflated;
    QByteArray rest;                 // the file's bytes outside its streams
    std::vector<qsizetype> pageContents; // the inflated size of each page's content stream
};

// Reads a PDF the program wrote; throws std::runtime_error when it is not one.
CPdf Read(const QString& strPdf);
// Compresses the streams again and writes a file of those bytes at strOut; returns its size.
qint64 Write(const CPdf& pdf, const QString& strOut);

} // namespace PdfBound
