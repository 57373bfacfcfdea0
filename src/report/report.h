// The printing loop of the stocktaking report, shared by the print commands of the view, the
// print preview and the PDF output without a window: pages of the view's lists drawn through
// CSkladovkaView::OnPrint onto a printer.
#pragma once

class CPrintInfo;
class CSkladovkaView;

// Draws the pages of pInfo (its printer's page range, if any, within 1..GetMaxPage()) on
// pInfo->m_pPrinter. OnPreparePrinting must have run. False, after a message to the user, when
// the printer or its output file cannot be opened for printing.
bool PrintReportPages(CSkladovkaView& view, CPrintInfo& info);
