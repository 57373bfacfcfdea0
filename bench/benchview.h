// Benchmarks through the real view: the one-sheet benchmark file opened in a document with the
// view on it, as the window opens it, and the main() of a benchmark that needs widgets.
#pragma once

#include <QSize>
#include <QString>

#include "store/skladovkadoc.h"
#include "ui/view/skladovkaview.h"

namespace BenchView {

// The view of the one-sheet file of nRows rows after its initial update; throws when the rows
// list does not hold every row.
struct COpenedView
{
    enum EFile
    {
        PrivateCopy, // a fresh copy the benchmark may change, removed at the end
        SharedFile   // the cached file itself, for benchmarks that only read
    };
    // size: the view's size; an empty size keeps its own.
    explicit COpenedView(int nRows, EFile eFile = PrivateCopy, const QSize& size = QSize());
    ~COpenedView();
    COpenedView(const COpenedView&) = delete;
    COpenedView& operator=(const COpenedView&) = delete;

    const EFile m_eFile;
    QString path;
    CSkladovkaDoc doc;
    CSkladovkaView view{&doc};
};

// main() of a benchmark with widgets: Qt's offscreen platform unless another is set.
int Main(int argc, char** argv);

} // namespace BenchView
