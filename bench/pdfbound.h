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
    std::vector<QByteArray> pages;       // each page's content, inflated
    // Each font the pages name: its name there (F7 for /F7), its face (LiberationSerif-Bold) and
    // the map of its glyphs to characters (ToUnicode).
    struct CFont
    {
        QByteArray name;
        QByteArray face;
        QByteArray toUnicode;
    };
    std::vector<CFont> fonts;
};

// Reads a PDF the program wrote; throws std::runtime_error when it is not one.
CPdf Read(const QString& strPdf);
// Compresses the streams again and writes a file of those bytes at strOut; returns its size.
qint64 Write(const CPdf& pdf, const QString& strOut);
// Makes a written file durable as the program makes its output: synced, renamed from strTemp
// to strOut, its folder synced. Throws std::runtime_error when that fails.
void Commit(const QString& strTemp, const QString& strOut);

} // namespace PdfBound
