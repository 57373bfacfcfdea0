/*
 * Turns typed shop and stocktaking data into the form to be stored and decides whether it is
 * acceptable. NormalIdentity has to run before IdentityRefusal, which takes blanks or a lower-case
 * prefix as errors. An empty optional means accepted from the two refusal checks, but refused from
 * ParseNorm. No state is shared between calls.
 */
#include "sheet/inventorydata.h"

#include <QRegularExpression>

#include "res/messages.h"
#include "sheet/eancode.h"

namespace {

QString WithoutBlanks(const QString& strText)
{
    QString strOut;
    for (const QChar c : strText) {
        if (!c.isSpace())
            strOut += c;
    }
    return strOut;
}

bool IsDigits(const QString& strText, int nCount)
{
    return strText.size() == nCount && IsAllDigits(strText);
}

} // namespace

CShopIdentity NormalIdentity(const CShopIdentity& identity)
{
    CShopIdentity normal = identity;
    normal.strIco = WithoutBlanks(identity.strIco);
    normal.strDic = WithoutBlanks(identity.strDic);
    normal.strIcDph = WithoutBlanks(identity.strIcDph).toUpper();
    normal.strSidlo = identity.strSidlo.trimmed();
    return normal;
}

int IcoCheckDigit(const QString& strFirstSeven)
{
    int nSum = 0;
    for (int i = 0; i < 7; ++i)
        nSum += strFirstSeven.at(i).digitValue() * (8 - i);
    // For 1234567 the weighted sum is 112, its remainder is 2 and the digit is 9, so 12345679
    // passes. Remainders 1 and 0 give 10 and 11, which are not single digits and are mapped below.
    const int nCheck = 11 - nSum % 11;
    return nCheck == 10 ? 0 : nCheck == 11 ? 1 : nCheck;
}

std::optional<QString> IdentityRefusal(const CShopIdentity& identity)
{
    if (!identity.strIco.isEmpty()) {
        // This must come before the check digit: IcoCheckDigit indexes seven characters, and
        // digitValue gives -1 for a non-digit.
        if (!IsDigits(identity.strIco, 8))
            return Msg::IcoDigits.arg(identity.strIco);
        const int nCheck = IcoCheckDigit(identity.strIco.left(7));
        if (identity.strIco.at(7).digitValue() != nCheck)
            return Msg::IcoCheck.arg(identity.strIco).arg(nCheck);
    }
    if (!identity.strDic.isEmpty() && !IsDigits(identity.strDic, 10))
        return Msg::DicDigits.arg(identity.strDic);
    if (!identity.strIcDph.isEmpty()) {
        if (!identity.strIcDph.startsWith(QLatin1String("SK")) ||
            !IsDigits(identity.strIcDph.mid(2), 10))
            return Msg::IcDphForm.arg(identity.strIcDph);
        if (!identity.strDic.isEmpty() && identity.strIcDph.mid(2) != identity.strDic)
            return Msg::IcDphNotDic.arg(identity.strIcDph, identity.strDic);
    }
    if (identity.bPlatitelDph && identity.strIcDph.isEmpty())
        return QString(Msg::IcDphNeeded);
    return std::nullopt;
}

QString JoinCounters(const QStringList& names)
{
    // Splitting the joined text again breaks up a name that itself holds a line break, so the
    // stored text reads back as the same list.
    return SplitCounters(names.join(QLatin1Char('\n'))).join(QLatin1Char('\n'));
}

QStringList SplitCounters(const QString& strText)
{
    QStringList names;
    for (const QString& strLine : strText.split(QRegularExpression(QStringLiteral("[\r\n]+")))) {
        const QString strName = strLine.simplified();
        if (!strName.isEmpty())
            names << strName;
    }
    return names;
}

std::optional<QString> InfoRefusal(const CStocktakingInfo& info)
{
    // Equal times pass, and so does a missing start or end.
    if (info.zaciatok.isValid() && info.koniec.isValid() && info.koniec < info.zaciatok)
        return Msg::InfoEndBeforeStart.arg(info.koniec.toString(QStringLiteral("d.M.yyyy H:mm")),
                                           info.zaciatok.toString(QStringLiteral("d.M.yyyy H:mm")));
    return std::nullopt;
}

float NormOf(float goodsNorma, float placeNorma)
{
    // A goods norm of 0 counts as filled in and overrides the place's.
    return IsEmptyFigure(goodsNorma) ? placeNorma : goodsNorma;
}

std::optional<float> ParseNorm(const QString& strText)
{
    const std::optional<float> value =
        ParseFigureText(strText.trimmed().remove(QLatin1Char('%')), true);
    if (!value)
        return std::nullopt;
    // A typed 0,001 equals the marker too, so it also means no norm.
    if (IsEmptyFigure(*value))
        return EMPTY_FIGURE;
    if (*value < 0 || *value > 100)
        return std::nullopt;
    return *value;
}
