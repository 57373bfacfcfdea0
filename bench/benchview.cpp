/*
 * Opens a one-sheet benchmark file in a document, brings up its view and runs benchmarks under a
 * widget application.
 */
#include "benchview.h"

#include <QApplication>
#include <QFile>
#include <stdexcept>

#include "benchdb.h"
#include "ui/sclistctrl.h"

namespace BenchView {

COpenedView::COpenedView(int nRows, EFile eFile, const QSize& size)
    : m_eFile(eFile), path(eFile == PrivateCopy ? BenchDb::Copy(1, nRows) : BenchDb::File(1, nRows))
{
    if (doc.OnOpenDocument(path))
        doc.SetPathName(path, false);
    // Sized first, so the initial update already works with the final size.
    if (!size.isEmpty())
        view.resize(size);
    view.OnInitialUpdate();
    if (view.m_listRows->GetItemCount() != nRows)
        throw std::runtime_error("bench file not loaded");
}

COpenedView::~COpenedView()
{
    doc.OnCloseDocument();
    if (m_eFile == PrivateCopy)
        QFile::remove(path);
}

int Main(int argc, char** argv)
{
    // Set before QApplication is constructed, which picks its platform then.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return BenchDb::RunBenchmarks(argc, argv);
}

} // namespace BenchView
