/*
 * Makes the C library read and write decimal points, process-wide.
 */
#include "store/numericlocale.h"

#include <clocale>

void SetCNumericLocale()
{
    std::setlocale(LC_NUMERIC, "C");
}
