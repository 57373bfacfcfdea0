// The rules of an EAN code as the goods dialogs and the price-list import check it: digits
// only (blanks between them are dropped), and for the lengths that carry one, the GS1 check
// digit.
#pragma once

#include <optional>
#include <QString>

// Whether a text is one or more of the digits 0 to 9 and nothing else.
bool IsAllDigits(const QString& strText);
// A typed EAN code without its blanks; nothing when anything but digits is left.
std::optional<QString> EanDigits(const QString& strText);
// Whether the code's length is one that carries a check digit (8, 12, 13 or 14 digits).
bool HasEanCheckDigit(const QString& strDigits);
// The check digit of such a code is right (GS1: weights 3 and 1 from the right).
bool IsEanCheckDigitRight(const QString& strDigits);
