#pragma once

#include <QString>

class CMainFrame;

// The wizard's step machine: which step is shown, and what continue, back
// and a click on a step tab do in each step and category. It works the
// frame's bars and views through the frame.
class CWizardState {
public:
    // Messages the wizard shows in its own words (no numbered text exists).
    static const QString kNoCategories;
    static const QString kNothingChosen;
    static const QString kNoProductSelection;
    static const QString kOpenFailed;  // %1 file, %2 reason
    static const QString kSaveFailed;  // %1 file, %2 reason
    static const QString kCaption;
    // Numbered messages.
    static constexpr unsigned kMsgChangesBack = 9139;
    static constexpr unsigned kMsgEmptyDesign = 9140;

    explicit CWizardState(CMainFrame& frame);

    int GetStep() const { return m_nStep; }
    void OnContinue();
    void OnBack();
    void OnTabJump(int target);
    // "save design" (47342, Ctrl+S): into the design's own file when it came
    // from one the user saved or opened, otherwise as "save as".
    void OnSaveDesign();
    // "save design as" (Ctrl+Shift+S): always asks for the file.
    void OnSaveDesignAs();
    // The file a plain save writes; empty for a design not yet saved, or one
    // from the installation's templates.
    QString GetDesignFile() const { return m_strDesignFile; }
    bool OpenTemplate(const QString& path);
    // Shows step 1 with the categories (the frame's start).
    void Start();

private:
    // Bar, subtitle, tab, catalogue mode and promotion text of `step`.
    void ChangeStep(int step, bool byTab = false);
    void EnterCategories();
    void EnterTemplates();
    // Into step 3 with what the page now holds.
    void EnterDesign();
    void PrepareStep6();
    void LeaveStep6();
    // Empties the page after the user chose to drop the design.
    void DiscardDesign();
    // "back" from steps 2 and 3 with a modified design: false when the user
    // wanted it saved and it was not.
    bool AskSaveOnBack();

    bool ContinueFromCategory();
    bool ContinueFromTemplate();
    bool BlankPage(bool askFormat);
    bool LabelFromProduct(const QString& group, QString* labelPath);
    bool LoadTemplate(const QString& path);
    // 9140 for an empty design.
    bool CanSave();
    void AskAndSave();
    bool SaveTo(const QString& path);
    // Outside the installation's template folder, or in the personal one.
    static bool IsUsersOwnFile(const QString& path);
    void ShowError(const QString& text);

    CMainFrame& m_frame;
    int m_nStep = 1;
    QString m_strDesignFile;
};
