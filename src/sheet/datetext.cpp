/*
 * Turns a date into edit text and typed text back into a date. Both directions build on the same
 * two helpers for the date and time patterns, so what DateEditText writes is among the patterns
 * ParseDateEditText tries. Reading runs through the pairs of date and time pattern and returns the
 * first that fits, so the order of the lists decides.
 */
#include "sheet/datetext.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace {

// The user's short date, always with a four-digit year so that the text reads back as the
// same year.
QString LongYearDateFormat(const QLocale& locale)
{
    // A locale's "d.M.yy" becomes "d.M.yyyy"; a pattern that has "yyyy" already stays as it is.
    QString strFormat = locale.dateFormat(QLocale::ShortFormat);
    if (!strFormat.contains(QLatin1String("yyyy")))
        strFormat.replace(QRegularExpression(QStringLiteral("y+")), QStringLiteral("yyyy"));
    return strFormat;
}

QString TimeFormat(const QLocale& locale, bool bSeconds)
{
    QString strFormat = locale.timeFormat(QLocale::ShortFormat);
    // With seconds asked for, "H:mm" becomes "H:mm:ss"; a pattern that shows seconds anyway is
    // left alone.
    if (bSeconds && !strFormat.contains(QLatin1Char('s')))
        strFormat.replace(QLatin1String("mm"), QLatin1String("mm:ss"));
    return strFormat;
}

// "1. 12. 2026" and "1.12.2026" are the same date to a user.
QString WithoutBlanksAfterSeparators(QString strText)
{
    static const QRegularExpression blanks(QStringLiteral("([./-])\\s+"));
    return strText.replace(blanks, QStringLiteral("\\1"));
}

} // namespace

QString DateEditText(const QDateTime& value)
{
    if (!value.isValid())
        return QString();
    const QLocale locale;
    QString strText = locale.toString(value.date(), LongYearDateFormat(locale));
    const QTime time = value.time();
    if (time != QTime(0, 0)) {
        strText += QLatin1Char(' ');
        strText += locale.toString(time, TimeFormat(locale, time.second() != 0));
    }
    return strText;
}

std::optional<QDateTime> ParseDateEditText(const QString& strText)
{
    // simplified() leaves single blanks between words, which the one blank joining date and time
    // pattern needs.
    const QString strSimple = strText.simplified();
    if (strSimple.isEmpty())
        return std::nullopt;
    const QLocale locale;
    const QString strLongYear = LongYearDateFormat(locale);
    QString strShortYear = strLongYear;
    strShortYear.replace(QLatin1String("yyyy"), QLatin1String("yy"));

    const QStringList dateFormats = {
        strLongYear,
        WithoutBlanksAfterSeparators(strLongYear),
        strShortYear,
        WithoutBlanksAfterSeparators(strShortYear),
        QStringLiteral("yyyy-M-d"),
    };
    // The empty entry stands for a date alone, which reads as midnight, the time DateEditText
    // leaves out.
    const QStringList timeFormats = {
        QString(),
        TimeFormat(locale, false),
        TimeFormat(locale, true),
        QStringLiteral("H:mm"),
        QStringLiteral("H:mm:ss"),
    };
    // The text is tried both as typed and without the blanks after separators, because the
    // patterns come in both spellings too.
    const QStringList texts = {strSimple, WithoutBlanksAfterSeparators(strSimple)};
    for (const QString& strDate : dateFormats) {
        const bool bShortYear = !strDate.contains(QLatin1String("yyyy"));
        for (const QString& strTime : timeFormats) {
            const QString strFormat =
                strTime.isEmpty() ? strDate : strDate + QLatin1Char(' ') + strTime;
            for (const QString& strCandidate : texts) {
                QDateTime value = locale.toDateTime(strCandidate, strFormat);
                if (!value.isValid())
                    continue;
                if (bShortYear)
                    value = value.addYears(100); // Qt reads "26" as 1926; users mean 2026
                if (value.isValid())
                    return value;
            }
        }
    }
    return std::nullopt;
}
