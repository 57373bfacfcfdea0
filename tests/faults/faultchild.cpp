// The child process of the fault tests: opens a database file in the document with the view on
// it, as the window does, and runs one command through the program's own handler, answering its
// dialogs and questions. It says on standard output when the command starts ("ready"), each
// message the command showed and whether it failed, and "done" at the end. With a file-size
// limit the command runs under it (SIGXFSZ ignored, so a write past it fails as on a full disk);
// --retry then runs it once more without the limit, as a user tries again after freeing space.
//
//   skladovka_faultchild COMMAND FILE [--target FILE] [--file-size-limit BYTES [--retry]]
#include <csignal>
#include <cstdio>
#include <functional>
#include <map>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLocale>
#include <QPrinter>
#include <QStringList>
#include <sys/resource.h>

#include "common/uitest.h"
#include "res/resource.h"
#include "sheet/numericlocale.h"
#include "ui/dialogs/dialogdatum.h"
#include "store/skladovkadoc.h"
#include "ui/cdialog.h"
#include "ui/commandtable.h"
#include "ui/dialogs/dialogdatum.h"
#include "ui/sclistctrl.h"
#include "ui/view/skladovkaview.h"

namespace {

struct CContext
{
    CSkladovkaDoc& doc;
    CSkladovkaView& view;
    QString strTarget;
};

// A command: what it does before the timed part (marking a row), its dialog answer and the run.
struct CCommand
{
    std::function<void(CContext&)> prepare;
    std::function<void(CDialog*)> answer;
    std::function<void(CContext&)> run;
};

// The target of the chart commands, which answer the overview's file dialog.
QString& ChartTarget()
{
    static QString strTarget;
    return strTarget;
}

void SaveChart(CDialog* pDlg, int nButton)
{
    UiTest::SetNextFileAnswer(ChartTarget());
    UiTest::Press(pDlg, nButton);
    UiTest::Press(pDlg, IDC_OK);
}

// The report or the count sheet printed to a PDF file, as the print dialog's "print to a file".
void PrintToFile(CContext& c, bool bCountSheet)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(c.strTarget);
    if (bCountSheet)
        c.view.PrintCountSheetTo(&printer);
    else
        c.view.PrintTo(&printer);
}

const std::map<QString, CCommand>& Commands()
{
    static const std::map<QString, CCommand> commands = {
        {QStringLiteral("new-stocktaking"),
         {nullptr,
          [](CDialog* pDlg) {
              UiTest::SetEditText(pDlg, IDC_DATUM_NOVA,
                                  DateEditText(QDateTime(QDate(2027, 1, 5), QTime(0, 0))));
              UiTest::PressOk(pDlg);
          },
          [](CContext& c) { c.view.OnNewStocktaking(); }}},
        {QStringLiteral("delete-stocktaking"),
         {nullptr, nullptr, [](CContext& c) { c.view.OnDeleteStocktaking(); }}},
        {QStringLiteral("currency"),
         {nullptr,
          [](CDialog* pDlg) {
              if (auto* pCombo = pDlg->Item<QComboBox>(IDC_MENA_COMBO))
                  pCombo->setCurrentIndex(pCombo->findText(QStringLiteral("EUR")));
              UiTest::PressOk(pDlg);
          },
          [](CContext& c) { c.view.OnCurrency(); }}},
        {QStringLiteral("recalculate"),
         {nullptr, nullptr, [](CContext& c) { c.view.OnRecalculate(); }}},
        // After the first row: every other row of the sheet moves up by one key.
        {QStringLiteral("add-goods"),
         {[](CContext& c) { c.view.MarkItem(0); },
          [](CDialog* pDlg) {
              UiTest::SetEditText(pDlg, IDC_NAZOV, QStringLiteral("Nový tovar"));
              UiTest::SetEditText(pDlg, IDC_CENA, QStringLiteral("2,50"));
              UiTest::PressOk(pDlg);
          },
          [](CContext& c) { c.view.OnAddItem(); }}},
        {QStringLiteral("save-as"),
         {nullptr, nullptr, [](CContext& c) { c.doc.SetPathName(c.strTarget, true); }}},
        // A backup into the folder beside the file, both of its steps.
        {QStringLiteral("backup"),
         {nullptr, nullptr,
          [](CContext& c) {
              if (c.doc.BackupBefore(QStringLiteral("Skúška")))
                  c.doc.CompleteBackup();
          }}},
        // The file replaced with the target file's content, the file itself backed up first.
        {QStringLiteral("restore"),
         {nullptr, nullptr, [](CContext& c) { c.doc.RestoreBackup(c.strTarget); }}},
        // 2,000 goods from a price list, added after the last row.
        {QStringLiteral("import-goods"),
         {[](CContext& c) {
              const QString strCsv = c.doc.m_strFilePath + QStringLiteral(".csv");
              QFile file(strCsv);
              if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                  QByteArray text = "Názov;EAN;Cena\r\n";
                  for (int i = 1; i <= 2000; ++i)
                      text += "Dovoz č. " + QByteArray::number(i) + ";;" +
                              QByteArray::number(i % 40) + ",50\r\n";
                  file.write(text);
              }
          },
          nullptr,
          [](CContext& c) {
              // The file dialog's answer, again for each run.
              UiTest::SetNextFileAnswer(c.doc.m_strFilePath + QStringLiteral(".csv"));
              c.view.OnImportGoods();
          }}},
        // The files the window writes, each to the target.
        {QStringLiteral("export-csv"),
         {nullptr, nullptr,
          [](CContext& c) {
              UiTest::SetNextFileAnswer(c.strTarget);
              c.view.OnFileExport();
          }}},
        {QStringLiteral("export-xlsx"),
         {nullptr, nullptr,
          [](CContext& c) {
              UiTest::SetNextFileAnswer(c.strTarget);
              c.view.OnFileExport();
          }}},
        {QStringLiteral("print-pdf"),
         {nullptr, nullptr, [](CContext& c) { PrintToFile(c, false); }}},
        {QStringLiteral("count-sheet"),
         {nullptr, nullptr, [](CContext& c) { PrintToFile(c, true); }}},
        {QStringLiteral("chart-png"),
         {nullptr, [](CDialog* pDlg) { SaveChart(pDlg, IDC_OVERVIEW_PNG); },
          [](CContext& c) { c.view.OnViewOverview(); }}},
        {QStringLiteral("chart-pdf"),
         {nullptr, [](CDialog* pDlg) { SaveChart(pDlg, IDC_OVERVIEW_PDF); },
          [](CContext& c) { c.view.OnViewOverview(); }}},
        // The commands that store one record, on the first row.
        {QStringLiteral("quantities"),
         {[](CContext& c) { c.view.MarkItem(0); },
          [](CDialog* pDlg) {
              UiTest::SetEditText(pDlg, IDC_KONIEC, QStringLiteral("7"));
              UiTest::PressOk(pDlg);
          },
          [](CContext& c) { c.view.OnQuantities(); }}},
        {QStringLiteral("edit-goods"),
         {[](CContext& c) { c.view.MarkItem(0); },
          [](CDialog* pDlg) {
              UiTest::SetEditText(pDlg, IDC_NAZOV, QStringLiteral("Premenovaný tovar"));
              UiTest::PressOk(pDlg);
          },
          [](CContext& c) { c.view.OnEditItem(); }}},
        {QStringLiteral("delete-goods"),
         {[](CContext& c) { c.view.MarkItem(0); }, nullptr,
          [](CContext& c) { c.view.OnDeleteItem(); }}},
        {QStringLiteral("edit-date"),
         {nullptr,
          [](CDialog* pDlg) {
              UiTest::SetEditText(pDlg, IDC_DATUM_EDIT,
                                  DateEditText(QDateTime(QDate(2026, 12, 16), QTime(0, 0))));
              UiTest::PressOk(pDlg);
          },
          [](CContext& c) { c.view.OnEditDate(); }}},
        {QStringLiteral("shop-name"),
         {nullptr,
          [](CDialog* pDlg) {
              UiTest::SetEditText(pDlg, IDC_OBCHOD, QStringLiteral("Bar U Kohúta"));
              UiTest::PressOk(pDlg);
          },
          [](CContext& c) { c.view.OnShopInfo(); }}},
    };
    return commands;
}

void Say(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Runs the command as the command table does: an error of the record store is shown. "failed"
// when the error reached the command table; a dialog's button shows its own error and ends.
void Run(const CCommand& command, CContext& context, UiTest::CMessageRecorder& recorder)
{
    recorder.Clear();
    const bool bDone = RunCommand([&] { command.run(context); });
    for (const UiTest::CMessageRecorder::Message& message : recorder.Messages()) {
        // The question of a command (Yes, delete) is no message of its outcome.
        const QByteArray kind = (message.nType & 0xf) == MB_YESNO ? "question " : "message ";
        Say(kind + message.strText.toUtf8().replace('\\', "\\\\").replace('\n', "\\n"));
    }
    Say(bDone ? "finished" : "failed");
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetCNumericLocale();
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    QStringList args = QCoreApplication::arguments().mid(1);
    QString strTarget;
    qint64 nLimit = -1;
    const bool bRetry = args.removeAll(QStringLiteral("--retry")) > 0;
    for (int i = 0; i + 1 < args.size();) {
        if (args.at(i) == QLatin1String("--target")) {
            strTarget = args.at(i + 1);
            args.remove(i, 2);
        } else if (args.at(i) == QLatin1String("--file-size-limit")) {
            nLimit = args.at(i + 1).toLongLong();
            args.remove(i, 2);
        } else {
            ++i;
        }
    }
    const auto it = args.size() == 2 ? Commands().find(args.at(0)) : Commands().end();
    if (it == Commands().end()) {
        std::fprintf(stderr, "usage: skladovka_faultchild COMMAND FILE [--target FILE] "
                             "[--file-size-limit BYTES [--retry]]\n");
        return 64;
    }
    const CCommand& command = it->second;

    // Yes to every question: the command is meant to run.
    UiTest::CMessageRecorder recorder(IDYES);
    UiTest::CModalHook modal(command.answer ? command.answer : UiTest::PressOk);
    CSkladovkaDoc doc;
    if (!doc.OnOpenDocument(args.at(1))) {
        Say("not opened");
        return 2;
    }
    doc.SetPathName(args.at(1), false);
    CSkladovkaView view(&doc);
    view.OnInitialUpdate();
    CContext context{doc, view, strTarget};
    ChartTarget() = strTarget;
    if (command.prepare)
        command.prepare(context);

    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    if (nLimit >= 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = unlimited;
        limit.rlim_cur = rlim_t(nLimit);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    Say("ready");
    Run(command, context, recorder);
    if (bRetry) {
        setrlimit(RLIMIT_FSIZE, &unlimited);
        Run(command, context, recorder);
    }
    Say("done");
    return 0;
}
