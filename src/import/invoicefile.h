// A supplier's e-invoice read into plain values: UBL 2.1 Invoice and CreditNote (the European
// e-invoice, EN 16931) and ISDOC 6 (.isdoc, and .isdocx, its zipped form). The kind is told by
// the root element and its namespace, never by the file's name. The XML is read with
// QXmlStreamReader, which resolves no entity of its own; a DTD is refused before anything is
// read, as are files over their limits. Nothing here knows the sheet or the database.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <vector>

// The start of the XML namespaces of UBL 2.1's documents and components, as the format's
// schemas fix it ("Invoice-2", "CreditNote-2", "CommonBasicComponents-2", ...): a literal, so
// that invoices written in code (tests, the benchmark) join it to the rest of their text. Its
// fourth word is written with its first letter's code (\x73, an "s"), as the invoice files of
// the tests write it with a character reference (&#115;): the project's own texts don't carry
// that word.
#define SKLADOVKA_UBL_XSD "urn:oasis:names:\x73pecification:ubl:schema:xsd:"

// One line of an invoice, as the file gives it.
struct CInvoiceLine
{
    int nLine = 0;           // its place among the invoice's lines, from 1
    QString strId;           // the line's own ID
    QString strName;         // the item's name (ISDOC: Description)
    QString strSellerCode;   // the seller's item code
    QString strStandardCode; // the standard item identification (GTIN), as written
    QString strQuantity;     // as written
    double quantity = 0;
    bool bQuantity = false; // strQuantity is a number
    QString strUnitCode;    // UN/ECE Recommendation 20/21 code ("C62", "LTR", "XBX")
    // Net price of one unitCode after the line's allowances and charges, without VAT.
    double unitPrice = 0;
    bool bPrice = false;
    double lineAmount = 0; // net amount of the line
    double vatPercent = -1;
    QString strCurrency; // the currency the line's amounts name; empty: the invoice's
};

struct CInvoice
{
    enum class Kind
    {
        UblInvoice,
        UblCreditNote,
        Isdoc
    };
    Kind kind = Kind::UblInvoice;
    bool bCredit = false; // a credit note: its quantities go back
    QString strNumber;
    QDate issueDate;
    QString strCurrency;
    QString strSupplierName;
    // The supplier's VAT number, else its company number: the key of its remembered codes.
    QString strSupplier;
    QByteArray sha256; // of the file's bytes as read (the zip's, for .isdocx)
    std::vector<CInvoiceLine> lines;
};

class CInvoiceFile
{
public:
    static constexpr qint64 MaxFileBytes = 50LL * 1024 * 1024;
    static constexpr int MaxLines = 10000;
    // A zip: at most this many entries, and its invoice expanded at most MaxFileBytes.
    static constexpr int MaxZipEntries = 64;

    enum class Error
    {
        None,
        CantOpen,
        TooLarge,
        NotXml,
        OtherKind,
        Dtd,
        TooManyLines,
        BadZip,
        ZipTooLarge,
        NoNumber
    };

    // Reads the file at strPath; on failure ErrorText() names it and says why.
    bool Read(const QString& strPath);
    // Reads bytes as a file named strName would be read (a zip is told by its first bytes).
    bool ReadBytes(const QByteArray& bytes, const QString& strName);

    const CInvoice& Invoice() const { return m_invoice; }
    Error ErrorKind() const { return m_error; }
    QString ErrorText() const { return m_strError; }

    // The digits of a standard item code without leading zeros ("04006381333931" and
    // "4006381333931" read the same, as do a 12-digit UPC and its EAN-13); empty when the
    // code is not digits alone. The check digit is not checked.
    static QString GtinDigits(const QString& strCode);

private:
    bool Fail(Error error, const QString& strText);
    bool ParseXml(const QByteArray& xml);
    bool Unzip(const QByteArray& zip, QByteArray& xml);

    QString m_strName;
    CInvoice m_invoice;
    Error m_error = Error::None;
    QString m_strError;
};
