// The state of one printing run, handed from the printing commands to the view's printing
// operations: the printer, the page being drawn (1-based) and the page count, and whether the
// run is a preview or a direct print (no print dialog).
#pragma once

class QPrinter;

class CPrintInfo
{
public:
    void SetMinPage(int nMinPage) { m_nMinPage = nMinPage; }
    int GetMinPage() const { return m_nMinPage; }
    void SetMaxPage(int nMaxPage) { m_nMaxPage = nMaxPage; }
    int GetMaxPage() const { return m_nMaxPage; }

    int m_nCurPage = 1;
    // Sheet rows on each page, as many as fit the printer's paper (0: the view's).
    int m_nRowsPerPage = 0;
    bool m_bPreview = false;
    bool m_bDirect = false;
    QPrinter* m_pPrinter = nullptr;

private:
    int m_nMinPage = 1;
    int m_nMaxPage = 1;
};
