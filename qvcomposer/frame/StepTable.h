#pragma once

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
    {1, 361, "choose topic", "1.Category", 1001, 0},
    {2, 1290, "choose subject", "2.Select Template", 1003, 1},
    {3, 1291, "add text", "3. Add text", 1102, 2},
    {4, 1292, "add images", "4. Add photos", 1103, 3},
    {5, 1294, "save / e-mail", "5.Save", 1104, 4},
    {6, 1295, "print", "6.Print", 1105, 5},
};

// Step 5's subtitle when it is reached by its tab.
inline constexpr const char* kStep5ByTabSubtitle = "save";
// The header's title.
inline constexpr const char* kWizardTitle = "Print wizzard";

inline const StepInfo& StepAt(int step) {
    return kSteps[(step < kFirstStep ? kFirstStep : step > kLastStep ? kLastStep : step) - 1];
}
