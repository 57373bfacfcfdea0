// The least Qt's PDF writer costs for a report's pages: the drawing of a PDF the program wrote,
// read back into the painter's calls it was made of (the glyph runs, rule paths, boxes and clips
// of each page, in their order and painter states), then made again through QPainter onto a
// printer with no logic of the program's. What printing costs beyond that is the program's own.
#pragma once

#include <memory>
#include <QString>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace PdfBound {

struct CPdf;

class CReplay
{
public:
    // The pages of pdf (as PdfBound::Read gives them), in the faces of this system the fonts
    // name. Throws std::runtime_error for content it does not know.
    explicit CReplay(const CPdf& pdf);
    ~CReplay();
    CReplay(const CReplay&) = delete;
    CReplay& operator=(const CReplay&) = delete;

    int PageCount() const;
    // Draws every page on pDevice, which painter is begun on.
    void Draw(QPainter& painter, QPagedPaintDevice& device) const;

    struct COp;

private:
    std::vector<std::vector<COp>> m_pages;
};

} // namespace PdfBound
