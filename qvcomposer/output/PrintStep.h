#pragma once

#include <functional>

#include <QString>

class QWidget;
class CPrintBar;

namespace qv {
class CQvcomposerDoc;
class PrintTarget;
struct PrintResult;
}  // namespace qv

// The commands of the print step: start printing (4205), adjust printer
// (47344) and calibrate printer (3217). Printing renders the printable area
// through the print composition of the model library and hands it to the
// printing engine with its calibration; without a printer the user is told
// (9135 once, then 9113) and may write the job into a PDF file instead.
class CPrintStep {
public:
    // What the step asks of the program around it (nothing yet: a print
    // leaves the page and its view as they were).
    struct Hooks {};

    CPrintStep(qv::CQvcomposerDoc& document, CPrintBar& bar, QWidget* window, Hooks hooks);

    // True when the job was handed over (to the printer or into a PDF file).
    bool StartPrinting();
    void AdjustPrinter();
    void CalibratePrinter();
    // Writes the job into a PDF file the user chooses; false on Cancel or failure.
    bool PrintToPdf();

    static constexpr const char* kPdfDialogName = "qvcomposer-printpdf";

private:
    bool Print(qv::PrintTarget& target);
    bool Report(const qv::PrintResult& result, bool toPrinter);

    qv::CQvcomposerDoc& m_doc;
    CPrintBar& m_bar;
    QWidget* m_pWindow;
    Hooks m_hooks;
};
