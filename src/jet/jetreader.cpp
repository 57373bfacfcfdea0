#include "jet/jetreader.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iconv.h>
#include <limits>
#include <mdbtools.h>
#include <memory>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QtEndian>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "jet/jetstream.h"
#include "res/messages.h"
#include "store/daoexception.h"
#include "store/schema.h"

namespace {

constexpr int kErrorCode = 1; // SQLITE_ERROR: a refusal of ours, not the library's
constexpr unsigned kOffsetMask = 0x1FFF;
constexpr unsigned kDeletedRow = 0x4000;
// A row that only points to its record elsewhere; mdbtools does not follow the pointer, and a
// record that is not met elsewhere shows in the count.
constexpr unsigned kLookupRow = 0x8000;

[[noreturn]] void Refuse(const QString& strMessage, const QString& strDetail = QString())
{
    throw CDaoException(kErrorCode, strMessage, strDetail);
}

// What a column of the old file must hold, and which of its types can hold it.
using JetStream::Kind;

bool TypeFits(Kind kind, int type)
{
    switch (kind) {
    case Kind::Integer:
        return type == MDB_BYTE || type == MDB_INT || type == MDB_LONGINT;
    case Kind::Figure:
        return type == MDB_FLOAT || type == MDB_DOUBLE || type == MDB_BYTE || type == MDB_INT ||
               type == MDB_LONGINT;
    case Kind::Date:
        return type == MDB_DATETIME;
    case Kind::Text:
        return type == MDB_TEXT;
    }
    return false;
}

class CJetFile
{
public:
    // strPath is read, strName names the file in messages.
    CJetFile(const QString& strPath, const QString& strName)
        : m_strPath(strPath), m_strName(strName)
    {
        const QByteArray path = QFile::encodeName(strPath);
        m_mdb = mdb_open(path.constData(), MDB_NOFLAGS);
        if (!m_mdb)
            Refuse(Msg::JetNotJet.arg(m_strName), QStringLiteral("mdb_open failed"));
        // A refusal leaves the constructor without the destructor: the handle goes here.
        try {
            // mdbtools takes Jet 3 texts for code page 1252; the old program wrote 1250.
            mdb_iconv_close(m_mdb);
            const bool bJet3 = IS_JET3(m_mdb);
            m_mdb->iconv_in = iconv_open("UTF-8", bJet3 ? "CP1250" : "UCS-2LE");
            m_mdb->iconv_out = iconv_open(bJet3 ? "CP1250" : "UCS-2LE", "UTF-8");
            if (m_mdb->iconv_in == iconv_t(-1) || m_mdb->iconv_out == iconv_t(-1))
                Refuse(Msg::JetNotReadable.arg(m_strName), QStringLiteral("iconv_open"));
            if (!mdb_read_catalog(m_mdb, MDB_TABLE))
                Refuse(Msg::JetNotJet.arg(m_strName), QStringLiteral("no catalog"));
        } catch (...) {
            mdb_close(m_mdb);
            throw;
        }
    }
    ~CJetFile()
    {
        if (m_mdb)
            mdb_close(m_mdb);
    }
    CJetFile(const CJetFile&) = delete;
    CJetFile& operator=(const CJetFile&) = delete;

    MdbHandle* Handle() const { return m_mdb; }
    const QString& Path() const { return m_strPath; }
    const QString& Name() const { return m_strName; }

    // Whether the file holds the whole page: mdbtools takes the rest of a cut page from the
    // page it read before.
    bool HasPage(quint32 page) const
    {
        return QFileInfo(m_strPath).size() >= (qint64(page) + 1) * m_mdb->fmt->pg_size;
    }

    // A page of the file read on its own, past mdbtools; empty when the file ends before it.
    QByteArray Page(quint32 page) const
    {
        QFile f(m_strPath);
        const qint64 size = m_mdb->fmt->pg_size;
        if (!f.open(QIODevice::ReadOnly) || !f.seek(qint64(page) * size))
            return QByteArray();
        QByteArray data = f.read(size);
        return data.size() == size ? data : QByteArray();
    }

    MdbCatalogEntry* FindTable(const char* name) const
    {
        for (unsigned i = 0; i < m_mdb->num_catalog; ++i) {
            auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(m_mdb->catalog, i));
            if (entry->object_type == MDB_TABLE &&
                g_ascii_strcasecmp(entry->object_name, name) == 0)
                return entry;
        }
        return nullptr;
    }

private:
    QString m_strPath;
    QString m_strName;
    MdbHandle* m_mdb = nullptr;
};

// One table of the old file read record by record, each record cracked into its fields as
// mdbtools finds them. Knows where each record lies, to name the place of a damaged one.
class CJetTable
{
public:
    CJetTable(const CJetFile& file, MdbCatalogEntry* entry, const char* name)
        : m_file(file), m_name(name)
    {
        // mdbtools reads a page beyond the end as whatever it read before: look first.
        const QByteArray definition = file.Page(quint32(entry->table_pg));
        if (definition.isEmpty() || definition.at(0) != 0x02)
            Refuse(Msg::JetTableUnreadable.arg(QLatin1String(name), file.Name()),
                   QStringLiteral("no definition page"));
        m_table = mdb_read_table(entry);
        if (m_table && !mdb_read_columns(m_table)) {
            // Not freed by a destructor that a refusal from here never reaches.
            mdb_free_tabledef(m_table);
            m_table = nullptr;
        }
        // mdbtools follows a table's usage map without looking: an empty one is no map.
        if (m_table && (!m_table->usage_map || m_table->map_sz < 1)) {
            mdb_free_tabledef(m_table);
            m_table = nullptr;
        }
        if (!m_table)
            Refuse(Msg::JetTableUnreadable.arg(QLatin1String(name), file.Name()),
                   QStringLiteral("mdb_read_table"));
        m_fields.resize(m_table->num_cols + 1);
        m_tablePage = entry->table_pg;
        // The pages the table owns, from its usage map (the kind that holds its bitmap).
        const unsigned char* map = m_table->usage_map;
        if (map && m_table->map_sz > 5 && map[0] == 0) {
            const quint32 first = qFromLittleEndian<quint32>(map + 1);
            for (size_t i = 0; i < (m_table->map_sz - 5) * 8; ++i)
                if (map[5 + i / 8] & (1u << (i % 8)))
                    m_pages.push_back(first + quint32(i));
        }
    }
    ~CJetTable()
    {
        if (m_table)
            mdb_free_tabledef(m_table);
    }
    CJetTable(const CJetTable&) = delete;
    CJetTable& operator=(const CJetTable&) = delete;

    int FindColumn(const char* name) const
    {
        for (unsigned i = 0; i < m_table->num_cols; ++i) {
            auto* col = static_cast<MdbColumn*>(g_ptr_array_index(m_table->columns, i));
            if (g_ascii_strcasecmp(col->name, name) == 0)
                return int(i);
        }
        return -1;
    }
    int ColumnType(int index) const
    {
        return static_cast<MdbColumn*>(g_ptr_array_index(m_table->columns, index))->col_type;
    }
    unsigned RecordCount() const { return m_table->num_rows; }

    void Rewind()
    {
        mdb_rewind_table(m_table);
        m_nRead = 0;
        m_page = 0;
        m_offsets.clear();
        m_nLastRow = -1;
    }

    // The next record, false at the end. A record mdbtools passed over stops the reading.
    bool Next()
    {
        while (FetchRow()) {
            const int row = int(m_table->cur_row) - 1;
            m_nLastRow = row;
            if (m_offsets[size_t(row)] & kLookupRow)
                continue;
            ++m_nRead;
            if (m_nRead > m_table->num_rows)
                RefuseRecord(row);
            MdbHandle* mdb = m_file.Handle();
            int start = 0;
            size_t size = 0;
            const bool bCracked = mdb_find_row(mdb, row, &start, &size) == 0 &&
                                  mdb_crack_row(m_table, int(unsigned(start) & kOffsetMask), size,
                                                m_fields.data()) >= 0;
            if (!bCracked)
                RefuseRecord(row);
            return true;
        }
        return false;
    }

    // The next row mdbtools gives, with what the page around it holds; false at the end, once
    // the table proved complete.
    bool FetchRow()
    {
        MdbHandle* mdb = m_file.Handle();
        if (!mdb_fetch_row(m_table)) {
            CheckPassedOver(m_offsets.size());
            CheckPagesBetween(m_page, std::numeric_limits<quint32>::max());
            if (m_nRead < m_table->num_rows)
                Refuse(Msg::JetRecordsMissing.arg(m_name, QString::number(m_nRead + 1),
                                                  QString::number(m_table->num_rows),
                                                  m_file.Name()),
                       QStringLiteral("%1 of %2 records read").arg(m_nRead).arg(m_table->num_rows));
            return false;
        }
        const guint32 page = m_table->cur_phys_pg;
        const int row = int(m_table->cur_row) - 1;
        if (page != m_page) {
            CheckPassedOver(m_offsets.size());
            CheckPagesBetween(m_page, page);
            if (!m_file.HasPage(page))
                RefusePage(page);
            m_page = page;
            m_nLastRow = -1;
            const int count = mdb_get_int16(mdb->pg_buf, mdb->fmt->row_count_offset);
            // A page that counts more offsets than it can hold is damaged.
            if (mdb->fmt->row_count_offset + 2 + 2 * qint64(count) > qint64(mdb->fmt->pg_size))
                RefusePage(page);
            m_offsets.assign(size_t(std::max(count, 0)), 0);
            for (int i = 0; i < count; ++i)
                m_offsets[size_t(i)] =
                    unsigned(mdb_get_int16(mdb->pg_buf, mdb->fmt->row_count_offset + 2 + 2 * i));
        }
        if (row < 0 || size_t(row) >= m_offsets.size())
            RefuseRecord(row);
        CheckPassedOver(size_t(row));
        return true;
    }

    bool IsNull(int index) const { return Field(index).is_null || !Field(index).value; }

    qint64 Integer(int index) const
    {
        const MdbField& field = Field(index);
        const auto* p = static_cast<const unsigned char*>(field.value);
        static const std::pair<int, int> sizes[] = {{MDB_BYTE, 1}, {MDB_INT, 2}, {MDB_LONGINT, 4}};
        for (const auto& [type, size] : sizes)
            if (ColumnType(index) == type && field.siz < size)
                RefuseRecord(m_nLastRow);
        switch (ColumnType(index)) {
        case MDB_BYTE:
            return p[0];
        case MDB_INT: {
            qint16 v;
            std::memcpy(&v, p, sizeof v);
            return qFromLittleEndian(v);
        }
        case MDB_LONGINT: {
            qint32 v;
            std::memcpy(&v, p, sizeof v);
            return qFromLittleEndian(v);
        }
        default:
            return 0;
        }
    }

    // Where the record just read lies: its page and its place on the page.
    quint32 Page() const { return m_page; }
    quint16 Row() const { return quint16(std::max(m_nLastRow, 0)); }

    // The value as the file keeps it: a single, or the double of a double or a date. A field
    // shorter than its type is damage.
    template <class Value, class Bits> Value Raw(int index) const
    {
        Bits bits;
        if (Field(index).siz < int(sizeof bits))
            RefuseRecord(m_nLastRow);
        std::memcpy(&bits, Field(index).value, sizeof bits);
        bits = qFromLittleEndian(bits);
        Value v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    float RawSingle(int index) const { return Raw<float, quint32>(index); }
    double RawDouble(int index) const { return Raw<double, quint64>(index); }
    QByteArray TextUtf8(int index) const
    {
        const MdbField& field = Field(index);
        if (field.siz <= 0)
            return QByteArray();
        std::vector<char> out(size_t(field.siz) * 4 + 1);
        const int n = mdb_unicode2ascii(m_file.Handle(), static_cast<const char*>(field.value),
                                        size_t(field.siz), out.data(), out.size() - 1);
        return QByteArray(out.data(), n);
    }

    // The place of the record being read, for a message about its content.
    [[noreturn]] void RefuseRecord(int row) const
    {
        Refuse(Msg::JetBadRecord.arg(QString::number(m_nRead), m_name, QString::number(m_page),
                                     QString::number(row + 1), m_file.Name()),
               QStringLiteral("page %1 row %2").arg(m_page).arg(row));
    }

private:
    const MdbField& Field(int index) const
    {
        // Fields come in the order of the table's columns.
        return m_fields[size_t(index)];
    }

    // Records of the current page that mdbtools went past without a word: a deleted record
    // is gone on purpose, a pointer row is no record, any other could not be read.
    void CheckPassedOver(size_t upTo)
    {
        for (size_t i = size_t(m_nLastRow + 1); i < upTo && i < m_offsets.size(); ++i) {
            if (!(m_offsets[i] & (kDeletedRow | kLookupRow))) {
                ++m_nRead;
                RefuseRecord(int(i));
            }
        }
    }

    // Pages of the table that gave no record: one that holds only deleted records is fine,
    // any other could not be read.
    void CheckPagesBetween(quint32 after, quint32 before) const
    {
        for (const quint32 page : m_pages) {
            if (page <= after || page >= before || page == 0)
                continue;
            const QByteArray data = m_file.Page(page);
            const auto* p = reinterpret_cast<const unsigned char*>(data.constData());
            bool bReadable =
                !data.isEmpty() && p[0] == 0x01 && qFromLittleEndian<quint32>(p + 4) == m_tablePage;
            const int rco = m_file.Handle()->fmt->row_count_offset;
            const int count = bReadable ? qFromLittleEndian<quint16>(p + rco) : 0;
            for (int i = 0; bReadable && i < count; ++i) {
                if (rco + 4 + 2 * i > data.size() ||
                    !(qFromLittleEndian<quint16>(p + rco + 2 + 2 * i) & (kDeletedRow | kLookupRow)))
                    bReadable = false;
            }
            if (!bReadable)
                RefusePage(page);
        }
    }

    [[noreturn]] void RefusePage(quint32 page) const
    {
        Refuse(Msg::JetBadPage.arg(m_name, QString::number(page), QString::number(m_nRead),
                                   m_file.Name()),
               QStringLiteral("page %1 unreadable").arg(page));
    }

    const CJetFile& m_file;
    QString m_name;
    guint32 m_tablePage = 0;
    std::vector<quint32> m_pages;
    MdbTableDef* m_table = nullptr;
    std::vector<MdbField> m_fields;
    unsigned m_nRead = 0;
    guint32 m_page = 0;
    std::vector<unsigned> m_offsets; // the row offsets of the current page
    int m_nLastRow = -1;
};

std::vector<int> CheckColumns(const CJetTable& table, const char* name,
                              const std::vector<JetStream::CColumn>& wanted, QStringList& problems)
{
    std::vector<int> found;
    QStringList missing;
    for (const JetStream::CColumn& w : wanted) {
        const int index = table.FindColumn(w.name);
        found.push_back(index);
        if (index < 0) {
            if (!w.bOptional)
                missing << QLatin1String(w.name);
        } else if (!TypeFits(w.kind, table.ColumnType(index))) {
            problems << Msg::JetColumnType.arg(QLatin1String(name), QLatin1String(w.name));
        }
    }
    if (missing.size() == 1)
        problems << Msg::JetMissingColumn.arg(QLatin1String(name), missing.constFirst());
    else if (!missing.isEmpty())
        problems << Msg::JetMissingColumns.arg(QLatin1String(name),
                                               missing.join(QStringLiteral(", ")));
    return found;
}

// Sends the stream to a descriptor as it grows, so the reader holds little of it.
class COutput
{
public:
    explicit COutput(int fd) : m_fd(fd), m_writer(m_buffer) {}
    JetStream::CWriter& Writer() { return m_writer; }
    // With no descriptor, the whole stream stays in the buffer.
    void FlushIfFull()
    {
        if (m_fd >= 0 && m_buffer.size() >= 64 * 1024)
            Flush();
    }
    QByteArray& Buffer() { return m_buffer; }
    bool Flush()
    {
        const char* p = m_buffer.constData();
        qsizetype left = m_buffer.size();
        while (left > 0) {
            const ssize_t n = ::write(m_fd, p, size_t(left));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            p += n;
            left -= n;
        }
        m_buffer.clear();
        return true;
    }

private:
    int m_fd;
    QByteArray m_buffer;
    JetStream::CWriter m_writer;
};

// Reads the three tables and sends them; throws CDaoException with the refusal of a file that
// is not a whole database of the older program.
void SendTables(const QString& strPath, const QString& strName, COutput& output)
{
    using namespace JetStream;
    const CJetFile file(strPath, strName);
    MdbCatalogEntry* entries[TableCount];
    QStringList problems;
    bool bAny = false;
    for (int t = 0; t < TableCount; ++t) {
        entries[t] = file.FindTable(TableName(t));
        bAny = bAny || entries[t];
        if (!entries[t])
            problems << Msg::JetMissingTable.arg(QLatin1String(TableName(t)));
    }
    if (!bAny)
        Refuse(Msg::JetNoTables.arg(strName));

    std::unique_ptr<CJetTable> tables[TableCount];
    std::vector<int> columns[TableCount];
    for (int t = 0; t < TableCount; ++t) {
        if (!entries[t])
            continue;
        tables[t] = std::make_unique<CJetTable>(file, entries[t], TableName(t));
        columns[t] = CheckColumns(*tables[t], TableName(t), Columns(t), problems);
    }
    if (!problems.isEmpty())
        Refuse(Msg::JetNotOurs.arg(strName, problems.join(QStringLiteral("; "))));

    CWriter& out = output.Writer();
    for (int t = 0; t < TableCount; ++t) {
        CJetTable& table = *tables[t];
        const std::vector<CColumn>& wanted = Columns(t);
        out.Begin(t, table.RecordCount());
        table.Rewind();
        quint32 nSent = 0;
        while (table.Next()) {
            out.BeginRecord(table.Page(), table.Row());
            for (size_t i = 0; i < wanted.size(); ++i) {
                const int column = columns[t][i];
                if (column < 0) {
                    out.Absent();
                    continue;
                }
                if (table.IsNull(column)) {
                    out.Null();
                    continue;
                }
                switch (wanted[i].kind) {
                case Kind::Integer:
                    out.Integer(table.Integer(column));
                    break;
                case Kind::Figure:
                    if (table.ColumnType(column) == MDB_FLOAT)
                        out.Single(table.RawSingle(column));
                    else if (table.ColumnType(column) == MDB_DOUBLE)
                        out.Double(table.RawDouble(column));
                    else
                        out.Integer(table.Integer(column));
                    break;
                case Kind::Date:
                    out.Date(table.RawDouble(column));
                    break;
                case Kind::Text:
                    out.Text(table.TextUtf8(column));
                    break;
                }
            }
            out.EndRecord();
            ++nSent;
            output.FlushIfFull();
        }
        out.End(nSent);
    }
}

void SetLimit(int resource, rlim_t value, rlim_t hard)
{
    const rlimit limit{value, hard};
    ::setrlimit(resource, &limit);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

} // namespace

int JetReaderSeconds(qint64 nFileSize)
{
    // Far more than mdbtools needs (some 30 MB a second here), and a bound for a loop.
    return int(std::min<qint64>(10 + nFileSize / (2 << 20), 3600));
}

QByteArray ReadJetFile(const QString& strPath, const QString& strName)
{
    COutput output(-1);
    try {
        SendTables(strPath, strName, output);
    } catch (const CDaoException& e) {
        output.Writer().Refusal(e.Description());
    }
    output.Writer().Finish();
    return output.Buffer();
}

void RunJetReader(int fd, const QString& strName)
{
    // Limits first, before mdbtools reads a byte: a damaged file ends this process only.
    SetLimit(RLIMIT_CORE, 0, 0);
    SetLimit(RLIMIT_FSIZE, 0, 0); // the records go to a pipe; no file is written
    struct stat st;
    const qint64 nSize = ::fstat(fd, &st) == 0 ? qint64(st.st_size) : 0;
    const rlim_t seconds = rlim_t(JetReaderSeconds(nSize));
    SetLimit(RLIMIT_CPU, seconds, seconds + 5);
    // The address space of a sanitized build is mostly shadow: its parent watches the memory.
    if (!kAddressSanitizer)
        SetLimit(RLIMIT_AS, rlim_t(kJetReaderMemory), rlim_t(kJetReaderMemory));

    // The records leave on a descriptor of their own; mdbtools' lines on standard output join
    // its others on standard error, which the parent reads and drops.
    const int out = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    if (out < 0 || ::dup2(STDERR_FILENO, STDOUT_FILENO) < 0)
        ::_exit(3);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        ::_exit(4);

    COutput output(out);
    const QString strPath = QStringLiteral("/proc/self/fd/%1").arg(fd);
    try {
        SendTables(strPath, strName, output);
    } catch (const CDaoException& e) {
        output.Writer().Refusal(e.Description());
    }
    output.Writer().Finish();
    const bool bSent = output.Flush();
    // No destructors or leak checks of a process that only reads: its parent has the stream.
    ::_exit(bSent ? 0 : 5);
}
