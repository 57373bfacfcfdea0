// The date-text reader of the date dialogs on any text, in several locales: a date it reads is
// shown as a text that reads back as the same date and time; and any date and time of the
// stored range shown by the dialogs reads back as itself.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <QLocale>

#include "sheet/datetext.h"

namespace {

const QLocale& LocaleOf(uint8_t nByte)
{
    static const QLocale locales[] = {QLocale(QLocale::Slovak, QLocale::Slovakia),
                                      QLocale(QLocale::Czech, QLocale::Czechia),
                                      QLocale(QLocale::English, QLocale::UnitedStates),
                                      QLocale(QLocale::German, QLocale::Germany),
                                      QLocale(QLocale::English, QLocale::UnitedKingdom),
                                      QLocale(QLocale::Hungarian, QLocale::Hungary)};
    return locales[nByte % (sizeof locales / sizeof locales[0])];
}

void Check(bool bCondition, const char* pszWhat, const QString& strText)
{
    if (!bCondition) {
        std::fprintf(stderr, "%s (%s): \"%s\"\n", pszWhat, QLocale().name().toUtf8().constData(),
                     strText.toUtf8().constData());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    QLocale::setDefault(LocaleOf(data[0]));
    const QString strText = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                              static_cast<qsizetype>(size - 1));
    if (const std::optional<QDateTime> value = ParseDateEditText(strText)) {
        Check(value->isValid(), "an invalid date read", strText);
        const QString strShown = DateEditText(*value);
        Check(ParseDateEditText(strShown) == value, "a date read does not read back", strText);
    }
    // A date and time from the bytes: days from 1900-01-01, seconds of the day.
    if (size >= 9) {
        uint32_t nDays = 0, nSeconds = 0;
        std::memcpy(&nDays, data + 1, sizeof nDays);
        std::memcpy(&nSeconds, data + 5, sizeof nSeconds);
        const QDateTime value(QDate(1900, 1, 1).addDays(nDays % (365 * 300)),
                              QTime(0, 0).addSecs(int(nSeconds % 86400)));
        const QString strShown = DateEditText(value);
        Check(ParseDateEditText(strShown) == value, "a date shown does not read back", strShown);
    }
    return 0;
}
