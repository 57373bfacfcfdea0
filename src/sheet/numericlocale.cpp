/*
 * Fixes the decimal point for the C library's number formatting and parsing.
 */
#include "sheet/numericlocale.h"

#include <clocale>

void SetCNumericLocale()
{
    std::setlocale(LC_NUMERIC, "C");
}
