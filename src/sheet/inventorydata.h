// The data a stocktaking's records carry beside its rows, as plain values: the shop's identity
// (beside its name in Bar), the stocktaking's own data (when it was counted, by whom), the
// file's places with their norms, and what happened to a stocktaking (closed, reopened). The
// store reads and writes them (store/sheetstore.h); the dialogs edit them; the records print
// them. The checks of the shop's numbers are here, over the texts as typed.
#pragma once

#include <optional>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "sheet/figures.h"

// The shop's identity in table Obchod. Texts as typed, blanks taken off; empty: not given.
struct CShopIdentity
{
    QString strIco;   // IČO: 8 digits
    QString strDic;   // DIČ: 10 digits
    QString strIcDph; // IČ DPH: "SK" and 10 digits
    QString strSidlo; // the seat (or home address and place of business)
    bool bPlatitelDph = false;

    bool operator==(const CShopIdentity& other) const
    {
        return strIco == other.strIco && strDic == other.strDic && strIcDph == other.strIcDph &&
               strSidlo == other.strSidlo && bPlatitelDph == other.bPlatitelDph;
    }
};

// The identity as stored: the numbers without blanks ("123 45 678" is 12345678), "sk" made
// "SK", the seat trimmed.
CShopIdentity NormalIdentity(const CShopIdentity& identity);
// Why the numbers of a normal identity can't be taken, in the user's words and naming the
// field; none when they can. An empty number is not given, and accepted; a VAT payer needs an
// IČ DPH. IČO: 8 digits whose last is the check digit of the first 7 (weights 8 to 2; 11 less
// the sum's remainder by 11, 10 giving 0 and 11 giving 1). DIČ: 10 digits. IČ DPH: "SK" and
// 10 digits, those of the DIČ where it is given.
std::optional<QString> IdentityRefusal(const CShopIdentity& identity);
// The check digit an IČO's first 7 digits call for.
int IcoCheckDigit(const QString& strFirstSeven);

// A stocktaking's own data in its Skladovka record. Its "as of" day is the stocktaking's date.
struct CStocktakingInfo
{
    QDateTime zaciatok;    // the count started (invalid: not given)
    QDateTime koniec;      // the count ended
    QString strZodpovedny; // the person materially responsible
    QStringList pocitali;  // who counted, one name each
    QString strPoznamka;   // notes on damaged, expired or slow goods and the like

    bool operator==(const CStocktakingInfo& other) const
    {
        return zaciatok == other.zaciatok && koniec == other.koniec &&
               strZodpovedny == other.strZodpovedny && pocitali == other.pocitali &&
               strPoznamka == other.strPoznamka;
    }
};
// The counters' names as stored: one a line; blank lines and blanks around a name dropped.
QString JoinCounters(const QStringList& names);
QStringList SplitCounters(const QString& strText);
// Why the data can't be taken (the end before the start); none when they can.
std::optional<QString> InfoRefusal(const CStocktakingInfo& info);

// A place of the file: its name and its natural loss norm in percent (EMPTY_FIGURE: none).
struct CPlace
{
    QString strNazov;
    float norma = EMPTY_FIGURE;
    // A place in table Miesto, as against one only the goods name.
    bool bStored = false;
};
// The norm that holds for goods: their own, else their place's; EMPTY_FIGURE when neither.
float NormOf(float goodsNorma, float placeNorma);
// A norm typed: empty is none; else a percentage from 0 to 100. None when refused.
std::optional<float> ParseNorm(const QString& strText);

// What happened to a stocktaking, in table Historia.
struct CHistoryEvent
{
    enum class Kind
    {
        Closed,
        Reopened
    };
    Kind kind = Kind::Closed;
    QDateTime datum;
    QString strDovod; // the reason given for a reopening
};

// A closing in table Uzavretie: when, and the SHA-256 of the count list written then (empty:
// none was written).
struct CClosing
{
    int nId = 0;
    QDateTime datum;
    QString strSha256;
};
