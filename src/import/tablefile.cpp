#include "import/tablefile.h"

#include <cerrno>
#include <fcntl.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>

#include "res/messages.h"
#include "sheet/sheetrules.h"
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsLineEnd(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// A character no text file holds: a control character other than tab and line ends.
bool IsBinary(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 && u != '\t' && u != '\n' && u != '\r';
}

// The separator of the first record: the one of ";", tab and "," found most often outside
// quotes; on a tie the first of them. A null character when none is there.
QChar FindSeparator(const QString& strText, qsizetype nFrom)
{
    const QChar candidates[] = {QLatin1Char(';'), QLatin1Char('\t'), QLatin1Char(',')};
    int counts[3] = {0, 0, 0};
    bool bQuoted = false;
    for (qsizetype i = nFrom; i < strText.size(); ++i) {
        const QChar c = strText[i];
        if (c == QLatin1Char('"')) {
            bQuoted = !bQuoted; // a doubled quote toggles twice
            continue;
        }
        if (bQuoted)
            continue;
        if (IsLineEnd(c))
            break;
        for (int k = 0; k < 3; ++k) {
            if (c == candidates[k])
                ++counts[k];
        }
    }
    int nBest = 0;
    for (int k = 1; k < 3; ++k) {
        if (counts[k] > counts[nBest])
            nBest = k;
    }
    return counts[nBest] > 0 ? candidates[nBest] : QChar();
}

bool IsEmptyRecord(const QStringList& fields)
{
    for (const QString& strField : fields) {
        if (!strField.trimmed().isEmpty())
            return false;
    }
    return true;
}

} // namespace

bool CTableFile::Fail(Error error, const QString& strName)
{
    m_error = error;
    m_titles.clear();
    m_rows.clear();
    switch (error) {
    case Error::None:
        m_strError.clear();
        break;
    case Error::Unreadable:
        m_strError = Msg::FileNotReadable.arg(strName);
        break;
    case Error::NotAFile:
        m_strError = Msg::TableNotAFile.arg(strName);
        break;
    case Error::TooLarge:
        m_strError = Msg::TableTooLarge.arg(strName).arg(TableMaxBytes / (1024 * 1024));
        break;
    case Error::Empty:
        m_strError = Msg::TableEmpty.arg(strName);
        break;
    case Error::NotATable:
        m_strError = Msg::TableNotATable.arg(strName);
        break;
    case Error::TooManyRows:
        m_strError = Msg::TableTooManyRows.arg(strName, QLocale().toString(TableMaxRows));
        break;
    }
    return false;
}

bool CTableFile::Read(const QString& strPath)
{
    const QString strName = QDir::toNativeSeparators(strPath);
    // Opened without waiting, then judged by what was opened: a FIFO would block the opening
    // until a writer came, and a device or a pipe would be read without end.
    const int fd =
        ::open(QFile::encodeName(strPath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Fail(errno == ENXIO ? Error::NotAFile : Error::Unreadable, strName); // a socket
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool bFolder = S_ISDIR(st.st_mode);
        ::close(fd);
        return Fail(bFolder ? Error::Unreadable : Error::NotAFile, strName);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Fail(Error::Unreadable, strName);
    }
    if (file.size() > TableMaxBytes)
        return Fail(Error::TooLarge, strName);
    const QByteArray bytes = file.read(TableMaxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return Fail(Error::Unreadable, strName);
    return ReadBytes(bytes, strName);
}

bool CTableFile::ReadBytes(const QByteArray& bytes, const QString& strName)
{
    m_error = Error::None;
    m_strError.clear();
    m_titles.clear();
    m_rows.clear();
    if (bytes.size() > TableMaxBytes)
        return Fail(Error::TooLarge, strName);

    QByteArrayView data(bytes);
    QString strText;
    if (data.startsWith("\xEF\xBB\xBF")) {
        m_encoding = Encoding::Utf8Bom;
        data = data.sliced(3);
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        strText = utf8.decode(data);
        if (utf8.hasError())
            return Fail(Error::NotATable, strName);
    } else {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        strText = utf8.decode(data);
        if (utf8.hasError()) {
            // Not UTF-8: the Central European code page of older spreadsheets and tills.
            m_encoding = Encoding::Windows1250;
            QStringDecoder cp1250("windows-1250", QStringConverter::Flag::Stateless);
            if (!cp1250.isValid())
                return Fail(Error::NotATable, strName);
            strText = cp1250.decode(data);
        } else {
            m_encoding = Encoding::Utf8;
        }
    }
    if (strText.trimmed().isEmpty())
        return Fail(Error::Empty, strName);
    for (const QChar c : strText) {
        if (IsBinary(c))
            return Fail(Error::NotATable, strName);
    }
    return Parse(strText, strName);
}

bool CTableFile::Parse(const QString& strText, const QString& strName)
{
    // The titles are the first line with text on it.
    qsizetype nStart = 0;
    int nLine = 1;
    while (nStart < strText.size() && strText[nStart].isSpace()) {
        if (strText[nStart] == QLatin1Char('\n') ||
            (strText[nStart] == QLatin1Char('\r') &&
             (nStart + 1 >= strText.size() || strText[nStart + 1] != QLatin1Char('\n'))))
            ++nLine;
        ++nStart;
    }
    // Back to the beginning of that line: blanks before the first title belong to it.
    while (nStart > 0 && !IsLineEnd(strText[nStart - 1]))
        --nStart;
    m_separator = FindSeparator(strText, nStart);
    if (m_separator.isNull())
        return Fail(Error::NotATable, strName);

    const QChar quote = QLatin1Char('"');
    QStringList fields;
    QString strField;
    bool bTitles = true;
    int nRecordLine = nLine;
    qsizetype i = nStart;
    const qsizetype n = strText.size();

    // Ends the record that has been read; false when the table is refused.
    const auto endRecord = [&]() -> bool {
        fields.append(strField);
        strField.clear();
        if (bTitles) {
            m_titles = fields;
            bTitles = false;
            if (m_titles.size() < 2)
                return Fail(Error::NotATable, strName);
        } else if (!IsEmptyRecord(fields)) {
            if (int(m_rows.size()) >= TableMaxRows)
                return Fail(Error::TooManyRows, strName);
            while (fields.size() < m_titles.size())
                fields.append(QString());
            if (fields.size() > m_titles.size())
                fields.erase(fields.begin() + m_titles.size(), fields.end());
            m_rows.push_back({fields, nRecordLine});
        }
        fields.clear();
        return true;
    };

    while (i < n) {
        QChar c = strText[i];
        if (c == quote && strField.isEmpty()) {
            // A quoted field: up to the quote that is not doubled; line ends belong to it.
            ++i;
            bool bClosed = false;
            while (i < n) {
                c = strText[i];
                if (c == quote) {
                    if (i + 1 < n && strText[i + 1] == quote) {
                        strField += quote;
                        i += 2;
                        continue;
                    }
                    ++i;
                    bClosed = true;
                    break;
                }
                if (c == QLatin1Char('\n') ||
                    (c == QLatin1Char('\r') && (i + 1 >= n || strText[i + 1] != QLatin1Char('\n'))))
                    ++nLine;
                // Up to the next quote or line end, at once.
                qsizetype j = i + 1;
                while (j < n && strText[j] != quote && !IsLineEnd(strText[j]))
                    ++j;
                strField += QStringView(strText).sliced(i, j - i);
                i = j;
            }
            if (!bClosed)
                return Fail(Error::NotATable, strName);
            // Whatever follows the closing quote up to the separator stays part of the text.
            continue;
        }
        if (c == m_separator) {
            if (bTitles && fields.size() >= TableMaxColumns)
                return Fail(Error::NotATable, strName);
            // Fields beyond the titles are dropped as they come.
            if (bTitles || fields.size() < m_titles.size())
                fields.append(strField);
            strField.clear();
            ++i;
            continue;
        }
        if (IsLineEnd(c)) {
            if (c == QLatin1Char('\r') && i + 1 < n && strText[i + 1] == QLatin1Char('\n'))
                ++i;
            ++i;
            ++nLine;
            if (!endRecord())
                return false;
            nRecordLine = nLine;
            continue;
        }
        // Up to the next character that ends or quotes something, at once.
        qsizetype j = i + 1;
        while (j < n) {
            const QChar d = strText[j];
            if (d == m_separator || d == quote || IsLineEnd(d))
                break;
            ++j;
        }
        strField += QStringView(strText).sliced(i, j - i);
        i = j;
    }
    // The last record without a line end after it.
    if (!strField.isEmpty() || !fields.isEmpty()) {
        if (!endRecord())
            return false;
    }
    return true;
}

QString CTableFile::FoldTitle(const QString& strTitle)
{
    static const QRegularExpression brackets(QStringLiteral("\\([^)]*\\)|\\[[^\\]]*\\]"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QString strFolded = strTitle;
    strFolded.remove(brackets);
    strFolded = strFolded.trimmed();
    while (strFolded.endsWith(QLatin1Char('.')) || strFolded.endsWith(QLatin1Char(':')))
        strFolded.chop(1);
    strFolded.replace(blanks, QStringLiteral(" "));
    return FoldForSearch(strFolded.trimmed());
}

int CTableFile::FindColumn(std::initializer_list<const char*> names) const
{
    for (const char* pszName : names) {
        const QString strName = FoldTitle(QString::fromUtf8(pszName));
        for (int k = 0; k < m_titles.size(); ++k) {
            if (FoldTitle(m_titles[k]) == strName)
                return k;
        }
    }
    return -1;
}
