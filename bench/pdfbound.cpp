/*
 * Takes a finished PDF apart and writes its bytes again, to measure the compression and disk work
 * alone. Read finds objects by searching the text, not through the cross-reference table, and
 * splits the file into inflated streams and the bytes around them; it also picks out page contents
 * and fonts. Write deflates the streams that were deflated before, writes everything to a
 * temporary file and calls Commit, which syncs and renames it.
 */
#include "pdfbound.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>
#include <zlib.h>

namespace PdfBound {

namespace {

// Starts with four times the input but at least 4096 bytes, and doubles the buffer whenever it is
// full: 2,000 bytes in give 8,000, then 16,000. Decoding ends at the stream's own end mark, so a
// line break left before endstream does no harm.
QByteArray Inflate(const QByteArray& data)
{
    z_stream z = {};
    if (inflateInit(&z) != Z_OK)
        throw std::runtime_error("inflateInit");
    QByteArray out;
    out.resize(qMax<qsizetype>(4096, data.size() * 4));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    int nResult = Z_OK;
    while (nResult != Z_STREAM_END) {
        if (qsizetype(z.total_out) == out.size())
            out.resize(out.size() * 2);
        // Set again on each round, because resizing may have moved the buffer.
        z.next_out = reinterpret_cast<Bytef*>(out.data() + z.total_out);
        z.avail_out = uInt(out.size() - qsizetype(z.total_out));
        nResult = inflate(&z, Z_NO_FLUSH);
        // Input that stops short ends here too: once inflate can make no progress it returns
        // Z_BUF_ERROR, so the loop cannot run forever.
        if (nResult != Z_OK && nResult != Z_STREAM_END) {
            inflateEnd(&z);
            throw std::runtime_error("a stream does not inflate");
        }
    }
    out.resize(qsizetype(z.total_out));
    inflateEnd(&z);
    return out;
}

QByteArray Deflate(const QByteArray& data)
{
    // compressBound is the worst case, so the output always has room. compress2 then replaces
    // nSize with the real length, to which the array is cut.
    uLongf nSize = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(nSize), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &nSize,
                  reinterpret_cast<const Bytef*>(data.constData()), uLong(data.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK)
        throw std::runtime_error("compress2");
    out.resize(qsizetype(nSize));
    return out;
}

// write may accept fewer bytes than asked, so the loop goes on from where it stopped. With n = 0
// it succeeds without writing.
bool WriteAll(int fd, const char* p, qint64 n)
{
    while (n > 0) {
        const ssize_t nDone = ::write(fd, p, size_t(n));
        if (nDone <= 0)
            return false;
        p += nDone;
        n -= nDone;
    }
    return true;
}

} // namespace

CPdf Read(const QString& strPdf)
{
    QFile file(strPdf);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the PDF cannot be read");
    const QByteArray data = file.readAll();
    if (!data.startsWith("%PDF"))
        throw std::runtime_error("not a PDF");
    CPdf pdf;
    // Objects that are page contents, by number.
    QList<int> contents;
    // The word boundary keeps /Pages out, and [^>] keeps the match from running past the end of a
    // dictionary.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page\\b[^>]*?/Contents\\s+(\\d+) 0 R"));
    // Latin-1 turns each byte into one character, so binary stream data passes through the
    // conversion without loss.
    const QString strText = QString::fromLatin1(data);
    for (auto it = page.globalMatch(strText); it.hasNext();)
        contents.append(it.next().captured(1).toInt());
    qsizetype nAt = 0;     // where the bytes outside the streams go on
    qsizetype nSearch = 0; // where the next stream is sought
    QHash<int, qsizetype> streamOfObject;
    for (;;) {
        // The 3 skips the two brackets and the line break, so nStream is at the word stream; a
        // match at 100 gives 103, and the data begins 7 further at 110. When nothing is found, -1
        // + 3 = 2 ends the loop.
        const qsizetype nStream = data.indexOf(">>\nstream\n", nSearch) + 3;
        if (nStream < 3)
            break;
        const qsizetype nBegin = nStream + 7;
        const qsizetype nEnd = data.indexOf("endstream", nBegin);
        if (nEnd < 0)
            throw std::runtime_error("a stream has no end");
        // Searches backwards for the header of the object that holds the stream; in "12 0 obj" on
        // its own line the number is 12. Only generation 0 is recognized.
        const qsizetype nObj = data.lastIndexOf(" 0 obj", nStream);
        const qsizetype nLine = data.lastIndexOf('\n', nObj);
        const int nObject = data.mid(nLine + 1, nObj - nLine - 1).toInt();
        const QByteArray dict = data.mid(nObj, nStream - nObj);
        const bool bDeflated = dict.contains("/FlateDecode");
        const QByteArray raw = data.mid(nBegin, nEnd - nBegin);
        // The rest runs up to the data and resumes at endstream, so the rest and the raw streams
        // together make up the whole file.
        pdf.rest += data.mid(nAt, nBegin - nAt);
        // Must come before the push_back: the current size is the index the stream is about to
        // get.
        streamOfObject.insert(nObject, qsizetype(pdf.streams.size()));
        pdf.streams.push_back(bDeflated ? Inflate(raw) : raw);
        pdf.deflated.push_back(bDeflated);
        nAt = nEnd;
        nSearch = nEnd + 9;
    }
    pdf.rest += data.mid(nAt);
    for (int nObject : contents) {
        // Pages follow the order of their dictionaries in the file. One whose contents object has
        // no stream is left out of both lists, which stay parallel.
        const auto it = streamOfObject.constFind(nObject);
        if (it != streamOfObject.constEnd()) {
            pdf.pageContents.push_back(pdf.streams[size_t(*it)].size());
            pdf.pages.push_back(pdf.streams[size_t(*it)]);
        }
    }
    // A font /Fn is object n, a composite font naming its face and its map to characters.
    const auto object = [&data](int nObject) {
        // The leading line break stops object 7 from matching inside "17 0 obj".
        const QByteArray head = "\n" + QByteArray::number(nObject) + " 0 obj";
        const qsizetype nAt = data.indexOf(head);
        return nAt < 0 ? QByteArray() : data.mid(nAt, data.indexOf("endobj", nAt) - nAt);
    };
    // The back-reference demands that the name's number equals the object's: /F7 7 0 R matches,
    // /F7 8 0 R does not.
    static const QRegularExpression fontName(QStringLiteral("/F(\\d+) \\1 0 R"));
    static const QRegularExpression face(QStringLiteral("/BaseFont /(\\S+)"));
    static const QRegularExpression toUnicode(QStringLiteral("/ToUnicode (\\d+) 0 R"));
    QList<int> fonts;
    for (auto it = fontName.globalMatch(strText); it.hasNext();) {
        const int nFont = it.next().captured(1).toInt();
        // Several pages may name the same font; it is described once.
        if (fonts.contains(nFont))
            continue;
        fonts.append(nFont);
        const QString strFont = QString::fromLatin1(object(nFont));
        const auto faceMatch = face.match(strFont);
        const auto mapMatch = toUnicode.match(strFont);
        const auto stream = streamOfObject.constFind(mapMatch.captured(1).toInt());
        // A failed match captures an empty string, which toInt turns into 0, so the matches
        // themselves are checked and not just the lookup.
        if (!faceMatch.hasMatch() || !mapMatch.hasMatch() || stream == streamOfObject.constEnd())
            throw std::runtime_error("a font of the pages is not described");
        pdf.fonts.push_back(CPdf::CFont{"F" + QByteArray::number(nFont),
                                        faceMatch.captured(1).toLatin1(),
                                        pdf.streams[size_t(*stream)]});
    }
    return pdf;
}

qint64 Write(const CPdf& pdf, const QString& strOut)
{
    // Everything is compressed before the file is opened, and nSize adds up the packed lengths,
    // not the inflated ones.
    std::vector<QByteArray> packed;
    packed.reserve(pdf.streams.size());
    qint64 nSize = pdf.rest.size();
    for (size_t i = 0; i < pdf.streams.size(); ++i) {
        packed.push_back(pdf.deflated[i] ? Deflate(pdf.streams[i]) : pdf.streams[i]);
        nSize += packed.back().size();
    }
    const QByteArray temp = QFile::encodeName(strOut + QStringLiteral(".part"));
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw std::runtime_error("the bound's file cannot be made");
    // The streams between the rest's bytes, in the order of the file (the rest's bytes first
    // here: the same amount written).
    bool bOk = WriteAll(fd, pdf.rest.constData(), pdf.rest.size());
    for (const QByteArray& stream : packed)
        bOk = bOk && WriteAll(fd, stream.constData(), stream.size());
    // close comes first in the expression so that it runs even after a failed write; its own
    // failure also counts.
    bOk = (::close(fd) == 0) && bOk;
    if (!bOk)
        throw std::runtime_error("the bound's file was not written");
    Commit(QFile::decodeName(temp), strOut);
    return nSize;
}

void Commit(const QString& strTemp, const QString& strOut)
{
    // The file is reopened by name, since fsync covers the file's data whichever descriptor wrote
    // it. Syncing before the rename keeps strOut from naming a file whose content has not reached
    // the disk.
    const int fd = ::open(QFile::encodeName(strTemp).constData(), O_WRONLY | O_CLOEXEC);
    bool bOk = fd >= 0 && ::fsync(fd) == 0;
    bOk = (fd >= 0 && ::close(fd) == 0) && bOk;
    bOk = bOk && ::rename(QFile::encodeName(strTemp).constData(),
                          QFile::encodeName(strOut).constData()) == 0;
    // The rename is an entry in the folder, so the folder needs its own sync. absolutePath
    // supplies one even when strOut is a bare file name.
    const int dir = ::open(QFile::encodeName(QFileInfo(strOut).absolutePath()).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    if (!bOk)
        throw std::runtime_error("a PDF file was not made durable");
}

} // namespace PdfBound
