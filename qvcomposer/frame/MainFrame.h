#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QIcon>
#include <QKeySequence>
#include <QMainWindow>

#include "commands/CommandMap.h"
#include "frame/FieldSource.h"
#include "platform/ComPtr.h"

class CComposerDocument;
class CDesignView;
class IAdvBar;
class CHeaderBar;
class CProductPicker;
class CQvcomposerView;
class CRulerBar;
class CStepBar;
class CWindowIdentity;
class CWizardState;
class CZoomBar;
class QAction;
class QHBoxLayout;
class QStackedWidget;

// A command's action: its id, texts and shortcut.
struct CommandSpec {
    int id = 0;
    QString text;     // the button's text ("start\nprinting": lines as on the button)
    QString toolTip;  // also the accessible name when there is no text
    QKeySequence shortcut;
    QIcon icon;
};

// The main window: the header bar with the step tabs at the top, the zoom bar
// and rulers in steps 3-6, the catalogue view (steps 1-2) or the page view
// (steps 3-6) in the middle, the promotion bar at the right when it is
// installed, and the current step's bar at the bottom. No menu; never
// smaller than 800 × 600.
//
// Commands: each id is a QAction named "command<id>"; SendCommand routes it to
// the active view, then the document, then the frame. Features plug in
// through FrameExtensions (see docs/architecture.md).
class CMainFrame final : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int kMinWidth = 800;
    static constexpr int kMinHeight = 600;
    // What other programs of the suite recognise the window by.
    static constexpr int kWindowUserData = 41201;

    explicit CMainFrame(CComposerDocument& document);
    ~CMainFrame() override;

    // Builds the window's contents and shows the splash, owned by the frame,
    // if none is up. False when the window cannot be built.
    bool Create();

    CComposerDocument& GetDocument() const { return m_document; }
    CQvcomposerView* GetCatalogueView() const { return m_pCatalogueView; }
    CDesignView* GetDesignView() const { return m_pDesignView; }
    CHeaderBar* GetHeaderBar() const { return m_pHeaderBar; }
    CStepBar* GetStepBar(int step) const;
    CZoomBar* GetZoomBar() const { return m_pZoomBar; }
    CRulerBar* GetRuler(Qt::Orientation orientation) const;
    QStackedWidget* GetViewStack() const { return m_pViewStack; }
    bool IsDesignViewActive() const;

    // --- commands
    CCommandMap& Commands() { return m_commands; }
    // The action of a command, made (bare) on first use; texts, shortcut and icon
    // come from AddCommand.
    QAction* GetCommand(int id);
    QAction* AddCommand(const CommandSpec& spec);
    // A tooltip naming its key: "save design (Ctrl+S)" (unchanged when it names it already).
    static QString WithKey(const QString& toolTip, const QKeySequence& key);
    // Routes a command synchronously: active view, document, frame. True when
    // a handler ran; false when none has it or the first that has it is disabled.
    // Invokable: the promotion bar hands its buttons' commands in through it.
    Q_INVOKABLE bool SendCommand(int id);
    // Enables each action as its handler's enabler says (no handler: disabled).
    // Features call it when what their enablers read changes.
    void UpdateCommandStates();

    // --- the wizard
    int GetStep() const;
    void OnContinue();
    void OnBack();
    // A click on the tab of step `step` (1-6).
    void OnTabJump(int step);
    void OnSaveDesign();
    // Opens a design template into step 3 as if it had been chosen in the
    // catalogue (the command line uses it). False, after a message, when it
    // cannot be read.
    bool OpenTemplate(const QString& path);
    // Exchanges the catalogue view and the page view; shows the zoom bar and
    // rulers with the page view.
    void SwitchView(bool design);
    // Called after every step change with the old and the new step.
    using StepListener = std::function<void(int oldStep, int newStep)>;
    void AddStepListener(StepListener listener);

    // --- plugged-in parts
    void SetProductPicker(std::unique_ptr<CProductPicker> picker);
    CProductPicker* GetProductPicker() const { return m_pProductPicker.get(); }
    // The field names texts may hold (set by the address labels).
    void SetFieldSource(FieldSource source) { m_fieldSource = std::move(source); }
    const FieldSource& GetFieldSource() const { return m_fieldSource; }
    // The promotion bar component at the right side (created at Create when
    // installed); the place it fills.
    IAdvBar* GetPromoBar() const;
    QWidget* GetPromoPlace() const { return m_pPromoPlace; }
    // Shows the step's "What to do:" text in the promotion bar.
    void ShowPromoText(int textId);
    int GetPromoText() const { return m_nPromoText; }

    // The frame's title: the document's title and the product's name.
    void UpdateTitle();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class CWizardState;
    void CreateCommands();
    QWidget* CreateCentre();
    void InstallExtensions();
    void NotifyStep(int oldStep, int newStep);
    void CreatePromoBar();
    void ReleasePromoBar();

    CComposerDocument& m_document;
    CCommandMap m_commands;
    std::map<int, QAction*> m_actions;  // owned by the frame as children
    std::unique_ptr<CWizardState> m_pWizard;
    std::unique_ptr<CProductPicker> m_pProductPicker;
    FieldSource m_fieldSource;
    std::unique_ptr<CWindowIdentity> m_pIdentity;
    std::vector<StepListener> m_stepListeners;
    qv::ComPtr<IAdvBar> m_pPromoBar;
    int m_nPromoText = 0;
    // Widgets, owned by the frame through their parents.
    CHeaderBar* m_pHeaderBar = nullptr;
    CZoomBar* m_pZoomBar = nullptr;
    CRulerBar* m_pRulerH = nullptr;
    CRulerBar* m_pRulerV = nullptr;
    QStackedWidget* m_pViewStack = nullptr;
    CQvcomposerView* m_pCatalogueView = nullptr;
    CDesignView* m_pDesignView = nullptr;
    QWidget* m_pPromoPlace = nullptr;
    std::vector<CStepBar*> m_stepBars;
};
