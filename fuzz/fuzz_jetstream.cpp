// The program's side of the Jet reader's pipe on any bytes, fed in pieces of any size as a
// pipe gives them: the parser either refuses the stream with a Slovak message or gives three
// tables whose every record holds, per wanted column, a value its column may hold, a finite
// figure and names of at most 255 characters, and unique Ids.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "jet/jetstream.h"
#include "store/daoexception.h"

namespace {

void Check(bool bCondition, const char* pszWhat)
{
    if (!bCondition) {
        std::fprintf(stderr, "%s\n", pszWhat);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace JetStream;
    if (size == 0)
        return 0;
    // The first byte chooses the size of the pieces.
    const size_t piece = size_t(data[0]) * 7 + 1;
    ++data;
    --size;
    CParser parser(QStringLiteral("stara.mdb"));
    for (size_t at = 0; at < size; at += piece)
        parser.Feed(reinterpret_cast<const char*>(data) + at, std::min(piece, size - at));
    CTables tables;
    try {
        tables = parser.Finish();
    } catch (const CDaoException& e) {
        Check(!e.Description().isEmpty(), "a refusal without a message");
        return 0;
    }
    Check(parser.Complete() && !parser.Malformed(), "tables from a stream that did not end");
    for (int t = 0; t < TableCount; ++t) {
        const std::vector<CColumn>& columns = Columns(t);
        std::set<qint64> ids;
        Check(int(tables.tables[t].size()) == parser.RecordsRead(t), "records lost");
        for (const CRecord& record : tables.tables[t]) {
            Check(record.values.size() == columns.size(), "a record of other columns");
            for (size_t i = 0; i < columns.size(); ++i) {
                const CValue& v = record.values[i];
                switch (v.type) {
                case Type::Absent:
                    Check(columns[i].bOptional, "a column missing that must be there");
                    break;
                case Type::Null:
                    break;
                case Type::Integer:
                    Check(columns[i].kind == Kind::Integer, "an integer in another column");
                    break;
                case Type::Single:
                    Check(columns[i].kind == Kind::Figure, "a figure in another column");
                    Check(std::isfinite(v.dNumber) && double(float(v.dNumber)) == v.dNumber,
                          "a figure that is no finite single");
                    break;
                case Type::Text:
                    Check(columns[i].kind == Kind::Text || columns[i].kind == Kind::Date,
                          "a text in another column");
                    Check(!columns[i].bName || v.strText.size() <= kMaxName, "a name too long");
                    Check(columns[i].kind != Kind::Date || v.strText.size() == 19,
                          "a date that is no date text");
                    break;
                default:
                    Check(false, "a value of no type");
                }
            }
            if (t != Shop)
                Check(record.values[0].type == Type::Integer &&
                          ids.insert(record.values[0].nInteger).second,
                      "an Id missing or twice");
        }
    }
    return 0;
}
