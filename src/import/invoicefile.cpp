/*
 * Turns the bytes of an e-invoice, a UBL invoice or credit note or an ISDOC document, plain or
 * zipped, into one CInvoice. Read loads a file and hands it to ReadBytes, which unpacks a zip with
 * Unzip where needed and passes the XML to ParseXml. ParseXml walks the document once, keeping the
 * path of open elements, and fills m_invoice as it goes; each line is gathered in a CLineParts and
 * priced by FinishLine when its element closes. Refusals go through Fail, which clears the
 * half-filled invoice and records the error kind and message, so a caller sees either a complete
 * invoice or none.
 */
#include "import/invoicefile.h"

#include <cmath>
#include <memory>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QXmlStreamReader>
#include <zip.h>

#include "res/messages.h"
#include "sheet/eancode.h"

namespace {

// The root element's name and namespace together decide the document's kind. They are compared
// whole, so a root with the right name in another namespace is refused.
constexpr char UblInvoiceNs[] = SKLADOVKA_UBL_XSD "Invoice-2";
constexpr char UblCreditNoteNs[] = SKLADOVKA_UBL_XSD "CreditNote-2";
constexpr char IsdocNs[] = "http://isdoc.cz/namespace/2013";

// An XML decimal ("12.50", "-3"); nothing for any other text, infinities and NaN included.
bool ReadDecimal(const QString& strText, double& value)
{
    // Qt reads "inf" and "nan" as numbers, hence the second test. A decimal comma fails: "12.50"
    // gives 12.5, "12,50" gives nothing.
    bool bOk = false;
    const double d = strText.trimmed().toDouble(&bOk);
    if (!bOk || !std::isfinite(d))
        return false;
    // Written only on success, so a caller's earlier value survives a text that cannot be read.
    value = d;
    return true;
}

// What a line gathers while it is read, before its unit price is worked out.
struct CLineParts
{
    // The flags tell an amount that was read from one that is missing or unreadable, since 0 is a
    // possible amount.
    CInvoiceLine line;
    double price = 0;
    bool bPriceAmount = false;
    // A price without a base quantity is the price of one unit.
    double baseQuantity = 1;
    double allowances = 0; // charges count negative
    // These describe the AllowanceCharge being read; its closing tag adds them to allowances.
    bool bChargeIndicator = false;
    double allowanceAmount = 0;
    bool bAllowanceAmount = false;
    bool bLineAmount = false;
    // ISDOC in a foreign currency: the line's amount in it.
    double lineAmountForeign = 0;
    bool bLineAmountForeign = false;
};

// Works out the unit price once the line's element closes, because quantity, amount, price and
// allowances may come in any order within it. A quantity of 0 is never divided by.
void FinishLine(CLineParts& parts, bool bForeign)
{
    CInvoiceLine& line = parts.line;
    if (bForeign) {
        // ISDOC's unit price is in the local currency; the invoice's is the foreign one.
        line.bPrice = parts.bLineAmountForeign && line.bQuantity && line.quantity != 0;
        // This replaces the local amount, so both the amount and the price are in the foreign
        // currency. An amount of 50 for a quantity of 4 gives a unit price of 12.5.
        line.lineAmount = parts.lineAmountForeign;
        if (line.bPrice)
            line.unitPrice = parts.lineAmountForeign / line.quantity;
        // Two finite numbers can still overflow when divided, such as 1e300 by 1e-300; such a line
        // has no price.
        line.bPrice = line.bPrice && std::isfinite(line.unitPrice);
        return;
    }
    if (parts.bPriceAmount && parts.baseQuantity > 0) {
        // The price may be for several units: 120 for a base quantity of 12 is 10 each. With a
        // quantity of 4 and an allowance of 2 the unit price is 10 - 2/4 = 9.5; a charge of 2,
        // held as -2, makes it 10.5. The absolute quantity is used so that an allowance lowers the
        // price on a line with a negative quantity too.
        double unit = parts.price / parts.baseQuantity;
        // The line's allowances and charges are spread over its quantity.
        if (parts.allowances != 0 && line.bQuantity && line.quantity != 0)
            unit -= parts.allowances / std::fabs(line.quantity);
        line.unitPrice = unit;
        line.bPrice = std::isfinite(unit);
    } else if (parts.bLineAmount && line.bQuantity && line.quantity != 0) {
        // With no stated price, the line's amount is divided by its quantity: 30 for 4 gives 7.5.
        // The allowances are not taken off here, because a UBL line amount is already net of them.
        line.unitPrice = line.lineAmount / line.quantity;
        line.bPrice = std::isfinite(line.unitPrice);
    }
}

} // namespace

// Brings a code to a form in which the same number padded to different lengths compares equal:
// "0012345678905" and "12345678905" both give "12345678905". A text longer than 20 characters or
// with anything but digits gives an empty string, and so does a code of zeros alone.
QString CInvoiceFile::GtinDigits(const QString& strCode)
{
    const QString strTrimmed = strCode.trimmed();
    if (strTrimmed.size() > 20 || !IsAllDigits(strTrimmed))
        return {};
    qsizetype nZeros = 0;
    while (nZeros < strTrimmed.size() && strTrimmed[nZeros] == QLatin1Char('0'))
        ++nZeros;
    return strTrimmed.mid(nZeros);
}

// Returns false so that a caller can refuse and leave in one statement. The invoice has to be
// cleared here because ParseXml writes straight into it and may fail after many lines.
bool CInvoiceFile::Fail(Error error, const QString& strText)
{
    // Nothing of a refused file is kept.
    m_invoice = CInvoice();
    m_error = error;
    m_strError = strText;
    return false;
}

bool CInvoiceFile::Read(const QString& strPath)
{
    // Set before anything can fail, since every message names the file.
    m_strName = QFileInfo(strPath).fileName();
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(Error::CantOpen, Msg::InvoiceCantOpen.arg(m_strName, file.errorString()));
    // The size is checked before the bytes are read, and again by what was read.
    if (file.size() > MaxFileBytes)
        return Fail(Error::TooLarge, Msg::InvoiceTooLarge.arg(m_strName).arg(MaxFileBytes >> 20));
    // One byte more than the limit is asked for, so a file that grew after the size check arrives
    // too long and ReadBytes refuses it, instead of it being cut off unnoticed at the limit.
    const QByteArray bytes = file.read(MaxFileBytes + 1);
    return ReadBytes(bytes, m_strName);
}

bool CInvoiceFile::ReadBytes(const QByteArray& bytes, const QString& strName)
{
    // Everything from an earlier read is reset, so one object can read several files in turn.
    m_strName = strName;
    m_invoice = CInvoice();
    m_error = Error::None;
    m_strError.clear();
    if (bytes.size() > MaxFileBytes)
        return Fail(Error::TooLarge, Msg::InvoiceTooLarge.arg(m_strName).arg(MaxFileBytes >> 20));
    // The digest is of the bytes as given, so for a zip it identifies the archive and not the XML
    // inside it.
    const QByteArray sha = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    bool bOk = false;
    // The signature that opens a zip's first entry. The content decides, not the file's extension.
    if (bytes.startsWith(QByteArrayLiteral("PK\x03\x04"))) {
        QByteArray xml;
        bOk = Unzip(bytes, xml) && ParseXml(xml);
    } else {
        bOk = ParseXml(bytes);
    }
    // Stored last, since a refused file must leave no digest behind.
    if (bOk)
        m_invoice.sha256 = sha;
    return bOk;
}

// Finds the main document of a zipped invoice and puts it into xml, unpacked in memory. Failures
// are recorded through Fail here, so ReadBytes only passes the result on.
bool CInvoiceFile::Unzip(const QByteArray& zip, QByteArray& xml)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 means that libzip neither copies nor frees the buffer, so zip must stay alive as long
    // as the archive is open.
    zip_source_t* pSource =
        zip_source_buffer_create(zip.constData(), zip_uint64_t(zip.size()), 0, &error);
    if (!pSource) {
        // The text belongs to the error object, so it is copied before zip_error_fini releases it.
        const QString strWhy = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        return Fail(Error::BadZip, Msg::InvoiceBadZip.arg(m_strName, strWhy));
    }
    zip_t* pZip = zip_open_from_source(pSource, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!pZip) {
        // Only a successful open takes over the source; after a failed one it is still ours to
        // free.
        zip_source_free(pSource);
        const QString strWhy = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        return Fail(Error::BadZip, Msg::InvoiceBadZip.arg(m_strName, strWhy));
    }
    zip_error_fini(&error);
    // Closes the archive on every return below. The lambda is there because zip_discard returns
    // nothing while the deleter's type returns an int.
    const std::unique_ptr<zip_t, int (*)(zip_t*)> pOwned(pZip, [](zip_t* p) {
        zip_discard(p);
        return 0;
    });
    const zip_int64_t nEntries = zip_get_num_entries(pZip, 0);
    if (nEntries < 0 || nEntries > MaxZipEntries)
        return Fail(
            Error::ZipTooLarge,
            Msg::InvoiceZipTooLarge.arg(m_strName).arg(MaxFileBytes >> 20).arg(MaxZipEntries));

    // An entry read whole, at most MaxFileBytes, counted as it expands: the sizes the zip
    // states are not trusted.
    const auto readEntry = [&](zip_uint64_t nIndex, QByteArray& out) {
        // The limit holds for each entry on its own, so the manifest and the main document may
        // each reach it.
        out.clear();
        zip_file_t* pFile = zip_fopen_index(pZip, nIndex, 0);
        if (!pFile)
            return Fail(Error::BadZip,
                        Msg::InvoiceBadZip.arg(m_strName, QString::fromUtf8(zip_strerror(pZip))));
        char buffer[65536];
        for (;;) {
            const zip_int64_t nRead = zip_fread(pFile, buffer, sizeof buffer);
            if (nRead < 0) {
                // Copied before the entry is closed, because the text belongs to pFile.
                const QString strWhy = QString::fromUtf8(zip_file_strerror(pFile));
                zip_fclose(pFile);
                return Fail(Error::BadZip, Msg::InvoiceBadZip.arg(m_strName, strWhy));
            }
            if (nRead == 0)
                break;
            // Tested before the piece is appended, so out never grows past MaxFileBytes however
            // far the entry would expand.
            if (out.size() + nRead > MaxFileBytes) {
                zip_fclose(pFile);
                return Fail(Error::ZipTooLarge, Msg::InvoiceZipTooLarge.arg(m_strName)
                                                    .arg(MaxFileBytes >> 20)
                                                    .arg(MaxZipEntries));
            }
            out.append(buffer, qsizetype(nRead));
        }
        zip_fclose(pFile);
        return true;
    };

    // The main document is the one the manifest names; without a manifest, the one .isdoc entry.
    QString strMain;
    const zip_int64_t nManifest = zip_name_locate(pZip, "manifest.xml", ZIP_FL_NOCASE);
    if (nManifest >= 0) {
        QByteArray manifest;
        if (!readEntry(zip_uint64_t(nManifest), manifest))
            return false;
        QXmlStreamReader reader(manifest);
        // A malformed manifest also ends this loop. strMain then stays empty and the search by
        // extension below takes over, as it does when the filename attribute is missing.
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::DTD)
                return Fail(Error::Dtd, Msg::InvoiceDtd.arg(m_strName));
            if (token == QXmlStreamReader::StartElement &&
                reader.name().compare(QLatin1String("maindocument"), Qt::CaseInsensitive) == 0) {
                strMain = reader.attributes().value(QLatin1String("filename")).toString();
                break;
            }
        }
    }
    zip_int64_t nMain = -1;
    if (!strMain.isEmpty()) {
        // A name from the manifest is binding: if the zip has no such entry, the file is refused
        // and no other .isdoc entry is tried.
        nMain = zip_name_locate(pZip, strMain.toUtf8().constData(), 0);
    } else {
        // The first matching name in the archive's order is taken, in upper or lower case; the
        // search stops there.
        for (zip_int64_t i = 0; i < nEntries; ++i) {
            const char* pszName = zip_get_name(pZip, zip_uint64_t(i), 0);
            if (pszName &&
                QString::fromUtf8(pszName).endsWith(QLatin1String(".isdoc"), Qt::CaseInsensitive)) {
                nMain = i;
                break;
            }
        }
    }
    if (nMain < 0)
        return Fail(Error::BadZip, Msg::InvoiceBadZip.arg(m_strName, Msg::InvoiceZipNoMain));
    return readEntry(zip_uint64_t(nMain), xml);
}

// A single pass over the document. A start tag appends its name to path and an end tag removes it,
// so an element is recognised by its depth and its parents, not by its name alone; that matters
// for names such as ID, which occur at many levels.
bool CInvoiceFile::ParseXml(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    // No entity is ever expanded: a DTD is refused at once, and the limit backs that up.
    reader.setEntityExpansionLimit(0);
    QStringList path; // local names from the root down
    CLineParts parts;
    bool bInLine = false;
    int nLineDepth = 0;
    QString strVat, strCompany, strPartyId;
    QString strIsdocType;
    QString strForeign; // ISDOC: the foreign currency the invoice is in
    // True until the first start tag, and still true after the loop if there was none.
    bool bRoot = true;

    // Reads up to and including the element's end tag, so the loop never sees that tag. Each call
    // must therefore be followed by path.removeLast(), or every later depth would be one too
    // great.
    const auto textOf = [&reader]() {
        return reader.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
    };

    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            return Fail(Error::Dtd, Msg::InvoiceDtd.arg(m_strName));
        if (token == QXmlStreamReader::EndElement) {
            // The path still holds the element being closed, so a depth equal to nLineDepth means
            // the line itself ends here.
            if (bInLine && path.size() == nLineDepth) {
                // The foreign currency must already be known at this point, so its element has to
                // come before the lines in the document.
                FinishLine(parts, !strForeign.isEmpty());
                // One line over the limit refuses the whole invoice; the lines are not cut to
                // MaxLines.
                if (int(m_invoice.lines.size()) >= MaxLines)
                    return Fail(Error::TooManyLines,
                                Msg::InvoiceTooManyLines.arg(m_strName).arg(MaxLines));
                // Our own number, counted from 1 without gaps. The Id stated in the file is kept
                // apart in strId, since it may be missing or repeated.
                parts.line.nLine = int(m_invoice.lines.size()) + 1;
                m_invoice.lines.push_back(parts.line);
                bInLine = false;
            }
            if (bInLine && path.size() == nLineDepth + 1 &&
                path.last() == QLatin1String("AllowanceCharge")) {
                // Added at the closing tag because the indicator and the amount may come in either
                // order. A charge is subtracted, so an allowance of 5 and a charge of 2 leave 3.
                if (parts.bAllowanceAmount)
                    parts.allowances +=
                        parts.bChargeIndicator ? -parts.allowanceAmount : parts.allowanceAmount;
            }
            if (!path.isEmpty())
                path.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QString strName = reader.name().toString();
        if (bRoot) {
            bRoot = false;
            const QStringView ns = reader.namespaceUri();
            if (strName == QLatin1String("Invoice") && ns == QLatin1String(UblInvoiceNs)) {
                m_invoice.kind = CInvoice::Kind::UblInvoice;
            } else if (strName == QLatin1String("CreditNote") &&
                       ns == QLatin1String(UblCreditNoteNs)) {
                m_invoice.kind = CInvoice::Kind::UblCreditNote;
                // In UBL the root alone marks a credit note; for ISDOC this is settled after the
                // loop, from the document type.
                m_invoice.bCredit = true;
            } else if (strName == QLatin1String("Invoice") && ns == QLatin1String(IsdocNs)) {
                m_invoice.kind = CInvoice::Kind::Isdoc;
            } else {
                const QString strRoot =
                    ns.isEmpty() ? strName : QStringLiteral("%1 (%2)").arg(strName, ns.toString());
                return Fail(Error::OtherKind, Msg::InvoiceOtherKind.arg(m_strName, strRoot));
            }
            path.append(strName);
            continue;
        }
        path.append(strName);
        const bool bIsdoc = m_invoice.kind == CInvoice::Kind::Isdoc;
        // The root has depth 1, its children depth 2.
        const int nDepth = int(path.size());

        // The invoice's head: the root's own children and the supplier.
        if (!bInLine) {
            // ISDOC wraps its lines in InvoiceLines, which puts them at depth 3; in UBL they stand
            // directly under the root, at depth 2.
            const bool bLineElement =
                bIsdoc ? (nDepth == 3 && path[1] == QLatin1String("InvoiceLines") &&
                          strName == QLatin1String("InvoiceLine"))
                       : (nDepth == 2 && (strName == QLatin1String("InvoiceLine") ||
                                          strName == QLatin1String("CreditNoteLine")));
            if (bLineElement) {
                bInLine = true;
                nLineDepth = nDepth;
                // A fresh start, so that no price or allowance of the previous line carries over.
                parts = CLineParts();
                continue;
            }
            if (nDepth == 2) {
                if (strName == QLatin1String("ID")) {
                    m_invoice.strNumber = textOf();
                    path.removeLast();
                } else if (strName == QLatin1String("IssueDate")) {
                    // A date that cannot be read becomes an invalid QDate and does not refuse the
                    // invoice.
                    m_invoice.issueDate = QDate::fromString(textOf(), Qt::ISODate);
                    path.removeLast();
                } else if ((!bIsdoc && strName == QLatin1String("DocumentCurrencyCode")) ||
                           (bIsdoc && strName == QLatin1String("LocalCurrencyCode"))) {
                    m_invoice.strCurrency = textOf().toUpper();
                    path.removeLast();
                } else if (bIsdoc && strName == QLatin1String("ForeignCurrencyCode")) {
                    // Kept apart from strCurrency because the local code may come before or after
                    // it; the foreign one takes precedence once the loop is over.
                    strForeign = textOf().toUpper();
                    path.removeLast();
                } else if (bIsdoc && strName == QLatin1String("DocumentType")) {
                    strIsdocType = textOf();
                    path.removeLast();
                }
                continue;
            }
            // AccountingSupplierParty/Party/...
            if (nDepth >= 4 && path[1] == QLatin1String("AccountingSupplierParty") &&
                path[2] == QLatin1String("Party")) {
                const QString& strParent = path[3];
                if (nDepth == 5 && strParent == QLatin1String("PartyName") &&
                    strName == QLatin1String("Name")) {
                    // The trading name wins over the registered one in either order: it
                    // overwrites, while RegistrationName is taken only when no name is there yet.
                    m_invoice.strSupplierName = textOf();
                    path.removeLast();
                } else if (nDepth == 5 && strParent == QLatin1String("PartyTaxScheme") &&
                           strName == QLatin1String("CompanyID")) {
                    // The three possible identifiers are collected separately, and one is chosen
                    // at the end, so their order in the file does not matter.
                    strVat = textOf();
                    path.removeLast();
                } else if (nDepth == 5 && strParent == QLatin1String("PartyLegalEntity")) {
                    if (strName == QLatin1String("CompanyID")) {
                        strCompany = textOf();
                        path.removeLast();
                    } else if (strName == QLatin1String("RegistrationName") &&
                               m_invoice.strSupplierName.isEmpty()) {
                        m_invoice.strSupplierName = textOf();
                        path.removeLast();
                    }
                } else if (nDepth == 5 && strParent == QLatin1String("PartyIdentification") &&
                           strName == QLatin1String("ID")) {
                    strPartyId = textOf();
                    path.removeLast();
                }
            }
            continue;
        }

        // A line: its own children, its item and its price.
        CInvoiceLine& line = parts.line;
        // Example for UBL, where a line is at depth 2: Item has nRel 1, Item/Name 2 and
        // Item/SellersItemIdentification/ID 3.
        const int nRel = nDepth - nLineDepth; // 1: a child of the line
        const QString& strParent = path[nDepth - 2];
        if (nRel == 1) {
            if (strName == QLatin1String("ID")) {
                line.strId = textOf();
                path.removeLast();
            } else if (strName == QLatin1String("InvoicedQuantity") ||
                       strName == QLatin1String("CreditedQuantity")) {
                // Attributes have to be read before textOf(), which moves the reader on to the end
                // tag.
                line.strUnitCode =
                    reader.attributes().value(QLatin1String("unitCode")).toString().trimmed();
                line.strQuantity = textOf();
                // The text stays in strQuantity even when it is no number, with bQuantity false.
                line.bQuantity = ReadDecimal(line.strQuantity, line.quantity);
                path.removeLast();
            } else if (strName == QLatin1String("LineExtensionAmount")) {
                const QString strCurrency =
                    reader.attributes().value(QLatin1String("currencyID")).toString();
                // Without the attribute, a currency already found on this line is kept.
                if (!strCurrency.isEmpty())
                    line.strCurrency = strCurrency.trimmed().toUpper();
                parts.bLineAmount = ReadDecimal(textOf(), line.lineAmount);
                path.removeLast();
            } else if (bIsdoc && strName == QLatin1String("LineExtensionAmountCurr")) {
                parts.bLineAmountForeign = ReadDecimal(textOf(), parts.lineAmountForeign);
                path.removeLast();
            } else if (bIsdoc && strName == QLatin1String("UnitPrice")) {
                parts.bPriceAmount = ReadDecimal(textOf(), parts.price);
                path.removeLast();
            } else if (strName == QLatin1String("AllowanceCharge")) {
                // Each allowance starts empty, so one without an amount of its own does not count
                // the previous one again. Without an indicator it is an allowance, not a charge.
                parts.bChargeIndicator = false;
                parts.bAllowanceAmount = false;
            }
            continue;
        }
        if (nRel == 2 && strParent == QLatin1String("AllowanceCharge")) {
            if (strName == QLatin1String("ChargeIndicator")) {
                parts.bChargeIndicator =
                    textOf().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
                path.removeLast();
            } else if (strName == QLatin1String("Amount")) {
                parts.bAllowanceAmount = ReadDecimal(textOf(), parts.allowanceAmount);
                path.removeLast();
            }
            continue;
        }
        if (nRel == 2 && strParent == QLatin1String("Item")) {
            if ((!bIsdoc && strName == QLatin1String("Name")) ||
                (bIsdoc && strName == QLatin1String("Description"))) {
                line.strName = textOf();
                path.removeLast();
            }
            continue;
        }
        // path[nLineDepth] is the line's child on the way here, so only Ids found below Item
        // count.
        if (nRel == 3 && path[nLineDepth] == QLatin1String("Item") &&
            strName == QLatin1String("ID")) {
            if (strParent == QLatin1String("SellersItemIdentification")) {
                line.strSellerCode = textOf();
                path.removeLast();
            } else if (strParent == QLatin1String("StandardItemIdentification") ||
                       strParent == QLatin1String("CatalogueItemIdentification")) {
                line.strStandardCode = textOf();
                path.removeLast();
            }
            continue;
        }
        // No depth is asked for, so the rate is found both directly under the line and deeper,
        // under Item.
        if (strName == QLatin1String("Percent") &&
            strParent == QLatin1String("ClassifiedTaxCategory")) {
            ReadDecimal(textOf(), line.vatPercent);
            path.removeLast();
            continue;
        }
        if (!bIsdoc && nRel == 2 && strParent == QLatin1String("Price")) {
            if (strName == QLatin1String("PriceAmount")) {
                const QString strCurrency =
                    reader.attributes().value(QLatin1String("currencyID")).toString();
                if (!strCurrency.isEmpty())
                    line.strCurrency = strCurrency.trimmed().toUpper();
                parts.bPriceAmount = ReadDecimal(textOf(), parts.price);
                path.removeLast();
            } else if (strName == QLatin1String("BaseQuantity")) {
                // Read into a local first: a base of 0 or less is ignored and the default of 1
                // stays, which keeps the division in FinishLine possible.
                double base = 0;
                if (ReadDecimal(textOf(), base) && base > 0)
                    parts.baseQuantity = base;
                path.removeLast();
            }
        }
    }
    // A syntax error also ends the loop, so it is tested first; otherwise a broken file could be
    // reported as one without a number, or pass with only some of its lines.
    if (reader.hasError()) {
        if (reader.error() == QXmlStreamReader::NotWellFormedError && bRoot &&
            xml.trimmed().isEmpty())
            return Fail(Error::NotXml, Msg::InvoiceNotXml.arg(m_strName, reader.errorString()));
        return Fail(
            Error::NotXml,
            Msg::InvoiceNotXml.arg(m_strName).arg(
                QStringLiteral("%1 (%2)").arg(reader.errorString()).arg(reader.lineNumber())));
    }
    // Reached when the reader found no error but also no element.
    if (bRoot)
        return Fail(Error::NotXml, Msg::InvoiceNotXml.arg(m_strName, Msg::InvoiceEmpty));
    if (m_invoice.strNumber.isEmpty())
        return Fail(Error::NoNumber, Msg::InvoiceNoNumber.arg(m_strName));
    // ISDOC: 2 a credit note, 6 a credit note of an advance.
    if (m_invoice.kind == CInvoice::Kind::Isdoc && !strForeign.isEmpty())
        m_invoice.strCurrency = strForeign;
    // Any other type, or none, is an ordinary invoice. UBL documents keep what their root decided.
    if (m_invoice.kind == CInvoice::Kind::Isdoc)
        m_invoice.bCredit =
            strIsdocType == QLatin1String("2") || strIsdocType == QLatin1String("6");
    // The tax number is preferred, then the company number, then the party's own Id. If the file
    // has none of them the supplier stays empty, which is no reason to refuse it.
    m_invoice.strSupplier = !strVat.isEmpty()       ? strVat
                            : !strCompany.isEmpty() ? strCompany
                                                    : strPartyId;
    // Spacing and case are evened out so that the same supplier compares equal between invoices:
    // "sk 12 34" becomes "SK1234".
    m_invoice.strSupplier = m_invoice.strSupplier.remove(QLatin1Char(' ')).toUpper();
    return true;
}
