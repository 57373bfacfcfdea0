// The child process of the fault tests: opens a database file in the document with the view on
// it, as the window does, and runs one command through the program's own handler, answering its
// dialogs and questions. It says on standard output when the command starts ("ready"), each
// message the command showed and whether it failed, and "done" at the end. With a file-size
// limit the command runs under it (SIGXFSZ ignored, so a write past it fails as on a full disk);
// --retry then runs it once more without the limit, as a user tries again after freeing space.
//
// COMMAND is the id of a writing command of the command table, or the name of another trial.
//
//   skladovka_faultchild COMMAND FILE [--target FILE] [--file-size-limit BYTES [--retry]]
#include <csignal>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLocale>
#include <QPrinter>
#include <QStringList>
#include <QTreeWidget>
#include <sys/resource.h>

#include "common/uitest.h"
#include "faults/faultfiles.h"
#include "import/invoicefile.h"
#include "res/resource.h"
#include "sheet/numericlocale.h"
#include "sheet/sheetmodel.h"
#include "store/sheetstore.h"
#include "store/skladovkadoc.h"
#include "ui/cdialog.h"
#include "ui/commandtable.h"
#include "ui/dialogs/dialogdatum.h"
#include "ui/dialogs/dialoginvoice.h"
#include "ui/sclistctrl.h"
#include "ui/view/skladovkaview.h"

namespace {

struct CContext
{
    CSkladovkaDoc& doc;
    CSkladovkaView& view;
    QString strTarget;
};

// A command: what it does before the timed part (marking a row), its dialog answer and the run
// (of a table command: what comes before its handler, again for each run).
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

// The file of a command's input beside the file it runs on.
QString InputFile(CContext& c)
{
    return c.doc.m_strFilePath + QStringLiteral(".csv");
}

void WriteInput(CContext& c, const QByteArray& text)
{
    QFile file(InputFile(c));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text);
}

// What a writing command of the table needs beyond its handler, by command id: a run without
// one presses OK in its dialogs and Yes to its questions.
const std::map<int, CCommand>& Hooks()
{
    static const std::map<int, CCommand> hooks = {
        {IDC_NEW_STOCKTAKING,
         {nullptr,
          [](CDialog* pDlg) {
              UiTest::SetEditText(pDlg, IDC_DATUM_NOVA,
                                  DateEditText(QDateTime(QDate(2027, 1, 5), QTime(0, 0))));
              UiTest::PressOk(pDlg);
          },
          nullptr}},
        {ID_CURRENCY,
         {nullptr,
          [](CDialog* pDlg) {
              if (auto* pCombo = pDlg->Item<QComboBox>(IDC_MENA_COMBO))
                  pCombo->setCurrentIndex(pCombo->findText(QStringLiteral("EUR")));
              UiTest::PressOk(pDlg);
          },
          nullptr}},
        // After the first row: every other row of the sheet moves up by one key.
        {ID_ADD_ITEM,
         {[](CContext& c) { c.view.MarkItem(0); },
          [](CDialog* pDlg) {
              UiTest::SetEditText(pDlg, IDC_NAZOV, QStringLiteral("Nový tovar"));
              UiTest::SetEditText(pDlg, IDC_CENA, QStringLiteral("2,50"));
              UiTest::PressOk(pDlg);
          },
          nullptr}},
        // 2,000 goods from a price list, added after the last row; the file dialog's answer
        // again for each run.
        {ID_IMPORT_GOODS,
         {[](CContext& c) {
              QByteArray text = "Názov;EAN;Cena\r\n";
              for (int i = 1; i <= 2000; ++i)
                  text += "Dovoz č. " + QByteArray::number(i) + ";;" + QByteArray::number(i % 40) +
                          ",50\r\n";
              WriteInput(c, text);
          },
          nullptr, [](CContext& c) { UiTest::SetNextFileAnswer(InputFile(c)); }}},
        // The till's sales of every row of the sheet.
        {ID_IMPORT_TILL,
         {[](CContext& c) {
              QByteArray text = "Názov;Množstvo\r\n";
              for (int i = 1; i <= 20000; ++i)
                  text += "Tovar č. " + QByteArray::number(i) + ";" +
                          QByteArray::number(i % 5 + 1) + "\r\n";
              WriteInput(c, text);
          },
          nullptr, [](CContext& c) { UiTest::SetNextFileAnswer(InputFile(c)); }}},
        // A supplier's invoice of 100 lines in the sheet's currency (the sheet's codes are not
        // GTINs), each given in the preview to a row of the sheet, as the user gives them.
        {ID_IMPORT_INVOICE,
         {[](CContext& c) {
              QByteArray xml =
                  "<Invoice xmlns=\"" SKLADOVKA_UBL_XSD "Invoice-2\" "
                  "xmlns:cac=\"" SKLADOVKA_UBL_XSD "CommonAggregateComponents-2\" "
                  "xmlns:cbc=\"" SKLADOVKA_UBL_XSD "CommonBasicComponents-"
                  "2\">"
                  "<cbc:ID>F-1</cbc:ID><cbc:DocumentCurrencyCode>SKK</cbc:DocumentCurrencyCode>";
              for (int i = 1; i <= 100; ++i)
                  xml += "<cac:InvoiceLine><cbc:ID>" + QByteArray::number(i) +
                         "</cbc:ID><cbc:InvoicedQuantity unitCode=\"C62\">" +
                         QByteArray::number(i % 5 + 1) +
                         "</cbc:InvoicedQuantity><cac:Item><cbc:Name>Dodávka " +
                         QByteArray::number(i) +
                         "</cbc:Name></cac:Item><cac:Price><cbc:PriceAmount>1.20"
                         "</cbc:PriceAmount></cac:Price></cac:InvoiceLine>";
              WriteInput(c, xml + "</Invoice>");
          },
          [](CDialog* pDlg) {
              if (auto* pPreview = qobject_cast<CDialogInvoicePreview*>(pDlg)) {
                  // The goods list: three choices, then the rows by their Id.
                  for (int nLine = 1; nLine <= 100; ++nLine)
                      pPreview->Choose(nLine, {CInvoiceReceipt::CChoice::Kind::Row,
                                               pPreview->m_comboGoods->itemData(2 + nLine).toInt(),
                                               EMPTY_FIGURE});
              }
              UiTest::PressOk(pDlg);
          },
          [](CContext& c) { UiTest::SetNextFileAnswer(InputFile(c)); }}},
        // The commands that store one record, on the first row.
        {ID_QUANTITIES,
         {[](CContext& c) { c.view.MarkItem(0); },
          [](CDialog* pDlg) {
              UiTest::SetEditText(pDlg, IDC_KONIEC, QStringLiteral("7"));
              UiTest::PressOk(pDlg);
          },
          nullptr}},
        {ID_EDIT_ITEM,
         {[](CContext& c) { c.view.MarkItem(0); },
          [](CDialog* pDlg) {
              UiTest::SetEditText(pDlg, IDC_NAZOV, QStringLiteral("Premenovaný tovar"));
              UiTest::PressOk(pDlg);
          },
          nullptr}},
        {ID_DELETE_ITEM, {[](CContext& c) { c.view.MarkItem(0); }, nullptr, nullptr}},
        {IDC_EDIT_DATE,
         {nullptr,
          [](CDialog* pDlg) {
              UiTest::SetEditText(pDlg, IDC_DATUM_EDIT,
                                  DateEditText(QDateTime(QDate(2026, 12, 16), QTime(0, 0))));
              UiTest::PressOk(pDlg);
          },
          nullptr}},
        // The file re-keyed with a password of its own, typed twice.
        {ID_FILE_PASSWORD,
         {nullptr,
          [](CDialog* pDlg) {
              for (int nID : {IDC_PASSWORD_NEW, IDC_PASSWORD_REPEAT})
                  UiTest::SetEditText(pDlg, nID, QString::fromLatin1(FaultFiles::kTrialPassword));
              UiTest::PressOk(pDlg);
          },
          nullptr}},
        // The phones' window: a count of the file deleted from its list.
        {ID_PHONE_COUNTING,
         {nullptr,
          [](CDialog* pDlg) {
              if (auto* pCounts =
                      pDlg->findChild<QTreeWidget*>(QStringLiteral("ctl%1").arg(IDC_PHONE_COUNTS));
                  pCounts && pCounts->topLevelItemCount() > 0) {
                  pCounts->setCurrentItem(pCounts->topLevelItem(0)->child(0));
                  UiTest::Press(pDlg, IDC_PHONE_DELETE_COUNT);
              }
              UiTest::PressOk(pDlg);
          },
          nullptr}},
        {ID_SHOP_INFO,
         {nullptr,
          [](CDialog* pDlg) {
              UiTest::SetEditText(pDlg, IDC_OBCHOD, QStringLiteral("Bar U Kohúta"));
              UiTest::PressOk(pDlg);
          },
          nullptr}},
        {ID_PLACE_NORMS,
         {nullptr,
          [](CDialog* pDlg) {
              pDlg->Item<QComboBox>(IDC_NORMA_MIESTO)->setEditText(QStringLiteral("Pivnica"));
              UiTest::SetEditText(pDlg, IDC_NORMA_PERCENT, QStringLiteral("2"));
              UiTest::PressOk(pDlg);
          },
          nullptr}},
        // Closing at a fixed time, so that every run stores the same.
        {ID_CLOSE_STOCKTAKING,
         {[](CContext& c) { c.view.m_fixedNow = QDateTime(QDate(2026, 12, 16), QTime(9, 0)); },
          nullptr, nullptr}},
        // Reopening with a reason; the trials' file has no closed stocktaking, so it finds
        // nothing to open and writes nothing.
        {ID_REOPEN_STOCKTAKING,
         {nullptr,
          [](CDialog* pDlg) {
              UiTest::SetEditText(pDlg, IDC_DOVOD, QStringLiteral("Oprava príjmu"));
              UiTest::PressOk(pDlg);
          },
          nullptr}},
    };
    return hooks;
}

// A writing command of the table by its id: its hooks, then its handler as the table runs it.
// Counting with the scanner stores a scan of the first row; Undo takes the second of two back.
std::optional<CCommand> TableCommand(const QString& strId)
{
    bool bOk = false;
    const int nID = strId.toInt(&bOk);
    const CCommandEntry* pEntry = bOk ? FindCommand(nID) : nullptr;
    if (!pEntry || !pEntry->Writes() || pEntry->target != CommandTarget::View)
        return std::nullopt;
    const auto it = Hooks().find(nID);
    CCommand command = it != Hooks().end() ? it->second : CCommand{};
    const std::function<void(CContext&)> before = command.run;
    command.run = [pEntry, nID, before](CContext& c) {
        if (before)
            before(c);
        if (nID == ID_EDIT_UNDO) {
            // Two scans of the first row, the second taken back: the file ends one up.
            if (!c.view.m_bScanCounting)
                c.view.OnScanCounting();
            for (int i = 0; i < 2 && c.view.m_pSheet->RowCount() > 0; ++i)
                c.view.OnScan(c.view.m_pSheet->Row(0).strEan);
            pEntry->pHandler(CCommandContext{nullptr, &c.doc, nullptr, &c.view}, nID);
            return;
        }
        if (nID != ID_SCAN_COUNTING) {
            pEntry->pHandler(CCommandContext{nullptr, &c.doc, nullptr, &c.view}, nID);
            return;
        }
        // Switched on once; the run tried again scans again.
        if (!c.view.m_bScanCounting)
            pEntry->pHandler(CCommandContext{nullptr, &c.doc, nullptr, &c.view}, nID);
        if (c.view.m_pSheet->RowCount() > 0)
            c.view.OnScan(c.view.m_pSheet->Row(0).strEan);
    };
    return command;
}

// The other trials: files written, backups, restoring, by name.
const std::map<QString, CCommand>& Commands()
{
    static const std::map<QString, CCommand> commands = {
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
    // The backups that run in the background after the command end before its run does.
    context.doc.FinishBackups();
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
    std::optional<CCommand> found;
    if (args.size() == 2) {
        const auto it = Commands().find(args.at(0));
        found =
            it != Commands().end() ? std::optional<CCommand>(it->second) : TableCommand(args.at(0));
    }
    if (!found) {
        std::fprintf(stderr, "usage: skladovka_faultchild COMMAND FILE [--target FILE] "
                             "[--file-size-limit BYTES [--retry]]\n");
        return 64;
    }
    const CCommand& command = *found;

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
    // What the window would say of a backup that could not be written.
    QObject::connect(&doc, &CSkladovkaDoc::backupFailed, [](const QString& strReason) {
        Say("backup-failed " + strReason.toUtf8().replace('\n', "\\n"));
    });
    // The day's backup, which the window begins once it shows the file, is done before the
    // command, as when a user starts one.
    doc.FinishBackups();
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
