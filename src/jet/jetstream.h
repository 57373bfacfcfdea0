// The records of an older Jet file as the reader process sends them to the program over a
// pipe, and the program's check of what came. The reader (jetreader.h) runs mdbtools on the old
// file and writes the stream; the import (jetimport.h) parses it into checked tables and only
// then makes the new file. Nothing the stream holds is trusted: every frame, type, count and
// figure is checked, and a stream that is cut short or malformed is damage.
//
// The stream: a header, then frames of a tag byte, a 32-bit length and the payload (numbers
// little-endian): for each of the three tables in order 'B' (table, records it should hold),
// one 'V' per record (its page and place on the page, then one value per wanted column) and
// 'E' (records sent); or, instead, 'R' with a refusal text; last 'Z' with a check word and the
// number of records sent.
#pragma once

#include <cstddef>
#include <QByteArray>
#include <QString>
#include <unordered_set>
#include <vector>

namespace JetStream {

inline constexpr char kHeader[8] = {'S', 'K', 'J', 'E', 'T', '1', '\r', '\n'};
inline constexpr quint32 kEndWord = 0x544A4B53; // "SKJT"
// A record never comes near this: a page of the old file is at most 4 KB.
inline constexpr quint32 kMaxPayload = 1 << 20;
inline constexpr int kMaxRefusal = 4096;
// The new file keeps names of at most this many characters.
inline constexpr int kMaxName = 255;

enum class Tag : char
{
    Begin = 'B',
    Record = 'V',
    End = 'E',
    Refusal = 'R',
    Finish = 'Z'
};

// What a value on the wire is.
enum class Type : quint8
{
    Absent = 0, // the column is not in the old file (an older file lacks mena and ean)
    Null = 1,
    Integer = 2, // 64-bit
    Single = 3,  // the bits of a float
    Double = 4,  // the bits of a double
    Date = 5,    // days since 30 December 1899 as a double, the time as the fraction
    Text = 6     // 32-bit length and UTF-8 bytes
};

// What a column of the old file must hold.
enum class Kind
{
    Integer,
    Figure,
    Date,
    Text
};

struct CColumn
{
    const char* name;
    Kind kind;
    bool bOptional; // the two columns older files lack
    bool bName;     // a name the new file keeps to kMaxName characters
};

enum TableId : quint8
{
    Stocktakings = 0,
    Rows = 1,
    Shop = 2,
    TableCount = 3
};

// The table's name in the old file and the columns that come over, in the order the
// insertions bind them.
const char* TableName(int nTable);
const std::vector<CColumn>& Columns(int nTable);

// One value after the check: Null, an integer, a figure (a float held in dNumber), or a text
// (a date comes as its text). Absent is a column the old file lacks.
struct CValue
{
    Type type = Type::Null;
    qint64 nInteger = 0;
    double dNumber = 0;
    QString strText;
};

struct CRecord
{
    std::vector<CValue> values;
};

struct CTables
{
    std::vector<CRecord> tables[TableCount];
    int nNamesCut = 0; // names longer than kMaxName, cut
};

// Appends frames to a buffer; the reader flushes it to the pipe.
class CWriter
{
public:
    explicit CWriter(QByteArray& out);
    void Begin(int nTable, quint32 nRecords);
    // A record: call Value... once per wanted column, then EndRecord.
    void BeginRecord(quint32 nPage, quint16 nRow);
    void Absent();
    void Null();
    void Integer(qint64 value);
    void Single(float value);
    void Double(double value);
    void Date(double value);
    void Text(const QByteArray& utf8);
    void EndRecord();
    void End(quint32 nRecords);
    void Refusal(const QString& strText);
    void Finish();

private:
    void Frame(Tag tag, const QByteArray& payload);
    // A value of 64 bits: a double or a date.
    void PutDouble(Type type, double value);

    QByteArray& m_out;
    QByteArray m_record;
    quint32 m_nRecords = 0;
};

// Reads a stream as it arrives. Feed() takes the bytes read so far and counts the records of
// each table (for a message about a reader that died midway); Finish() checks the whole and
// gives the checked tables, or throws CDaoException: the reader's own refusal, a record that
// does not hold what its column must (naming the record), or, for a stream that is cut short
// or malformed, Damaged() with the file named by strFileName.
class CParser
{
public:
    explicit CParser(QString strFileName);
    // False once the stream is malformed; the rest is not looked at then.
    bool Feed(const char* data, size_t size);
    CTables Finish();

    // Records received so far, per table.
    int RecordsRead(int nTable) const { return m_nReceived[nTable]; }
    // The refusal for a stream that broke off: what was read, and that no file was made.
    QString Damaged() const;
    bool Malformed() const { return m_bMalformed; }
    bool Complete() const { return m_bFinished; }

private:
    bool Frame(Tag tag, const char* payload, quint32 size);
    bool Record(const char* payload, quint32 size);
    // Keeps the first refusal of a record's content: its number in the table and its place.
    void RefuseRecord(quint32 nPage, quint16 nRow, const QString& strColumn = QString());

    QString m_strFileName;
    QByteArray m_pending;
    bool m_bHeader = false;
    bool m_bMalformed = false;
    bool m_bFinished = false;
    int m_nTable = -1;    // the table being received
    int m_nNextTable = 0; // the table expected to begin next
    bool m_bInTable = false;
    quint32 m_nExpected = 0;
    int m_nReceived[TableCount] = {0, 0, 0};
    quint32 m_nTotal = 0;
    QString m_strRefusal;       // the reader's own
    QString m_strRecordRefusal; // a record that does not hold what it must
    CTables m_tables;
    std::unordered_set<qint64> m_ids[TableCount]; // for duplicates
};

} // namespace JetStream
