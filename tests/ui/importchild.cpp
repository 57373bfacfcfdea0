// A child process of the locale test: starts as the program does (the application object, the
// C library's numbers in the C locale, the application's set-up), opens a database file in the
// document with the view on it, as the window does, and imports a CSV file through the view's
// own command, OK on its preview. Each message the command showed goes to standard output.
//
//   skladovka_importchild goods|till CSV FILE
#include <cstdio>
#include <QApplication>
#include <QStringList>

#include "common/uitest.h"
#include "sheet/numericlocale.h"
#include "store/skladovkadoc.h"
#include "ui/commandtable.h"
#include "ui/skladovkaapp.h"
#include "ui/view/skladovkaview.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetCNumericLocale();
    CSkladovkaApp::SetUpApplication();
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() != 3 ||
        (args.at(0) != QLatin1String("goods") && args.at(0) != QLatin1String("till"))) {
        std::fputs("usage: skladovka_importchild goods|till CSV FILE\n", stderr);
        return 64;
    }

    UiTest::CMessageRecorder recorder;
    UiTest::CModalHook modal(UiTest::PressOk);
    CSkladovkaDoc doc;
    if (!doc.OnOpenDocument(args.at(2))) {
        std::fputs("not opened\n", stderr);
        return 2;
    }
    doc.SetPathName(args.at(2), false);
    CSkladovkaView view(&doc);
    view.OnInitialUpdate();
    UiTest::SetNextFileAnswer(args.at(1));
    const bool bDone = RunCommand([&] {
        if (args.at(0) == QLatin1String("goods"))
            view.OnImportGoods();
        else
            view.OnImportTill();
    });
    for (const QString& strText : recorder.Texts())
        std::printf("message %s\n", strText.toUtf8().constData());
    return bDone && modal.Count() == 1 ? 0 : 1;
}
