// The name and EAN fields of the two goods dialogs: what a typed name and a typed EAN code may
// hold, and the refusal and question a dialog shows for them.
#pragma once

#include <optional>
#include <QString>

class CDialog;

// A typed name without the blanks at its ends.
QString TypedName(const QString& strText);
// A name the add dialog accepts: at least two characters once trimmed.
bool IsNameLongEnough(const QString& strName);

// A typed EAN code without its blanks; nothing when anything but digits is left.
std::optional<QString> EanDigits(const QString& strText);
// Whether the code's length is one that carries a check digit (8, 12, 13 or 14 digits).
bool HasEanCheckDigit(const QString& strDigits);
// The check digit of such a code is right (GS1: weights 3 and 1 from the right).
bool IsEanCheckDigitRight(const QString& strDigits);

// Reads the typed EAN of field nID into strEan: refuses anything but digits and blanks, and asks
// before keeping a code with a wrong check digit. False leaves the dialog open on the field.
bool AcceptTypedEan(CDialog* pDlg, int nID, QString& strEan);
