#pragma once

#include <QCoreApplication>
#include <QString>

// The six wizard steps: 1 category, 2 template, 3 text, 4 photos, 5 save/e-mail, 6 print.
struct StepInfo {
    int step;
    int barId;             // the bar's resource number, kept as its object name "stepbar<id>"
    const char* subtitle;  // shown under the header's title
    const char* tabText;
    int promoTextId;  // the promotion bar's "What to do:" text
    int browseMode;   // handed to the catalogue view (step - 1)
};

inline constexpr int kFirstStep = 1;
inline constexpr int kLastStep = 6;

inline constexpr StepInfo kSteps[] = {
    {1, 361, QT_TRANSLATE_NOOP("StepTable", "choose topic"),
     QT_TRANSLATE_NOOP("StepTable", "1.Category"), 1001, 0},
    {2, 1290, QT_TRANSLATE_NOOP("StepTable", "choose subject"),
     QT_TRANSLATE_NOOP("StepTable", "2.Select Template"), 1003, 1},
    {3, 1291, QT_TRANSLATE_NOOP("StepTable", "add text"),
     QT_TRANSLATE_NOOP("StepTable", "3. Add text"), 1102, 2},
    {4, 1292, QT_TRANSLATE_NOOP("StepTable", "add images"),
     QT_TRANSLATE_NOOP("StepTable", "4. Add photos"), 1103, 3},
    {5, 1294, QT_TRANSLATE_NOOP("StepTable", "save / e-mail"),
     QT_TRANSLATE_NOOP("StepTable", "5.Save"), 1104, 4},
    {6, 1295, QT_TRANSLATE_NOOP("StepTable", "print"), QT_TRANSLATE_NOOP("StepTable", "6.Print"),
     1105, 5},
};

// Step 5's subtitle when it is reached by its tab.
inline constexpr const char* kStep5ByTabSubtitle = QT_TRANSLATE_NOOP("StepTable", "save");
// The header's title.
inline constexpr const char* kWizardTitle = QT_TRANSLATE_NOOP("StepTable", "Print wizzard");

inline const StepInfo& StepAt(int step) {
    return kSteps[(step < kFirstStep ? kFirstStep : step > kLastStep ? kLastStep : step) - 1];
}
