/*
 * Turns table records into a framed byte stream and back, checking all of it on the way in.
 * CWriter puts a header first, then frames of one tag byte, a four-byte little-endian payload
 * length and the payload. CParser takes the bytes in chunks of any size, holds an unfinished frame
 * until the rest arrives, and converts values to the types the new file keeps. Both sides depend
 * on the column order in kColumns, because a record carries value types but no column names.
 * Tables leave the parser only through its Finish, which throws if the stream or a record was
 * refused.
 */
#include "jet/jetstream.h"

#include <cmath>
#include <cstring>
#include <QDate>
#include <QDateTime>
#include <QtEndian>

#include "res/messages.h"
#include "store/daoexception.h"
#include "store/schema.h"

namespace JetStream {

namespace {

constexpr int kErrorCode = 1; // SQLITE_ERROR: a refusal of ours, not the library's

// The row's columns that the older program's files have, from the row's field table; a column
// the upgrade added may be absent, and the goods name is cut to the length the sheet holds.
std::vector<CColumn> HarokColumns()
{
    std::vector<CColumn> columns;
    for (const SheetRow::CField& field : SheetRow::Fields) {
        if (!field.bJet)
            continue;
        // The member pointer that is set decides the kind; a field with neither a text nor a
        // figure pointer is an integer.
        const Kind kind = field.pText ? Kind::Text : field.pFigure ? Kind::Figure : Kind::Integer;
        columns.push_back({field.name, kind, field.since != SheetRow::Since::Always,
                           field.pText == &CSheetRow::strNazov});
    }
    return columns;
}

// The outer index is the table number sent in Begin, and a column's place here is its place in
// CRecord::values. Reordering entries changes the stream's meaning, so writer and parser must
// share the same list.
const std::vector<CColumn> kColumns[TableCount] = {
    {
        {Schema::Id, Kind::Integer, false, false},
        {Schema::Datum, Kind::Date, false, false},
        {Schema::mena, Kind::Text, true, false},
    },
    HarokColumns(),
    {
        {Schema::Nazov, Kind::Text, false, true},
    },
};

// Callers name T explicitly because it fixes the width on the wire: Put<quint32> of 5 appends 05
// 00 00 00.
template <class T> void Put(QByteArray& out, T value)
{
    const T le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

// Reads numbers from a payload; every read is checked against its end.
class CReader
{
public:
    CReader(const char* p, quint32 size) : m_p(p), m_end(p + size) {}
    template <class T> bool Get(T& value)
    {
        // Compares sizes instead of advancing the pointer first, since a pointer past the end of
        // the buffer would already be undefined.
        if (size_t(m_end - m_p) < sizeof(T))
            return false;
        T le;
        // Values lie in the payload without alignment, so they are copied out and not read through
        // a cast pointer.
        std::memcpy(&le, m_p, sizeof le);
        value = qFromLittleEndian(le);
        m_p += sizeof(T);
        return true;
    }
    bool Bytes(quint32 size, const char*& p)
    {
        if (size_t(m_end - m_p) < size)
            return false;
        p = m_p;
        m_p += size;
        return true;
    }
    bool AtEnd() const { return m_p == m_end; }

private:
    const char* m_p;
    const char* m_end;
};

// Bits and Float must have the same size, as sizeof v bytes are copied from bits.
template <class Bits, class Float> Float FromBits(Bits bits)
{
    Float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// A date and time as the new file keeps it; empty for a value outside the calendar.
QString DateText(double v)
{
    // Jet keeps days since 30 December 1899, the time as the fraction's absolute value.
    if (!std::isfinite(v) || v < -657434.0 || v > 2958466.0)
        return QString();
    // Truncation goes towards zero, which suits a fraction that counts forward even on negative
    // days: -1.25 gives day -1 and 0.25, so 29 December 1899 06:00:00. The range check above must
    // come first, because casting NaN or a huge value to an integer is undefined.
    qint64 day = qint64(std::trunc(v));
    qint64 seconds = std::llround(std::fabs(v - double(day)) * 86400.0);
    // Rounding can reach a full day: a fraction of 0.999999 gives 86399.91 seconds, rounded to
    // 86400, which becomes midnight of the next day.
    if (seconds >= 86400) {
        seconds -= 86400;
        ++day;
    }
    const QDateTime when(QDate(1899, 12, 30).addDays(day), QTime(0, 0).addSecs(int(seconds)));
    return when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

const char* TableName(int nTable)
{
    static const char* const names[TableCount] = {Schema::Skladovka, Schema::Harok, Schema::Bar};
    // The index is not checked here or in Columns; callers must pass 0 to TableCount - 1.
    return names[nTable];
}

const std::vector<CColumn>& Columns(int nTable)
{
    return kColumns[nTable];
}

CWriter::CWriter(QByteArray& out) : m_out(out)
{
    // The header is written on construction, so one stream takes exactly one writer.
    m_out.append(kHeader, sizeof kHeader);
}

void CWriter::Frame(Tag tag, const QByteArray& payload)
{
    // The length counts the payload alone: an End frame with its four-byte count takes nine bytes.
    m_out.append(char(tag));
    Put<quint32>(m_out, quint32(payload.size()));
    m_out.append(payload);
}

// The parser holds the table to nRecords, so the count must be known before the first record is
// sent.
void CWriter::Begin(int nTable, quint32 nRecords)
{
    QByteArray payload;
    Put<quint8>(payload, quint8(nTable));
    Put<quint32>(payload, nRecords);
    Frame(Tag::Begin, payload);
}

// Starts a record in m_record; one value call per column must follow, in the order of Columns, and
// then EndRecord. Nothing reaches the output before EndRecord. The page and row serve the parser's
// refusal messages.
void CWriter::BeginRecord(quint32 nPage, quint16 nRow)
{
    m_record.clear();
    Put<quint32>(m_record, nPage);
    Put<quint16>(m_record, nRow);
}

// For a column the file lacks, as opposed to Null for an empty value; the parser accepts it only
// where the column is optional.
void CWriter::Absent()
{
    Put<quint8>(m_record, quint8(Type::Absent));
}

void CWriter::Null()
{
    Put<quint8>(m_record, quint8(Type::Null));
}

void CWriter::Integer(qint64 value)
{
    Put<quint8>(m_record, quint8(Type::Integer));
    Put<qint64>(m_record, value);
}

void CWriter::Single(float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    Put<quint8>(m_record, quint8(Type::Single));
    Put<quint32>(m_record, bits);
}

void CWriter::Double(double value)
{
    PutDouble(Type::Double, value);
}

void CWriter::Date(double value)
{
    PutDouble(Type::Date, value);
}

void CWriter::PutDouble(Type type, double value)
{
    quint64 bits;
    // The bit pattern is sent unchanged, so NaN and infinity arrive as they are and the parser
    // decides on them.
    std::memcpy(&bits, &value, sizeof bits);
    Put<quint8>(m_record, quint8(type));
    Put<quint64>(m_record, bits);
}

void CWriter::Text(const QByteArray& utf8)
{
    Put<quint8>(m_record, quint8(Type::Text));
    // The length is in UTF-8 bytes, not characters.
    Put<quint32>(m_record, quint32(utf8.size()));
    m_record.append(utf8);
}

void CWriter::EndRecord()
{
    Frame(Tag::Record, m_record);
    // Counts across all tables; Finish sends the total for the parser to compare.
    ++m_nRecords;
}

void CWriter::End(quint32 nRecords)
{
    QByteArray payload;
    Put<quint32>(payload, nRecords);
    Frame(Tag::End, payload);
}

void CWriter::Refusal(const QString& strText)
{
    // The text is cut in UTF-16 units, each at most three bytes in UTF-8, so it stays within the
    // parser's limit of four bytes per unit. It must not be empty, because the parser rejects an
    // empty refusal.
    Frame(Tag::Refusal, strText.left(kMaxRefusal).toUtf8());
}

// Must be the last call: without this frame the parser cannot tell a complete stream from a cut
// one.
void CWriter::Finish()
{
    QByteArray payload;
    Put<quint32>(payload, kEndWord);
    Put<quint32>(payload, m_nRecords);
    Frame(Tag::Finish, payload);
}

CParser::CParser(QString strFileName) : m_strFileName(std::move(strFileName)) {}

// Returns false once the stream is malformed, and on every later call. True only means nothing
// wrong so far, as a frame may still be incomplete.
bool CParser::Feed(const char* data, size_t size)
{
    if (m_bMalformed)
        return false;
    if (m_bFinished) {
        // Nothing may follow the end.
        m_bMalformed = size > 0;
        return !m_bMalformed;
    }
    m_pending.append(data, qsizetype(size));
    qsizetype at = 0;
    if (!m_bHeader) {
        if (m_pending.size() < qsizetype(sizeof kHeader))
            return true;
        if (std::memcmp(m_pending.constData(), kHeader, sizeof kHeader) != 0) {
            m_bMalformed = true;
            return false;
        }
        m_bHeader = true;
        at = sizeof kHeader;
    }
    while (!m_bMalformed) {
        const qsizetype left = m_pending.size() - at;
        // Five bytes are the tag and the length; with fewer, the frame waits for the next chunk.
        if (left < 5)
            break;
        const Tag tag = Tag(m_pending.at(at));
        quint32 nLength;
        std::memcpy(&nLength, m_pending.constData() + at + 1, sizeof nLength);
        nLength = qFromLittleEndian(nLength);
        // Checked before waiting for the payload, so a damaged length cannot make m_pending grow
        // towards 4 GiB.
        if (nLength > kMaxPayload) {
            m_bMalformed = true;
            break;
        }
        if (left < 5 + qsizetype(nLength))
            break;
        // The m_bFinished test catches a frame that follows the end within the same chunk; the
        // test at the top sees only later chunks.
        if (m_bFinished || !Frame(tag, m_pending.constData() + at + 5, nLength))
            m_bMalformed = true;
        at += 5 + qsizetype(nLength);
    }
    // Consumed frames are dropped together after the loop, because payload pointers refer into
    // m_pending and one removal moves the remainder only once.
    m_pending.remove(0, at);
    return !m_bMalformed;
}

bool CParser::Frame(Tag tag, const char* payload, quint32 size)
{
    CReader in(payload, size);
    // A refusal may come in the middle of a table; only the end follows it.
    if (!m_strRefusal.isEmpty() && tag != Tag::Finish)
        return false;
    switch (tag) {
    case Tag::Begin: {
        quint8 table;
        quint32 expected;
        // Tables must come in order, each once and without nesting: End moves m_nNextTable one on,
        // so a repeated or skipped table fails here.
        if (m_bInTable || !m_strRefusal.isEmpty() || !in.Get(table) || !in.Get(expected) ||
            !in.AtEnd() || table != m_nNextTable || table >= TableCount)
            return false;
        m_nTable = table;
        m_nExpected = expected;
        m_bInTable = true;
        return true;
    }
    case Tag::Record:
        return m_bInTable && Record(payload, size);
    case Tag::End: {
        quint32 count;
        // The records received must match both the count in End and the one announced in Begin.
        if (!m_bInTable || !in.Get(count) || !in.AtEnd() ||
            count != quint32(m_nReceived[m_nTable]) || count != m_nExpected)
            return false;
        m_bInTable = false;
        m_nNextTable = m_nTable + 1;
        return true;
    }
    case Tag::Refusal:
        if (!m_strRefusal.isEmpty() || size == 0 || size > kMaxRefusal * 4)
            return false;
        m_strRefusal = QString::fromUtf8(payload, qsizetype(size));
        return true;
    case Tag::Finish: {
        quint32 word, total;
        // A table may be left open only when a refusal interrupted it.
        if (!in.Get(word) || !in.Get(total) || !in.AtEnd() || word != kEndWord ||
            total != m_nTotal || (m_bInTable && m_strRefusal.isEmpty()))
            return false;
        // Either every table came whole, or the reader refused the file.
        if (m_strRefusal.isEmpty() && m_nNextTable != TableCount)
            return false;
        m_bFinished = true;
        return true;
    }
    }
    return false;
}

// Returns false when the bytes break the format, which ends the parsing. A well-formed record with
// an unacceptable value goes to RefuseRecord instead, and parsing continues.
bool CParser::Record(const char* payload, quint32 size)
{
    CReader in(payload, size);
    quint32 nPage;
    quint16 nRow;
    if (!in.Get(nPage) || !in.Get(nRow))
        return false;
    const int nTable = m_nTable;
    // Stops a table from growing past its announced count before anything more is stored.
    if (quint32(m_nReceived[nTable]) >= m_nExpected)
        return false;
    // Counted before decoding, so that messages number the records from 1.
    ++m_nReceived[nTable];
    ++m_nTotal;
    CRecord record;
    const std::vector<CColumn>& columns = kColumns[nTable];
    record.values.resize(columns.size());
    for (size_t i = 0; i < columns.size(); ++i) {
        const CColumn& column = columns[i];
        CValue& value = record.values[i];
        quint8 type;
        if (!in.Get(type))
            return false;
        value.type = Type(type);
        switch (value.type) {
        case Type::Absent:
            if (!column.bOptional)
                return false;
            break;
        case Type::Null:
            break;
        case Type::Integer:
            if ((column.kind != Kind::Integer && column.kind != Kind::Figure) ||
                !in.Get(value.nInteger))
                return false;
            // A figure column may hold integers in the older file; they become single here too, so
            // 16777217 turns into 16777216.
            if (column.kind == Kind::Figure) {
                value.type = Type::Single;
                value.dNumber = double(float(value.nInteger));
            }
            break;
        case Type::Single:
        case Type::Double: {
            if (column.kind != Kind::Figure)
                return false;
            float figure;
            if (value.type == Type::Single) {
                quint32 bits;
                if (!in.Get(bits))
                    return false;
                figure = FromBits<quint32, float>(bits);
            } else {
                quint64 bits;
                if (!in.Get(bits))
                    return false;
                // A double figure becomes the single one the new file keeps.
                figure = float(FromBits<quint64, double>(bits));
            }
            value.type = Type::Single;
            value.dNumber = double(figure);
            // Tested after narrowing, so a finite double too large for a float, such as 1e39, is
            // refused as well.
            if (!std::isfinite(figure))
                RefuseRecord(nPage, nRow, QLatin1String(column.name));
            break;
        }
        case Type::Date: {
            quint64 bits;
            if (column.kind != Kind::Date || !in.Get(bits))
                return false;
            // From here on a date is text; a null date stays Null.
            value.type = Type::Text;
            value.strText = DateText(FromBits<quint64, double>(bits));
            if (value.strText.isEmpty())
                RefuseRecord(nPage, nRow);
            break;
        }
        case Type::Text: {
            quint32 length;
            const char* bytes;
            if (column.kind != Kind::Text || !in.Get(length) || !in.Bytes(length, bytes))
                return false;
            value.strText = QString::fromUtf8(bytes, qsizetype(length));
            if (column.bName && value.strText.size() > kMaxName) {
                // Cut on a whole character.
                qsizetype cut = kMaxName;
                // The limit counts UTF-16 units, so when the last unit kept is the first half of a
                // surrogate pair, it is dropped too.
                if (value.strText.at(cut - 1).isHighSurrogate())
                    --cut;
                value.strText.truncate(cut);
                ++m_tables.nNamesCut;
            }
            break;
        }
        default:
            return false;
        }
    }
    // Bytes left over mean the sender wrote more columns than this table has.
    if (!in.AtEnd())
        return false;
    // Every stocktaking and row has an Id of its own.
    if (nTable != Shop) {
        // Relies on Id being the first column of both tables. A null Id is refused like a
        // duplicate one.
        const CValue& id = record.values[0];
        if (id.type != Type::Integer || !m_ids[nTable].insert(id.nInteger).second)
            RefuseRecord(nPage, nRow);
    }
    m_tables.tables[nTable].push_back(std::move(record));
    return true;
}

void CParser::RefuseRecord(quint32 nPage, quint16 nRow, const QString& strColumn)
{
    // Only the first bad record is reported; later ones leave its message in place.
    if (!m_strRecordRefusal.isEmpty())
        return;
    const QString strNumber = QString::number(m_nReceived[m_nTable]);
    const QString strTable = QLatin1String(TableName(m_nTable));
    if (strColumn.isEmpty())
        m_strRecordRefusal = Msg::JetBadRecord.arg(strNumber, strTable, QString::number(nPage),
                                                   QString::number(int(nRow) + 1), m_strFileName);
    else
        m_strRecordRefusal =
            Msg::JetNotFinite.arg(strNumber, strTable, QString::number(nPage),
                                  QString::number(int(nRow) + 1), strColumn, m_strFileName);
}

QString CParser::Damaged() const
{
    return Msg::JetDamaged.arg(m_strFileName, QString::number(m_nReceived[Stocktakings]),
                               QString::number(m_nReceived[Rows]));
}

// Call once, after the last Feed, since the tables are moved out.
CTables CParser::Finish()
{
    // Comes first, so a bad record is named even if the stream was cut after it.
    if (!m_strRecordRefusal.isEmpty())
        throw CDaoException(kErrorCode, m_strRecordRefusal);
    // Comes before the reader's own refusal, which therefore counts only when the stream carrying
    // it arrived complete. Pending bytes are an unfinished frame or a few stray ones after the
    // end.
    if (m_bMalformed || !m_bFinished || !m_pending.isEmpty())
        throw CDaoException(kErrorCode, Damaged(), QStringLiteral("malformed or cut stream"));
    if (!m_strRefusal.isEmpty())
        throw CDaoException(kErrorCode, m_strRefusal);
    return std::move(m_tables);
}

} // namespace JetStream
