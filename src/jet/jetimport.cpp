#include "jet/jetimport.h"

#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <iconv.h>
#include <limits>
#include <mdbtools.h>
#include <memory>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>
#include <QtEndian>
#include <unistd.h>
#include <vector>

#include "res/messages.h"
#include "store/daocommand.h"
#include "store/daodatabase.h"
#include "store/daoexception.h"
#include "store/heldfile.h"
#include "store/newdatabase.h"
#include "store/outputpath.h"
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

QString FileName(const QString& strPath)
{
    return QFileInfo(strPath).fileName();
}

// What a column of the old file must hold, and which of its types can hold it.
enum class Kind
{
    Integer,
    Figure,
    Date,
    Text
};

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

struct CWanted
{
    const char* name;
    Kind kind;
    bool bOptional; // the two columns older files lack
};

// The columns that come over, in the order the insertions bind them.
const CWanted kStocktakingColumns[] = {
    {Schema::Id, Kind::Integer, false},
    {Schema::Datum, Kind::Date, false},
    {Schema::mena, Kind::Text, true},
};
const CWanted kRowColumns[] = {
    {Schema::Id, Kind::Integer, false},
    {Schema::IdSkladovka, Kind::Integer, false},
    {Schema::IdTovaru, Kind::Integer, false},
    {Schema::NazovTovaru, Kind::Text, false},
    {Schema::ean, Kind::Text, true},
    {Schema::CenaJ, Kind::Figure, false},
    {Schema::Pocitadlo, Kind::Integer, false},
    {Schema::StartKs, Kind::Figure, false},
    {Schema::StartCena, Kind::Figure, false},
    {Schema::PrijemKs, Kind::Figure, false},
    {Schema::PrijemCena, Kind::Figure, false},
    {Schema::KoniecKs, Kind::Figure, false},
    {Schema::KoniecCena, Kind::Figure, false},
    {Schema::PredaneKs, Kind::Figure, false},
    {Schema::PredaneCena, Kind::Figure, false},
};
const CWanted kShopColumns[] = {
    {Schema::Nazov, Kind::Text, false},
};

// The old file, open read-only, with its catalog; texts come out as UTF-8.
class CJetFile
{
public:
    explicit CJetFile(const QString& strPath) : m_strPath(strPath)
    {
        const QByteArray path = QFile::encodeName(strPath);
        m_mdb = mdb_open(path.constData(), MDB_NOFLAGS);
        if (!m_mdb)
            Refuse(Msg::JetNotJet.arg(FileName(strPath)), QStringLiteral("mdb_open failed"));
        // mdbtools takes Jet 3 texts for code page 1252; the old program wrote 1250.
        mdb_iconv_close(m_mdb);
        const bool bJet3 = IS_JET3(m_mdb);
        m_mdb->iconv_in = iconv_open("UTF-8", bJet3 ? "CP1250" : "UCS-2LE");
        m_mdb->iconv_out = iconv_open(bJet3 ? "CP1250" : "UCS-2LE", "UTF-8");
        if (m_mdb->iconv_in == iconv_t(-1) || m_mdb->iconv_out == iconv_t(-1))
            Refuse(Msg::JetNotReadable.arg(FileName(strPath)), QStringLiteral("iconv_open"));
        if (!mdb_read_catalog(m_mdb, MDB_TABLE))
            Refuse(Msg::JetNotJet.arg(FileName(strPath)), QStringLiteral("no catalog"));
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
            Refuse(Msg::JetTableUnreadable.arg(QLatin1String(name), FileName(file.Path())),
                   QStringLiteral("no definition page"));
        m_table = mdb_read_table(entry);
        if (!m_table || !mdb_read_columns(m_table))
            Refuse(Msg::JetTableUnreadable.arg(QLatin1String(name), FileName(file.Path())),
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
                                                  FileName(m_file.Path())),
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

    float Figure(int index) const
    {
        const MdbField& field = Field(index);
        switch (ColumnType(index)) {
        case MDB_FLOAT: {
            quint32 bits;
            std::memcpy(&bits, field.value, sizeof bits);
            bits = qFromLittleEndian(bits);
            float v;
            std::memcpy(&v, &bits, sizeof v);
            return v;
        }
        case MDB_DOUBLE: {
            quint64 bits;
            std::memcpy(&bits, field.value, sizeof bits);
            bits = qFromLittleEndian(bits);
            double v;
            std::memcpy(&v, &bits, sizeof v);
            return float(v);
        }
        default:
            return float(Integer(index));
        }
    }

    // A date and time as the new file keeps it; a value outside the calendar is damage.
    QString DateText(int index) const
    {
        quint64 bits;
        std::memcpy(&bits, Field(index).value, sizeof bits);
        bits = qFromLittleEndian(bits);
        double v;
        std::memcpy(&v, &bits, sizeof v);
        // Jet keeps days since 30 December 1899, the time as the fraction's absolute value.
        if (!std::isfinite(v) || v < -657434.0 || v > 2958466.0)
            RefuseRecord(m_nLastRow);
        qint64 day = qint64(std::trunc(v));
        qint64 seconds = std::llround(std::fabs(v - double(day)) * 86400.0);
        if (seconds >= 86400) {
            seconds -= 86400;
            ++day;
        }
        const QDateTime when(QDate(1899, 12, 30).addDays(day), QTime(0, 0).addSecs(int(seconds)));
        return when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }

    QString Text(int index) const
    {
        const MdbField& field = Field(index);
        if (field.siz <= 0)
            return QString();
        std::vector<char> out(size_t(field.siz) * 4 + 1);
        const int n = mdb_unicode2ascii(m_file.Handle(), static_cast<const char*>(field.value),
                                        size_t(field.siz), out.data(), out.size() - 1);
        return QString::fromUtf8(out.data(), n);
    }

    [[noreturn]] void RefuseCurrent() const { RefuseRecord(m_nLastRow); }

    // The place of the record being read, for a message about its content.
    [[noreturn]] void RefuseRecord(int row) const
    {
        Refuse(Msg::JetBadRecord.arg(QString::number(m_nRead), m_name, QString::number(m_page),
                                     QString::number(row + 1), FileName(m_file.Path())),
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
                                   FileName(m_file.Path())),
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

template <size_t N>
std::vector<int> CheckColumns(const CJetTable& table, const char* name, const CWanted (&wanted)[N],
                              QStringList& problems)
{
    std::vector<int> found;
    QStringList missing;
    for (const CWanted& w : wanted) {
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

// Waits until the file's (or folder's) content is on the disk.
bool SyncToDisk(const QString& strPath)
{
    const int fd = ::open(QFile::encodeName(strPath).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool bDone = ::fsync(fd) == 0;
    ::close(fd);
    return bDone;
}

QString TemporaryBeside(const QString& strPath)
{
    const QFileInfo info(strPath);
    return info.dir().filePath(QStringLiteral(".%1.import-%2")
                                   .arg(info.fileName())
                                   .arg(QRandomGenerator::global()->generate64(), 0, 16));
}

// Removes the file being made unless it was finished.
class CPartialFile
{
public:
    explicit CPartialFile(QString strPath) : m_strPath(std::move(strPath)) {}
    ~CPartialFile()
    {
        if (!m_bKept) {
            QFile::remove(m_strPath);
            QFile::remove(m_strPath + QStringLiteral("-journal"));
        }
    }
    CPartialFile(const CPartialFile&) = delete;
    CPartialFile& operator=(const CPartialFile&) = delete;
    void Keep() { m_bKept = true; }

private:
    QString m_strPath;
    bool m_bKept = false;
};

void BindText(CDaoCommand& command, int nIndex, const CJetTable& table, int column,
              const char* fallback)
{
    if (column < 0)
        command.BindText(nIndex, QString::fromUtf8(fallback));
    else if (table.IsNull(column))
        command.BindNull(nIndex);
    else
        command.BindText(nIndex, table.Text(column));
}

} // namespace

CJetImportResult ImportJetDatabase(const QString& strOldPath, const QString& strNewPath,
                                   const QString& strPassword)
{
    // Nothing of that name, not even a link: a link to nothing would put the file elsewhere.
    const QString strRefusal = COutputPath::Check(strNewPath, COutputPath::Use::NewFile);
    if (!strRefusal.isEmpty())
        Refuse(strRefusal);
    if (CDaoDatabase::KindOfPath(strOldPath) != CDaoDatabase::PathKind::File) {
        const auto kind = CDaoDatabase::KindOfPath(strOldPath);
        if (kind == CDaoDatabase::PathKind::Missing)
            Refuse(Msg::FileMissing.arg(FileName(strOldPath)));
        if (kind == CDaoDatabase::PathKind::Directory)
            Refuse(Msg::FolderNotDatabaseFile.arg(FileName(strOldPath)));
        Refuse(CDaoDatabase::PathRefusal(strOldPath, kind));
    }

    const CHeldFile heldSource(strOldPath);
    const CJetFile file(strOldPath);
    QStringList problems;
    auto* skladovka = file.FindTable(Schema::Skladovka);
    auto* harok = file.FindTable(Schema::Harok);
    auto* bar = file.FindTable(Schema::Bar);
    for (const auto& [entry, name] : {std::pair{skladovka, Schema::Skladovka},
                                      std::pair{harok, Schema::Harok}, std::pair{bar, Schema::Bar}})
        if (!entry)
            problems << Msg::JetMissingTable.arg(QLatin1String(name));
    if (!skladovka && !harok && !bar)
        Refuse(Msg::JetNoTables.arg(FileName(strOldPath)));

    std::unique_ptr<CJetTable> stocktakings, rows, shop;
    std::vector<int> colStocktakings, colRows, colShop;
    if (skladovka) {
        stocktakings = std::make_unique<CJetTable>(file, skladovka, Schema::Skladovka);
        colStocktakings =
            CheckColumns(*stocktakings, Schema::Skladovka, kStocktakingColumns, problems);
    }
    if (harok) {
        rows = std::make_unique<CJetTable>(file, harok, Schema::Harok);
        colRows = CheckColumns(*rows, Schema::Harok, kRowColumns, problems);
    }
    if (bar) {
        shop = std::make_unique<CJetTable>(file, bar, Schema::Bar);
        colShop = CheckColumns(*shop, Schema::Bar, kShopColumns, problems);
    }
    if (!problems.isEmpty())
        Refuse(Msg::JetNotOurs.arg(FileName(strOldPath), problems.join(QStringLiteral("; "))));

    // Written under a name of its own beside the new file, which appears only when whole.
    const QString strTemporary = TemporaryBeside(strNewPath);
    CPartialFile partial(strTemporary);
    CJetImportResult result;
    {
        CDaoDatabase db;
        // Made, keyed and filled on one connection, in one transaction.
        CreateDatabaseFileOpen(db, strTemporary, strPassword);
        db.Execute(Schema::Sql(Schema::SqlImportDropIndexes));
        QSet<qint64> ids;
        CDaoCommand insertStocktaking(db, Schema::SqlImportStocktaking);
        stocktakings->Rewind();
        while (stocktakings->Next()) {
            const int id = colStocktakings[0];
            if (stocktakings->IsNull(id) || ids.contains(stocktakings->Integer(id)))
                stocktakings->RefuseCurrent();
            // The new file's own starting stocktaking gives way to the old file's; a file
            // without any keeps it, so that it opens as every database does.
            if (ids.isEmpty()) {
                db.Execute(Schema::Sql(Schema::SqlImportClearStocktakings));
                db.Execute(Schema::Sql(Schema::SqlImportClearSequence));
            }
            ids.insert(stocktakings->Integer(id));
            insertStocktaking.BindInt(1, stocktakings->Integer(id));
            if (stocktakings->IsNull(colStocktakings[1]))
                insertStocktaking.BindNull(2);
            else
                insertStocktaking.BindText(2, stocktakings->DateText(colStocktakings[1]));
            BindText(insertStocktaking, 3, *stocktakings, colStocktakings[2], Schema::menaDefault);
            insertStocktaking.Run();
            ++result.nStocktakings;
        }

        ids.clear();
        CDaoCommand insertRow(db, Schema::SqlImportRow);
        rows->Rewind();
        while (rows->Next()) {
            const int id = colRows[0];
            if (rows->IsNull(id) || ids.contains(rows->Integer(id)))
                rows->RefuseCurrent();
            ids.insert(rows->Integer(id));
            for (size_t i = 0; i < colRows.size(); ++i) {
                const int nIndex = int(i) + 1;
                const int column = colRows[i];
                switch (kRowColumns[i].kind) {
                case Kind::Text:
                    BindText(insertRow, nIndex, *rows, column, Schema::eanDefault);
                    break;
                case Kind::Integer:
                    if (rows->IsNull(column))
                        insertRow.BindNull(nIndex);
                    else
                        insertRow.BindInt(nIndex, rows->Integer(column));
                    break;
                case Kind::Figure:
                    if (rows->IsNull(column))
                        insertRow.BindNull(nIndex);
                    else
                        insertRow.BindFigure(nIndex, rows->Figure(column));
                    break;
                case Kind::Date:
                    break;
                }
            }
            insertRow.Run();
            ++result.nRows;
        }

        CDaoCommand insertShop(db, Schema::SqlImportShop);
        shop->Rewind();
        while (shop->Next()) {
            BindText(insertShop, 1, *shop, colShop[0], "");
            insertShop.Run();
        }
        db.Execute(Schema::Sql(Schema::SqlCreateSheetIndex));
        db.Execute(Schema::Sql(Schema::SqlCreateEanIndex));
        db.CommitTrans();
        db.Close();
    }
    // rename() never replaces a file that appeared meanwhile.
    if (!QFile::rename(strTemporary, strNewPath))
        Refuse(QFileInfo::exists(strNewPath) ? Msg::FileExists.arg(FileName(strNewPath))
                                             : Msg::JetNotWritten.arg(FileName(strNewPath)));
    partial.Keep();
    SyncToDisk(QFileInfo(strNewPath).absolutePath()); // the new name
    return result;
}
