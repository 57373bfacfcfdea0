// A table read from a CSV file as spreadsheets and tills save it: the encoding (UTF-8, UTF-8
// with a byte-order mark, Windows-1250) and the separator (semicolon, comma, tab) are found
// from the bytes, quotes are read as RFC 4180 writes them, the first row holds the titles.
// Texts come back exactly as the file has them: nothing is run, trimmed or turned into a
// number here. Any bytes at all are safe to read; what is not a table is refused with a Slovak
// message.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <vector>

// Data rows a table may have at most; a larger one is refused whole.
inline constexpr int TableMaxRows = 100000;
// Columns a table may have at most.
inline constexpr int TableMaxColumns = 1000;
// Bytes a table file may have at most (a full table of long rows fits several times over).
inline constexpr qint64 TableMaxBytes = 64 * 1024 * 1024;

class CTableFile
{
public:
    enum class Encoding
    {
        Utf8,
        Utf8Bom,
        Windows1250
    };
    enum class Error
    {
        None,
        Unreadable, // the file cannot be opened or read
        NotAFile,   // a FIFO, socket or device: refused before anything waits on it
        TooLarge,   // over TableMaxBytes
        Empty,      // no bytes, or nothing but blanks and empty lines
        NotATable,  // binary bytes, an unclosed quote, fewer than two or too many titles
        TooManyRows // over TableMaxRows data rows
    };

    // One data row: its fields in the order of the titles (a short row is filled up with
    // empty fields, fields beyond the titles are dropped) and the line of the file it starts
    // on (1-based, the titles are on line 1 or below).
    struct CRow
    {
        QStringList fields;
        int nLine = 0;
    };
    // A row that an import leaves out: the texts it shows of it, why, and its line.
    struct CRefusedRow
    {
        QStringList texts;
        QString strReason;
        int nLine = 0;
    };

    // Reads the file; on failure Error() says why and ErrorText() tells the user.
    bool Read(const QString& strPath);
    // The same for bytes already in memory; strName names them in the message.
    bool ReadBytes(const QByteArray& bytes, const QString& strName = QString());

    Error GetError() const { return m_error; }
    QString ErrorText() const { return m_strError; }
    Encoding GetEncoding() const { return m_encoding; }
    QChar Separator() const { return m_separator; }
    const QStringList& Titles() const { return m_titles; }
    // The data rows, without lines that hold no text at all.
    const std::vector<CRow>& Rows() const { return m_rows; }

    // The column whose title is one of names, comparing without case, Slovak diacritics,
    // blanks at the ends, a closing "." or ":" and a part in brackets ("Cena (EUR)" is
    // "cena"); -1 when none is. names are UTF-8.
    int FindColumn(std::initializer_list<const char*> names) const;
    // A title as FindColumn compares it.
    static QString FoldTitle(const QString& strTitle);

private:
    bool Fail(Error error, const QString& strName);
    bool Parse(const QString& strText, const QString& strName);

    Error m_error = Error::None;
    QString m_strError;
    Encoding m_encoding = Encoding::Utf8;
    QChar m_separator = QLatin1Char(';');
    QStringList m_titles;
    std::vector<CRow> m_rows;
};
