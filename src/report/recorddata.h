// What the two inventory records print, as plain values: the shop's identity, the stocktaking's
// header (series number, dates, kind of count, people, closing) and its rows by place with the
// purchase price, the book state's inputs and the norm. Read from the file through the sheet
// store (ReadRecordData); the súpis and the zápis (report/inventoryrecords.h) draw from it alone.
#pragma once

#include <optional>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

class CDaoRecordset;

struct CRecordShop
{
    QString strName; // the shop's name and address, as "O obchode" keeps them
    QString strSidlo;
    QString strIco;
    QString strDic;
    QString strIcDph;
    bool bVatPayer = false;
};

// One event of the stocktaking's history that the records mention.
struct CRecordEvent
{
    enum class Kind
    {
        Closed,
        Reopened
    };
    Kind kind = Kind::Closed;
    QDateTime when;
    QString strReason; // of a reopening
};

struct CRecordHeader
{
    bool bStocktaking = false; // the stocktaking's record was found
    int nId = 0;
    QString strSeries; // "INV-2026-07"
    QDate asOf;        // the stocktaking's date
    QDateTime started; // invalid: not entered
    QDateTime ended;
    QString strCurrency;
    QString strResponsible;
    QStringList counters;
    QString strNote;
    bool bClosed = false;
    QDateTime closed; // when, as the stocktaking's record has it
    std::vector<CRecordEvent> history; // oldest first
    // The invoices read into the stocktaking's receipts, as the zápis names them.
    QStringList invoices;
    CRecordShop shop;
    // The file holds the shop's identity, the stocktaking's data and purchase prices: an older
    // file has none of them yet, nor a new one where they are not entered (the page says so).
    bool bHasIdentity = true;
    bool bHasStocktakingData = true;
    bool bHasPrices = true;
};

struct CRecordRow
{
    QString strPlace; // empty: no place given
    QString strGoods;
    QString strEan;
    QString strUnit;
    std::optional<double> counted; // none: not counted
    std::optional<double> price;   // purchase price; none: not given
    std::optional<double> start;
    std::optional<double> received;
    std::optional<double> tillSold; // none: the till's sales were not read for it
    std::optional<double> norm;     // percent, the goods' own
};

struct CRecordPlace
{
    QString strName;
    std::optional<double> norm; // percent
};

struct CRecordData
{
    CRecordHeader header;
    std::vector<CRecordRow> rows; // in the sheet's order
    std::vector<CRecordPlace> places;
};

// The data of stocktaking nStocktaking through the borrowed record set (sheet store reads only).
// Counter rows are meter readings, not stock: they are left out.
CRecordData ReadRecordData(CDaoRecordset& set, int nStocktaking);
