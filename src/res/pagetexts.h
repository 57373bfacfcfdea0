// The texts of the phones' counting page, by the key its script looks them up under. The server
// puts them into the page in the language of the program.
#pragma once

#include <cstddef>

#include "res/tr.h"

namespace Res {

struct CPageText
{
    const char* pszKey;
    const char* pszText;
};
extern const CPageText PageTexts[];
extern const std::size_t PageTextCount;

// Iterating the table: for (const CPageText& text : PageTexts) needs its bounds.
struct CPageTexts
{
    const CPageText* begin() const { return PageTexts; }
    const CPageText* end() const { return PageTexts + PageTextCount; }
};

} // namespace Res
