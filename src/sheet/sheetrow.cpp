/*
 * Finds fields by exact column name and copies one value between rows through the fields' member
 * pointers.
 */
#include "sheet/sheetrow.h"

#include <cstring>

namespace SheetRow {

const CField* FieldOf(const char* name)
{
    for (const CField& field : Fields) {
        if (std::strcmp(field.name, name) == 0)
            return &field;
    }
    return nullptr;
}

void CopyValue(const CField& to, CSheetRow& row, const CField& from, const CSheetRow& source)
{
    // Each entry sets one of the three pointers; the other two are null and must not be followed.
    if (to.pInt)
        row.*to.pInt = source.*from.pInt;
    else if (to.pText)
        row.*to.pText = source.*from.pText;
    else
        row.*to.pFigure = source.*from.pFigure;
}

} // namespace SheetRow
