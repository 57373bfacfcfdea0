// The C library's numbers stay those of the C locale for the whole process, whatever the
// desktop's locale: libxlsxwriter writes the numbers of a workbook with snprintf, and a decimal
// comma there makes a damaged file. What the user sees follows QLocale, which this leaves alone.
#pragma once

// Sets LC_NUMERIC to "C". Call it right after the application object is made: Qt's
// QCoreApplication sets every category from the environment (setlocale(LC_ALL, "")) when the
// first one is made.
void SetCNumericLocale();
