#include "sheet/sheetrules.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "sheet/figures.h"

namespace {

// A result beyond the range of a single-precision figure cannot be computed: it is stored as
// the marker rather than as infinity.
bool Fits(double value)
{
    return std::isfinite(float(value));
}

QString FormatKind(float value, bool bPrice, bool bMoney)
{
    if (bMoney)
        return FormatMoney(value);
    return FormatFigure(double(value), bPrice ? "%.0f,-" : "%.0f");
}

} // namespace

CSheetRow DerivedFigures(CSheetRow row, const QString& strCurrency)
{
    // Each figure is known when its own inputs are: a counted end has its value even while
    // the start is not filled in (the first stocktaking of goods from a price list). Only what
    // was sold needs the start, the receipt and the end.
    const bool bCounter = row.bCounter;
    const float price = row.cenaJ;
    const float start = row.startKs;
    const float end = row.koniecKs;
    // A receipt not filled in is none.
    const float receipt = IsEmptyFigure(row.prijemKs) || row.prijemKs == 0.0f ? 0.0f : row.prijemKs;
    const bool bPrice = !IsEmptyFigure(price);
    const bool bStart = !IsEmptyFigure(start);
    const bool bEnd = !IsEmptyFigure(end);

    // Products, sums and differences in double, rounded to single once where stored or passed
    // to RoundMoney.
    const double dPrice = price;
    const auto money = [&strCurrency](double product) {
        return Fits(product) ? RoundMoney(float(product), strCurrency) : EMPTY_FIGURE;
    };
    CSheetRow& derived = row;
    for (const SheetRow::CField& field : SheetRow::Fields) {
        if (field.origin == SheetRow::Origin::Derived)
            derived.*field.pFigure = EMPTY_FIGURE;
    }
    // A counter row's readings are no stock: only its sold value is money.
    if (bPrice && !bCounter) {
        if (bStart)
            derived.startCena = money(dPrice * start);
        derived.prijemCena = money(dPrice * receipt);
        if (bEnd)
            derived.koniecCena = money(dPrice * end);
    }
    if (bStart && bEnd) {
        const double sold = double(start) + double(receipt) - double(end);
        derived.predaneKs = Fits(sold) ? float(sold) : EMPTY_FIGURE;
        if (bPrice && bCounter)
            derived.predaneCena = money((double(end) - double(start)) * dPrice);
        else if (bPrice && Fits(sold))
            derived.predaneCena = money(double(derived.predaneKs) * dPrice);
    }
    return derived;
}

const QString& CFigureTexts::Figure(float value, bool bPrice)
{
    return Text(value, bPrice ? Kind::Price : Kind::Quantity);
}

const QString& CFigureTexts::Money(float value)
{
    return Text(value, Kind::Money);
}

const QString& CFigureTexts::Text(float value, Kind kind)
{
    if (IsEmptyFigure(value))
        return m_strEmpty;
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    const quint64 key = (quint64(kind) << 32) | bits;
    const auto found = m_texts.constFind(key);
    if (found != m_texts.constEnd())
        return *found;
    m_strScratch = FormatKind(value, kind == Kind::Price, kind == Kind::Money);
    if (m_texts.size() >= MaxEntries)
        return m_strScratch;
    return *m_texts.insert(key, m_strScratch);
}

void CExactSum::Change(float value, int nSign)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int nExponent = int((bits >> 23) & 0xff);
    if (nExponent == 0xff) {
        if (bits & 0x7fffff)
            m_nNaN += nSign;
        else if (bits >> 31)
            m_nMinusInfinite += nSign;
        else
            m_nPlusInfinite += nSign;
        return;
    }
    // A normal figure has the hidden leading bit; a subnormal one the smallest exponent.
    const qint64 significand =
        nExponent ? qint64((bits & 0x7fffff) | 0x800000) : qint64(bits & 0x7fffff);
    m_significands[size_t(qMax(nExponent, 1) - 1)] +=
        (bits >> 31) ? -nSign * significand : nSign * significand;
}

double CExactSum::Value() const
{
    if (m_nNaN > 0 || (m_nPlusInfinite > 0 && m_nMinusInfinite > 0))
        return std::numeric_limits<double>::quiet_NaN();
    if (m_nPlusInfinite > 0)
        return std::numeric_limits<double>::infinity();
    if (m_nMinusInfinite > 0)
        return -std::numeric_limits<double>::infinity();
    // Each term is exact in double; the smallest are added first.
    double sum = 0;
    for (size_t i = 0; i < m_significands.size(); ++i) {
        if (m_significands[i])
            sum += std::ldexp(double(m_significands[i]), int(i) + 1 - 150);
    }
    return sum;
}

template <class Fn> static void EachSum(CSheetTotals& totals, const CSheetRow& row, Fn fn)
{
    if (!row.bCounter) {
        if (!IsEmptyFigure(row.startCena))
            fn(totals.start, row.startCena);
        if (!IsEmptyFigure(row.prijemCena))
            fn(totals.receipt, row.prijemCena);
        if (!IsEmptyFigure(row.koniecCena))
            fn(totals.end, row.koniecCena);
    }
    // A sold value stored for a row whose end is not counted is not what it sold.
    if (!IsEmptyFigure(row.predaneCena) && IsCounted(row)) {
        fn(totals.sold, row.predaneCena);
        if (row.bCounter)
            fn(totals.counter, row.predaneCena);
    }
}

void CSheetTotals::Add(const CSheetRow& row)
{
    EachSum(*this, row, [](CExactSum& sum, float value) { sum.Add(value); });
    ++nRows;
    nNotCounted += !IsCounted(row);
}

void CSheetTotals::Remove(const CSheetRow& row)
{
    EachSum(*this, row, [](CExactSum& sum, float value) { sum.Remove(value); });
    --nRows;
    nNotCounted -= !IsCounted(row);
}

CSheetRow CarryOver(const CSheetRow& previous, int nNewSheet)
{
    CSheetRow row;
    for (const SheetRow::CField& field : SheetRow::Fields) {
        switch (field.carry) {
        case SheetRow::Carry::Nothing:
            break;
        case SheetRow::Carry::Empty:
            row.*field.pFigure = EMPTY_FIGURE;
            break;
        case SheetRow::Carry::NewSheet:
            row.*field.pInt = nNewSheet;
            break;
        case SheetRow::Carry::Same:
            SheetRow::CopyValue(field, row, field, previous);
            break;
        case SheetRow::Carry::From:
            SheetRow::CopyValue(field, row, *SheetRow::FieldOf(field.carryFrom), previous);
            break;
        }
    }
    row.bCounter = previous.bCounter;
    return row;
}

bool KeysFull(int nLargest)
{
    return nLargest == std::numeric_limits<qint32>::max();
}

bool KeysFull(int nLargest, int nNew)
{
    return qint64(nLargest) + qMax(1, nNew) > std::numeric_limits<qint32>::max();
}

int RenumberDown(int nKey, int nPosition)
{
    return nKey > nPosition ? nPosition : nKey;
}

int RenumberUp(int nKey, int nPosition)
{
    return nKey < nPosition ? nPosition : nKey;
}

namespace {

QString FoldByNormalizing(const QString& strText)
{
    const QString decomposed = strText.normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded.append(c);
    }
    return folded.toCaseFolded();
}

// The folds of the letters of Latin names and of common punctuation, each worked out once by
// the normalizing fold. A letter is folded on its own only where its decomposition starts with
// a letter that combines with nothing before it: then normalizing the whole name cannot move
// marks across letters, and the name's fold is the folds of its letters in turn.
class CLetterFolds
{
public:
    CLetterFolds()
    {
        for (char16_t c = 0; c < LatinEnd; ++c)
            Fill(c);
        for (char16_t c = PunctuationBegin; c < PunctuationEnd; ++c)
            Fill(c);
    }

    // The fold of c, or null when the whole name must be normalized.
    const QString* Find(char16_t c) const
    {
        const CEntry* entry = Alone(c);
        return entry ? &entry->strFold : nullptr;
    }
    // The same in UTF-8.
    const QByteArray* FindUtf8(char16_t c) const
    {
        const CEntry* entry = Alone(c);
        return entry ? &entry->foldUtf8 : nullptr;
    }

private:
    static constexpr char16_t LatinEnd = 0x0250; // Latin-1, Latin Extended-A and -B
    static constexpr char16_t PunctuationBegin = 0x2000, PunctuationEnd = 0x2070;
    struct CEntry
    {
        bool bAlone = false;
        QString strFold;
        QByteArray foldUtf8;
    };

    // The entry of c when the table folds it on its own.
    const CEntry* Alone(char16_t c) const
    {
        const CEntry* entry = nullptr;
        if (c < LatinEnd)
            entry = &m_latin[c];
        else if (c >= PunctuationBegin && c < PunctuationEnd)
            entry = &m_punctuation[c - PunctuationBegin];
        return entry && entry->bAlone ? entry : nullptr;
    }
    CEntry& EntryOf(char16_t c)
    {
        return c < LatinEnd ? m_latin[c] : m_punctuation[c - PunctuationBegin];
    }
    void Fill(char16_t c)
    {
        const QString letter(QChar{c});
        const QString decomposed = letter.normalized(QString::NormalizationForm_D);
        CEntry& entry = EntryOf(c);
        entry.bAlone = !decomposed.isEmpty() && decomposed.at(0).combiningClass() == 0;
        entry.strFold = FoldByNormalizing(letter);
        entry.foldUtf8 = entry.strFold.toUtf8();
    }

    CEntry m_latin[LatinEnd];
    CEntry m_punctuation[PunctuationEnd - PunctuationBegin];
};

const CLetterFolds& LetterFolds()
{
    static const CLetterFolds folds;
    return folds;
}

} // namespace

void AppendFoldedUtf8(std::string_view name, QByteArray& out)
{
    // Every name of a sheet is folded as it is read: straight from its bytes, letter by letter
    // from the table; a letter outside it sends the whole name the way of FoldForSearch.
    const CLetterFolds& folds = LetterFolds();
    const qsizetype nStart = out.size();
    const auto* p = reinterpret_cast<const unsigned char*>(name.data());
    const auto* const pEnd = p + name.size();
    out.reserve(nStart + qsizetype(name.size()));
    while (p < pEnd) {
        // A run of ASCII at once, its capitals made small where it now stands.
        const auto* const pRun = p;
        while (p < pEnd && *p < 0x80)
            ++p;
        if (p > pRun) {
            const qsizetype nAt = out.size();
            out.append(reinterpret_cast<const char*>(pRun), qsizetype(p - pRun));
            for (char* c = out.data() + nAt; c < out.data() + out.size(); ++c) {
                if (*c >= 'A' && *c <= 'Z')
                    *c = char(*c + ('a' - 'A'));
            }
            if (p == pEnd)
                break;
        }
        const unsigned char b = *p;
        char16_t u = 0;
        if (b >= 0xC0 && b < 0xE0 && pEnd - p >= 2) {
            u = char16_t(((b & 0x1F) << 6) | (p[1] & 0x3F));
            p += 2;
        } else if (b >= 0xE0 && b < 0xF0 && pEnd - p >= 3) {
            u = char16_t(((b & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F));
            p += 3;
        }
        const QByteArray* fold = u ? folds.FindUtf8(u) : nullptr;
        if (!fold) {
            out.truncate(nStart);
            out.append(
                FoldForSearch(QString::fromUtf8(name.data(), qsizetype(name.size()))).toUtf8());
            return;
        }
        out.append(*fold);
    }
}

QString FoldForSearch(const QString& strText)
{
    // Names are folded by the hundred thousand when a sheet is searched: letter by letter from
    // a table where that gives the same, by normalizing the whole name where not.
    const CLetterFolds& folds = LetterFolds();
    QString folded;
    folded.reserve(strText.size());
    for (const QChar c : strText) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            folded.append(u >= 'A' && u <= 'Z' ? QChar(u + ('a' - 'A')) : c);
            continue;
        }
        const QString* fold = folds.Find(u);
        if (!fold)
            return FoldByNormalizing(strText);
        folded.append(*fold);
    }
    return folded;
}

QString CutText(const QString& strText, int nMax, bool* pbCut)
{
    if (pbCut)
        *pbCut = false;
    if (strText.size() <= nMax)
        return strText;
    // Counted in characters, as the column's length is.
    qsizetype nUnits = 0;
    for (int nChars = 0; nUnits < strText.size() && nChars < nMax; ++nChars)
        nUnits += strText.at(nUnits).isHighSurrogate() && nUnits + 1 < strText.size() &&
                          strText.at(nUnits + 1).isLowSurrogate()
                      ? 2
                      : 1;
    if (nUnits >= strText.size())
        return strText;
    if (pbCut)
        *pbCut = true;
    return strText.left(nUnits);
}

QString ShownFileText(const QString& strText)
{
    bool bCut = false;
    const QString strShown = CutText(strText, GoodsNameMaxChars, &bCut);
    return bCut ? strShown + QChar(0x2026) : strShown;
}

QString LinesText(const std::vector<int>& lines)
{
    constexpr size_t kShown = 10;
    QStringList texts;
    for (size_t i = 0; i < lines.size() && i < kShown; ++i)
        texts << QString::number(lines[i]);
    if (lines.size() > kShown)
        texts << QString(QChar(0x2026));
    return texts.join(QStringLiteral(", "));
}
