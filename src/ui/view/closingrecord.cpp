// The count list written when a stocktaking is closed: the records' side fills this in (the
// "Inventúrny súpis" as a PDF kept beside the file, and the SHA-256 of its bytes).
#include "ui/view/skladovkaview.h"

std::optional<QString> CSkladovkaView::WriteClosingRecord(int nSheet)
{
    // No count list is printed yet: the closing keeps no digest.
    Q_UNUSED(nSheet);
    return std::nullopt;
}
