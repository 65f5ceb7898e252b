#pragma once

#include <functional>

#include <QString>

class QAction;
class QWidget;

namespace qv {

class CDesignPage;
struct CsvConversionReport;

// The design page's developer tool that makes label templates from a
// label-product list (command 32772, Ctrl+Alt+Shift+I on the main window).
//
// ConvertCsv shows dialog 262; on "Start conversion" with an output folder it
// converts the list on `page` and reports through message boxes owned by
// `owner`: "Datei kann nicht geöffnet werden!" when the list cannot be opened,
// the lines that gave no template, "Result : <code>" when a template cannot be
// saved (the run stops there), else "Es wurden <n> Vorlagen erstellt". The
// page is left empty once a template was made; the document's modified flag is
// not touched.
void ConvertCsv(CDesignPage& page, QWidget* owner);

// The same without the dialog. Nothing happens when `outputFolder` is empty.
void ConvertCsvFile(CDesignPage& page, const QString& csvPath, const QString& outputFolder,
                    QWidget* owner);

// The message boxes of one finished run.
void ShowCsvConversionReport(const CsvConversionReport& report, QWidget* owner);

// Caption of the tool's message boxes: the program's name.
inline constexpr const char* kConvertCsvCaption = "qvcomposer";
inline constexpr int kConvertCsvCommand = 32772;

// Adds the command's action, Ctrl+Alt+Shift+I, to `window` (object name
// "command32772", shortcut active while the window is). `page` gives the page
// to work on when the command runs; the action belongs to the window.
QAction* InstallConvertCsvShortcut(QWidget* window, std::function<CDesignPage*()> page);

}  // namespace qv
