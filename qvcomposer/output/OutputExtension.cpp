/*
 * Registers the output commands with the frame, gives them their actions and enabling conditions,
 * and puts their buttons on the bars of steps 5 and 6. The actions capture the frame, the document
 * and a holder that owns the print step, so these must live as long as the commands. A step
 * listener ties the print bar to step 6: it gets the page and the view's hooks on the way in and
 * gives them up on the way out.
 */
#include "OutputExtension.h"

#include <memory>

#include <QCoreApplication>
#include <QObject>
#include <QToolButton>

#include "AddressLabelsExtension.h"
#include "AppPaths.h"
#include "ComposerDocument.h"
#include "MailSender.h"
#include "OutputIcons.h"
#include "PictureExporter.h"
#include "PrintBar.h"
#include "PrintStep.h"
#include "commands/CommandIds.h"
#include "frame/MainFrame.h"
#include "frame/PromoTexts.h"
#include "frame/StepBar.h"
#include "view/DesignView.h"

namespace {

// The printer tips are kept as source texts because they are used twice: in the command specs and
// again by ShowPrinterState, which puts them back when a printer is there.
const char* const kCalibratePrinterTip = QT_TRANSLATE_NOOP("Commands", "Calibrate Printer");
const char* const kAdjustPrinterTip = QT_TRANSLATE_NOOP("Commands", "adjust your printer");
const char* const kStartPrintingTip =
    QT_TRANSLATE_NOOP("Commands", "Click here to print your layout.");

// The context must be the one in the QT_TRANSLATE_NOOP marks; under another one the lookup finds
// nothing and returns the source text.
QString CommandTip(const char* source) {
    return QCoreApplication::translate("Commands", source);
}

// Keeps the print step's commands for the frame's lifetime.
class PrintStepHolder : public QObject {
public:
    // As a child of `parent` the holder is deleted by Qt together with it, and the print step goes
    // with the holder. The command actions can therefore keep a plain pointer to the holder.
    PrintStepHolder(std::unique_ptr<CPrintStep> step, QObject* parent)
        : QObject(parent), m_step(std::move(step)) {}
    CPrintStep& Step() { return *m_step; }

private:
    std::unique_ptr<CPrintStep> m_step;
};

// The hooks hold the view by reference, so it must outlive them; CPrintBar drops them in Leave.
// setMirror redraws by itself, while setEditEnabled does not and relies on the refresh the bar
// calls afterwards.
PrintViewHooks ViewHooks(CDesignView& view) {
    PrintViewHooks hooks;
    hooks.refresh = [&view] { view.Refresh(true); };
    hooks.setMirror = [&view](bool on) {
        view.SetMirror(on);
        view.Refresh(true);
    };
    hooks.setEditEnabled = [&view](bool on) { view.SetEditEnabled(on); };
    return hooks;
}

// Step 6 tells whether a printer can be reached: in its help text and in the
// tooltips of the print buttons.
void ShowPrinterState(CMainFrame& frame, bool printer) {
    // Both states are written each time, so a printer that turns up between two visits to step 6
    // brings the normal tips back. Start printing stays enabled without a printer and its tip
    // announces the PDF instead; the other two are disabled then, and their tips give the reason.
    frame.GetCommand(cmd::ID_START_PRINTING)
        ->setToolTip(printer
                         ? CommandTip(kStartPrintingTip)
                         : CommandTip(QT_TRANSLATE_NOOP("Commands",
                                                        "No printer can be reached: click here to "
                                                        "save your layout as a PDF file.")));
    frame.GetCommand(cmd::ID_ADJUST_PRINTER)
        ->setToolTip(printer ? CommandTip(kAdjustPrinterTip)
                             : CommandTip(QT_TRANSLATE_NOOP(
                                   "Commands",
                                   "No printer can be reached: there is no printer to adjust.")));
    frame.GetCommand(cmd::ID_CALIBRATE_PRINTER)
        ->setToolTip(printer
                         ? CommandTip(kCalibratePrinterTip)
                         : CommandTip(QT_TRANSLATE_NOOP("Commands",
                                                        "No printer can be reached: there is no "
                                                        "printer to calibrate.")));
    // With a printer nothing is written, and the promotion text already shown stays.
    if (!printer) frame.ShowPromoText(kPromoPrintWithoutPrinter);
}

}  // namespace

void InstallOutput(CMainFrame& frame) {
    // Document and view are fetched once and captured by the actions and the step listener below,
    // so later calls work on these same objects.
    CComposerDocument& document = frame.GetDocument();
    CDesignView* view = frame.GetDesignView();

    // The commands' actions: texts, tooltips and pictures.
    const CommandSpec specs[] = {
        {cmd::ID_SAVE_AS_IMAGE,
         QStringLiteral(QT_TRANSLATE_NOOP("Commands", "save as\nimage")),
         QStringLiteral(QT_TRANSLATE_NOOP("Commands", "save your design as a picture file")),
         {},
         COutputIcons::SaveAsImage()},
        {cmd::ID_SAVE_AS_PDF,
         QStringLiteral(QT_TRANSLATE_NOOP("Commands", "save as\nPDF")),
         QStringLiteral(
             QT_TRANSLATE_NOOP("Commands", "save your design as a PDF file (text stays text)")),
         {},
         COutputIcons::SaveAsImage()},
        {cmd::ID_SEND_MAIL,
         QStringLiteral(QT_TRANSLATE_NOOP("Commands", "send design\nby e-mail")),
         QStringLiteral(QT_TRANSLATE_NOOP("Commands", "send your design as a picture by e-mail")),
         {},
         COutputIcons::SendMail()},
        {cmd::ID_CALIBRATE_PRINTER,
         QStringLiteral(QT_TRANSLATE_NOOP("Commands", "Calibrate\nPrinter")),
         QString::fromUtf8(kCalibratePrinterTip),
         {},
         COutputIcons::CalibratePrinter()},
        {cmd::ID_ADJUST_PRINTER,
         QStringLiteral(QT_TRANSLATE_NOOP("Commands", "adjust\nprinter")),
         QString::fromUtf8(kAdjustPrinterTip),
         {},
         COutputIcons::AdjustPrinter()},
        {cmd::ID_START_PRINTING, QStringLiteral(QT_TRANSLATE_NOOP("Commands", "start\nprinting")),
         QString::fromUtf8(kStartPrintingTip), QKeySequence(QKeySequence::Print),
         COutputIcons::StartPrinting()},
    };
    // Only start printing brings a shortcut, the platform's standard Print key; the other specs
    // leave that field empty.
    for (const CommandSpec& spec : specs) frame.AddCommand(spec);

    // Step 5: the picture and the e-mail.
    document.Commands().Add(
        cmd::ID_SAVE_AS_IMAGE,
        [&frame, &document] {
            // The exporter draws the output rectangle as it finds it on the page, so it is set
            // anew before each export. The e-mail action leaves this to CMailSender::Send.
            document.Model().SetOutputRectFromPrinter();
            CPictureExporter::SaveAsImage(document.Page(), CAppPaths::ProgramDir(), &frame);
        },
        [&frame] { return frame.GetStep() >= 3; });
    document.Commands().Add(
        cmd::ID_SAVE_AS_PDF,
        [&frame, &document] {
            document.Model().SetOutputRectFromPrinter();
            CPictureExporter::SaveAsPdf(document.Page(), CAppPaths::ProgramDir(), &frame);
        },
        [&frame] { return frame.GetStep() >= 3; });
    frame.Commands().Add(
        cmd::ID_SEND_MAIL,
        [&frame, &document] {
            CMailSender::Send(document.Model(), CAppPaths::ProgramDir(),
                              CAppPaths::TempPictureFile(), &frame);
        },
        [&frame] { return frame.GetStep() >= 3; });
    // Without a step-5 bar only the buttons are left out; the commands above are registered all
    // the same.
    if (CStepBar* bar = frame.GetStepBar(5)) {
        bar->AddCommandButton(cmd::ID_SAVE_AS_IMAGE);
        bar->AddCommandButton(cmd::ID_SAVE_AS_PDF);
        bar->AddCommandButton(cmd::ID_SEND_MAIL);
    }

    // Step 6: the print bar.
    auto* printBar = new CPrintBar;
    if (CStepBar* bar = frame.GetStepBar(6)) {
        bar->AddWidget(printBar);
        // Small pictures above the texts: this bar also holds the print fields.
        for (int id : {cmd::ID_CALIBRATE_PRINTER, cmd::ID_ADJUST_PRINTER, cmd::ID_START_PRINTING}) {
            QToolButton* button = bar->AddCommandButton(id);
            button->setIconSize(QSize(20, 20));
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        }
    }
    CPrintStep::Hooks hooks;
    // The print step takes the print bar by reference, so the bar has to exist first, and the
    // address labels need the finished step.
    auto* holder = new PrintStepHolder(
        std::make_unique<CPrintStep>(document.Model(), *printBar, &frame, hooks), &frame);
    InstallAddressLabels(frame, holder->Step());
    auto inStep6 = [&frame] { return frame.GetStep() == 6; };
    // The printer's own commands need a printer.
    auto withPrinter = [&frame, holder] {
        // The step is tested first, so the printer is looked for only while step 6 is shown. The
        // answer is asked for again at each evaluation and is not stored.
        return frame.GetStep() == 6 && holder->Step().HasPrinter();
    };
    // Start printing needs only step 6, not a printer, because its tip offers a PDF file when none
    // can be reached.
    frame.Commands().Add(
        cmd::ID_START_PRINTING, [holder] { holder->Step().StartPrinting(); }, inStep6);
    frame.Commands().Add(
        cmd::ID_ADJUST_PRINTER, [holder] { holder->Step().AdjustPrinter(); }, withPrinter);
    frame.Commands().Add(
        cmd::ID_CALIBRATE_PRINTER, [holder] { holder->Step().CalibratePrinter(); }, withPrinter);

    frame.AddStepListener([&frame, printBar, view, holder, &document](int oldStep, int newStep) {
        // Only crossing the border of step 6 counts: 5 to 6 enters, 6 to 5 leaves, while 6 to 6 or
        // 2 to 3 does nothing. Enter and Leave therefore take turns.
        if (newStep == 6 && oldStep != 6) {
            // The page is asked for at each entry, not once at installation; the bar keeps its
            // address until Leave.
            printBar->Enter(document.Page(), ViewHooks(*view));
            ShowPrinterState(frame, holder->Step().HasPrinter());
        } else if (oldStep == 6 && newStep != 6) {
            printBar->Leave();
        }
    });
}
