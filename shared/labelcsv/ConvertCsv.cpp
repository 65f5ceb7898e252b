/*
 * Builds label templates from a CSV file for a design page and tells the user the outcome in
 * warning boxes. A shortcut action opens the dialog, an accepted dialog passes its file and folder
 * to the converter, and the converter's report goes straight to the display step. The page stays
 * the caller's throughout.
 */
#include "labelcsv/ConvertCsv.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

#include "labelcsv/CsvConvertDialog.h"
#include "labelcsv/LabelCsvConverter.h"
#include "model/DesignPage.h"
#include "platformui/MessageLayer.h"

namespace qv {
namespace {

// At most this many skipped lines are named one by one.
constexpr int kListedProblems = 20;

void show(QWidget* owner, const QString& text) {
    MessageLayer::messageBox(owner, text, QString::fromLatin1(kConvertCsvCaption),
                             MB_OK | MB_ICONWARNING);
}

}  // namespace

// Shows up to two boxes in turn: the skipped lines, then either the save error or the count. A
// file that cannot be opened ends it after one box.
void ShowCsvConversionReport(const CsvConversionReport& report, QWidget* owner) {
    if (report.outcome == CsvConversionReport::Outcome::CannotOpen) {
        show(owner, QStringLiteral("Datei kann nicht geöffnet werden!"));
        return;
    }
    if (!report.skipped.isEmpty()) {
        QStringList lines = report.skipped.mid(0, kListedProblems);
        // With 25 skipped lines, 20 are listed and the last line counts the other 5; exactly 20
        // get no such line.
        if (report.skipped.size() > kListedProblems)
            lines.append(QStringLiteral("... und %1 weitere Zeilen.")
                             .arg(report.skipped.size() - kListedProblems));
        show(owner, lines.join(u'\n'));
    }
    if (report.outcome == CsvConversionReport::Outcome::SaveFailed) {
        show(owner, QStringLiteral("Result : %1").arg(report.saveResult));
        return;
    }
    show(owner, QStringLiteral("Es wurden %1 Vorlagen erstellt").arg(report.count));
}

void ConvertCsvFile(CDesignPage& page, const QString& csvPath, const QString& outputFolder,
                    QWidget* owner) {
    // An empty folder ends the call silently, with no conversion and no report.
    if (outputFolder.isEmpty()) return;
    LabelCsvConverter converter(page);
    ShowCsvConversionReport(converter.convertFile(csvPath, outputFolder), owner);
}

void ConvertCsv(CDesignPage& page, QWidget* owner) {
    CsvConvertDialog dialog(owner);
    if (MessageLayer::runModal(dialog) != QDialog::Accepted) return;
    ConvertCsvFile(page, dialog.csvFile(), dialog.outputFolder(), owner);
}

QAction* InstallConvertCsvShortcut(QWidget* window, std::function<CDesignPage*()> page) {
    auto* action = new QAction(window);
    action->setObjectName(QStringLiteral("command%1").arg(kConvertCsvCommand));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_I));
    action->setShortcutContext(Qt::WindowShortcut);
    // The page is asked for at each trigger, so it may change or be absent between uses. With
    // window as context, the connection ends before the captured pointer can dangle.
    QObject::connect(action, &QAction::triggered, window, [window, page = std::move(page)] {
        if (CDesignPage* p = page ? page() : nullptr) ConvertCsv(*p, window);
    });
    // Being the action's parent does not activate the shortcut; the action must also be added to
    // the widget.
    window->addAction(action);
    return action;
}

}  // namespace qv
