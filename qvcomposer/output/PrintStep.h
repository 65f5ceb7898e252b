#pragma once

#include <functional>
#include <optional>

#include <QString>

class QWidget;
class CPrintBar;

namespace qv {
class CQvcomposerDoc;
class PrintTarget;
struct PrintRequest;
struct PrintResult;
}  // namespace qv

// The commands of the print step: start printing (4205), adjust printer
// (47344) and calibrate printer (3217). Printing renders the printable area
// through the print composition of the model library and hands it to the
// printing engine with its calibration; without a printer "start printing"
// writes the job into a PDF file the user chooses, and the printer's own
// commands are disabled (a command that reaches a missing printer all the
// same says 9113 in a warning box).
class CPrintStep {
public:
    // What the step asks of the program around it (nothing yet: a print
    // leaves the page and its view as they were).
    struct Hooks {};

    CPrintStep(qv::CQvcomposerDoc& document, CPrintBar& bar, QWidget* window, Hooks hooks);

    // True when the job was handed over (to the printer or into a PDF file).
    bool StartPrinting();
    // Whether a printer can be reached (asks nobody).
    bool HasPrinter() const;
    void AdjustPrinter();
    void CalibratePrinter();
    // Writes the job into a PDF file the user chooses; false on Cancel or failure.
    bool PrintToPdf();

    // Address labels: when it gives a result, that print (one label per
    // address from the start label on) replaced the page's own.
    using MergePrint = std::function<std::optional<qv::PrintResult>(
        qv::PrintTarget&, const qv::PrintRequest&, int startLabel)>;
    void SetMergePrint(MergePrint print) { m_mergePrint = std::move(print); }

    CPrintBar& Bar() const { return m_bar; }

    static constexpr const char* kPdfDialogName = "qvcomposer-printpdf";

private:
    // `toPrinter`: the target is the printing engine (else a PDF file).
    bool Print(qv::PrintTarget& target, bool toPrinter);
    bool Report(const qv::PrintResult& result, bool toPrinter);

    qv::CQvcomposerDoc& m_doc;
    CPrintBar& m_bar;
    QWidget* m_pWindow;
    Hooks m_hooks;
    MergePrint m_mergePrint;
};
