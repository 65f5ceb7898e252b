/*
 * Builds the wizard's main window, routes its commands and passes step changes on. A button or
 * shortcut triggers an action, which sends its id along the active view, the document and the
 * frame until one has a handler; afterwards the actions' enabled states are refreshed. The
 * wizard's state object decides on the steps, and the frame supplies the views, bars and listeners
 * for it. The constructor leaves the widgets unset, so Create must run before anything that
 * touches them.
 */
#include "frame/MainFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "ComposerDocument.h"
#include "SplashWnd.h"
#include "catalogue/QvcomposerView.h"
#include "commands/CommandIds.h"
#include "frame/BarIcons.h"
#include "frame/FrameExtensions.h"
#include "frame/HeaderBar.h"
#include "frame/ProductPicker.h"
#include "frame/PromoTexts.h"
#include "frame/StepBar.h"
#include "frame/StepTable.h"
#include "frame/TabOrder.h"
#include "frame/WindowIdentity.h"
#include "frame/WizardState.h"
#include "interfaces/IAdvBar.h"
#include "labelcsv/ConvertCsv.h"
#include "platform/Components.h"
#include "view/DesignView.h"
#include "view/RulerBar.h"
#include "view/ZoomBar.h"

// The document is held by reference and must outlive the frame. The wizard state receives the
// frame while its widget pointers are still null.
CMainFrame::CMainFrame(CComposerDocument& document)
    : m_document(document),
      m_pWizard(std::make_unique<CWizardState>(*this)),
      m_pProductPicker(CProductPicker::CreateInstalled()) {
    setObjectName(QStringLiteral("qvcomposer-mainframe"));
}

CMainFrame::~CMainFrame() {
    // Done here while the child widgets still exist: the bar was given m_pPromoPlace to fill, and
    // the base class deletes that one later.
    ReleasePromoBar();
}

bool CMainFrame::Create() {
    setMinimumSize(kMinWidth, kMinHeight);
    setStyleSheet(QStringLiteral(
        "QToolTip { color: black; background-color: #FFFF00; border: 1px solid black; }"));
    // Before the centre, so that the actions the bars ask for already carry their texts, keys and
    // icons.
    CreateCommands();
    setCentralWidget(CreateCentre());
    // Step 5 is "Save": its bar starts with saving the design.
    for (int id : {cmd::ID_SAVE_DESIGN, cmd::ID_SAVE_DESIGN_AS})
        GetStepBar(5)->AddCommandButton(id);
    m_pIdentity = std::make_unique<CWindowIdentity>(*this);

    // The document saves and asks through the frame.
    m_document.Model().SetSaveCommand([this] { SendCommand(cmd::ID_SAVE_DESIGN); });
    // Continuing from the catalogue takes the same route as the button, so the handler's enabler
    // and the refresh of the states apply to it as well.
    m_pCatalogueView->SetContinueHandler([this] { SendCommand(cmd::ID_WIZNEXT); });
    m_pCatalogueView->OnInitialUpdate();
    m_pDesignView->SetRulers(m_pRulerH, m_pRulerV);
    m_pDesignView->SetStatusSink([this](const QString& text) { m_pZoomBar->SetStatusText(text); });
    // Tabs count from 0 and steps from 1: a click on the third tab arrives as index 2 and asks for
    // step 3.
    m_pHeaderBar->SetTabHandler([this](int index) { OnTabJump(index + 1); });

    // Before the extensions, so that a feature can already reach the bar through GetPromoBar while
    // it installs itself.
    CreatePromoBar();
    InstallExtensions();
    // The keyboard's way: the step's tools, the page, back / continue / Exit, tabs, zoom bar.
    ApplyTabOrder(*this);
    // Registered after the extensions, so it runs after the listeners they added while installing
    // and sees the changes those made to the page.
    AddStepListener([this](int, int) { ApplyTabOrder(*this); });
    // The page view renders when the wizard first shows it, so that the
    // printer question ("no printer") comes with the first design, not at start.
    m_pWizard->Start();
    UpdateTitle();
    // The hidden developer command that makes label templates from a product list.
    qv::InstallConvertCsvShortcut(this, [this] { return &m_document.Page(); });
    CSplashWnd::ShowSplashScreen(this);
    return true;
}

void CMainFrame::CreateCommands() {
    auto add = [this](int id, const char* text, const char* tip, QKeySequence key = {},
                      QIcon icon = {}) {
        AddCommand({id, QString::fromUtf8(text), QString::fromUtf8(tip), key, icon});
    };
    add(cmd::ID_WIZBACK, QT_TRANSLATE_NOOP("Commands", "back"),
        QT_TRANSLATE_NOOP("Commands", "previous step"), QKeySequence(Qt::ALT | Qt::Key_Left),
        CBarIcons::Back());
    add(cmd::ID_WIZNEXT, QT_TRANSLATE_NOOP("Commands", "continue"),
        QT_TRANSLATE_NOOP("Commands", "next step"), QKeySequence(Qt::ALT | Qt::Key_Right),
        CBarIcons::Continue());
    add(cmd::ID_WIZEXIT, QT_TRANSLATE_NOOP("Commands", "Exit"),
        QT_TRANSLATE_NOOP("Commands", "quit printwizzard"), {}, CBarIcons::Exit());
    add(cmd::ID_APP_EXIT, "", QT_TRANSLATE_NOOP("Commands", "quit printwizzard"));
    add(cmd::ID_SAVE_DESIGN, QT_TRANSLATE_NOOP("Commands", "save\ndesign"),
        QT_TRANSLATE_NOOP("Commands", "save your design to use it again later"),
        QKeySequence(QKeySequence::Save), CBarIcons::SaveDesign());
    add(cmd::ID_SAVE_DESIGN_AS, QT_TRANSLATE_NOOP("Commands", "save design\nas…"),
        QT_TRANSLATE_NOOP("Commands", "save your design under a new name"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), CBarIcons::SaveDesignAs());
    add(cmd::ID_ZOOM_200, QT_TRANSLATE_NOOP("Commands", "200 %"),
        QT_TRANSLATE_NOOP("Commands", "200 %"));
    add(cmd::ID_ZOOM_150, QT_TRANSLATE_NOOP("Commands", "150 %"),
        QT_TRANSLATE_NOOP("Commands", "150 %"));
    add(cmd::ID_ZOOM_100, QT_TRANSLATE_NOOP("Commands", "100 %"),
        QT_TRANSLATE_NOOP("Commands", "100 %"));
    add(cmd::ID_ZOOM_75, QT_TRANSLATE_NOOP("Commands", "75 %"),
        QT_TRANSLATE_NOOP("Commands", "75 %"));
    add(cmd::ID_ZOOM_50, QT_TRANSLATE_NOOP("Commands", "50 %"),
        QT_TRANSLATE_NOOP("Commands", "50 %"));
    add(cmd::ID_ZOOM_ALL, QT_TRANSLATE_NOOP("Commands", "all"),
        QT_TRANSLATE_NOOP("Commands", "all"));
    add(cmd::ID_PLAY_SOUND, "", QT_TRANSLATE_NOOP("Commands", "play sound"));

    // The print step is the last: nothing to continue to.
    m_commands.Add(
        cmd::ID_WIZNEXT, [this] { OnContinue(); }, [this] { return GetStep() != kLastStep; });
    m_commands.Add(cmd::ID_WIZBACK, [this] { OnBack(); });
    // Exit is passed on as a second command, so the button and ID_APP_EXIT end in the same
    // close(), and closeEvent can still refuse.
    m_commands.Add(cmd::ID_WIZEXIT, [this] { SendCommand(cmd::ID_APP_EXIT); });
    m_commands.Add(cmd::ID_APP_EXIT, [this] { close(); });
    // Before step 3 saving is possible only for a modified document: in step 2 an unchanged one
    // leaves the command disabled, in step 3 it is enabled either way.
    m_commands.Add(
        cmd::ID_SAVE_DESIGN, [this] { OnSaveDesign(); },
        [this] { return GetStep() >= 3 || m_document.IsModified(); });
    m_commands.Add(
        cmd::ID_SAVE_DESIGN_AS, [this] { m_pWizard->OnSaveDesignAs(); },
        [this] { return GetStep() >= 3; });
    // In this frame the command redraws the page view and opens no file; with the catalogue in
    // front it does nothing.
    m_commands.Add(cmd::ID_FILE_OPEN, [this] {
        if (!IsDesignViewActive()) return;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_pDesignView->Refresh(true);
        QGuiApplication::restoreOverrideCursor();
    });
    // Empty handlers give these ids a stop on the route, so sending them is not treated as an
    // unknown command.
    for (int id : {cmd::ID_PLAY_SOUND, cmd::ID_STEP_PICTURE, cmd::ID_HIDDEN_T})
        m_commands.Add(id, [] {});
}

QWidget* CMainFrame::CreateCentre() {
    auto* centre = new QWidget(this);
    auto* column = new QVBoxLayout(centre);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_pHeaderBar = new CHeaderBar(centre);
    column->addWidget(m_pHeaderBar);
    auto actionFor = [this](int id) { return GetCommand(id); };
    m_pZoomBar = new CZoomBar(actionFor, centre);
    column->addWidget(m_pZoomBar);

    // The views with their rulers; the promotion bar at the right.
    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    m_pRulerH = new CRulerBar(Qt::Horizontal, centre);
    m_pRulerV = new CRulerBar(Qt::Vertical, centre);
    m_pViewStack = new QStackedWidget(centre);
    m_pCatalogueView = new CQvcomposerView(m_document, m_pViewStack);
    m_pDesignView = new CDesignView(m_document, m_pViewStack);
    m_pViewStack->addWidget(m_pCatalogueView);
    m_pViewStack->addWidget(m_pDesignView);
    // The horizontal ruler spans both columns and so also covers the corner above the vertical
    // one.
    grid->addWidget(m_pRulerH, 0, 0, 1, 2);
    grid->addWidget(m_pRulerV, 1, 0);
    grid->addWidget(m_pViewStack, 1, 1);
    middle->addLayout(grid, 1);
    m_pPromoPlace = new QWidget(centre);
    m_pPromoPlace->setObjectName(QStringLiteral("promoplace"));
    auto* promoLayout = new QHBoxLayout(m_pPromoPlace);
    promoLayout->setContentsMargins(0, 0, 0, 0);
    m_pPromoPlace->hide();
    middle->addWidget(m_pPromoPlace);
    column->addLayout(middle, 1);

    // The bars are stored in the table's order and GetStepBar finds them by position, so kSteps
    // must list the steps from 1 upwards without gaps.
    for (const StepInfo& info : kSteps) {
        auto* bar = new CStepBar(info.step, info.barId, actionFor, centre);
        bar->setVisible(info.step == 1);
        column->addWidget(bar);
        m_stepBars.push_back(bar);
    }
    // The stack starts with the catalogue, its first widget. SwitchView returns early when the
    // view asked for is already shown, so it would not hide these at the start.
    m_pZoomBar->hide();
    m_pRulerH->hide();
    m_pRulerV->hide();
    return centre;
}

void CMainFrame::InstallExtensions() {
    for (FrameExtension install : FrameExtensions())
        if (install) install(*this);
}

CStepBar* CMainFrame::GetStepBar(int step) const {
    // Step 5 is entry 4. A step outside the wizard's range gives null, but within it the bars must
    // already have been made by CreateCentre.
    return step >= kFirstStep && step <= kLastStep ? m_stepBars[std::size_t(step - 1)] : nullptr;
}

CRulerBar* CMainFrame::GetRuler(Qt::Orientation orientation) const {
    return orientation == Qt::Horizontal ? m_pRulerH : m_pRulerV;
}

bool CMainFrame::IsDesignViewActive() const {
    // False as long as there is no stack, so it can be asked before Create.
    return m_pViewStack && m_pViewStack->currentWidget() == m_pDesignView;
}

// ------------------------------------------------------------------ commands

QAction* CMainFrame::GetCommand(int id) {
    auto it = m_actions.find(id);
    if (it != m_actions.end()) return it->second;
    auto* action = new QAction(this);
    action->setObjectName(QStringLiteral("command%1").arg(id));
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [this, id] { SendCommand(id); });
    // Added to the window itself, so that the shortcut works even when no visible button shows the
    // action.
    addAction(action);
    m_actions.emplace(id, action);
    return action;
}

// Can be called again for the same id: texts and tooltip are replaced, while an empty shortcut or
// a null icon leaves the earlier one in place. Without a tooltip the button's text serves, its
// line breaks turned into spaces.
QAction* CMainFrame::AddCommand(const CommandSpec& spec) {
    QAction* action = GetCommand(spec.id);
    action->setText(QCoreApplication::translate("Commands", spec.text.toUtf8().constData()));
    action->setToolTip(
        WithKey(spec.toolTip.isEmpty()
                    ? action->text().replace('\n', ' ')
                    : QCoreApplication::translate("Commands", spec.toolTip.toUtf8().constData()),
                spec.shortcut));
    if (!spec.shortcut.isEmpty()) action->setShortcut(spec.shortcut);
    if (!spec.icon.isNull()) action->setIcon(spec.icon);
    return action;
}

QString CMainFrame::WithKey(const QString& toolTip, const QKeySequence& key) {
    const QString name = key.toString(QKeySequence::NativeText);
    // No key, or a key already named, leaves the text alone; otherwise "previous step" with
    // Alt+Left becomes "previous step (Alt+Left)".
    if (name.isEmpty() || toolTip.contains(name)) return toolTip;
    return toolTip + QStringLiteral(" (") + name + ')';
}

bool CMainFrame::SendCommand(int id) {
    CCommandMap* route[3] = {nullptr, &m_document.Commands(), &m_commands};
    if (m_pViewStack)
        route[0] =
            IsDesignViewActive() ? &m_pDesignView->Commands() : &m_pCatalogueView->Commands();
    for (CCommandMap* stop : route) {
        // The first stop that has the id ends the search, even if its handler is disabled; a later
        // stop is then not tried.
        if (!stop || !stop->Has(id)) continue;
        const bool ran = stop->Execute(id);
        UpdateCommandStates();
        return ran;
    }
    return false;
}

// Looks for the handler in the same order as SendCommand, so an action shows the state of the
// handler that would really run. Keep both orders alike, or a button could look enabled and do
// nothing.
void CMainFrame::UpdateCommandStates() {
    if (!m_pViewStack) return;
    CCommandMap* view =
        IsDesignViewActive() ? &m_pDesignView->Commands() : &m_pCatalogueView->Commands();
    for (auto& [id, action] : m_actions) {
        bool enabled = false;
        for (CCommandMap* stop : {view, &m_document.Commands(), &m_commands})
            if (stop->Has(id)) {
                enabled = stop->IsEnabled(id);
                break;
            }
        // The developer tool's command lives outside the route.
        if (id == cmd::ID_CONVERT_CSV) continue;
        action->setEnabled(enabled);
    }
}

// -------------------------------------------------------------------- wizard

int CMainFrame::GetStep() const {
    return m_pWizard->GetStep();
}

void CMainFrame::OnContinue() {
    m_pWizard->OnContinue();
}

void CMainFrame::OnBack() {
    m_pWizard->OnBack();
}

void CMainFrame::OnTabJump(int step) {
    m_pWizard->OnTabJump(step);
}

void CMainFrame::OnSaveDesign() {
    m_pWizard->OnSaveDesign();
}

bool CMainFrame::OpenTemplate(const QString& path) {
    return m_pWizard->OpenTemplate(path);
}

void CMainFrame::SwitchView(bool design) {
    QWidget* target = design ? static_cast<QWidget*>(m_pDesignView) : m_pCatalogueView;
    if (m_pViewStack->currentWidget() == target) return;
    m_pViewStack->setCurrentWidget(target);
    m_pZoomBar->setVisible(design);
    m_pRulerH->setVisible(design);
    m_pRulerV->setVisible(design);
    // The focus moves to the new view, and the states are refreshed because the first stop of the
    // route has changed.
    target->setFocus(Qt::OtherFocusReason);
    UpdateCommandStates();
}

void CMainFrame::AddStepListener(StepListener listener) {
    // Listeners run in the order they were added and cannot be removed, so whatever they capture
    // must stay valid as long as steps can change.
    m_stepListeners.push_back(std::move(listener));
}

void CMainFrame::NotifyStep(int oldStep, int newStep) {
    // A listener must not add another one during this loop: the vector could move its elements
    // while they are being walked.
    for (const StepListener& listener : m_stepListeners) listener(oldStep, newStep);
}

// ------------------------------------------------------------ plugged parts

void CMainFrame::SetProductPicker(std::unique_ptr<CProductPicker> picker) {
    // The previous picker is destroyed here, so pointers obtained earlier from GetProductPicker
    // become invalid.
    m_pProductPicker = std::move(picker);
}

void CMainFrame::CreatePromoBar() {
    // Without the component the right side stays empty.
    if (qv::failed(qv::Components::create(QString::fromLatin1(IAdvBar::kIndependentProgId),
                                          m_pPromoBar)) ||
        !m_pPromoBar) {
        // The null pointer is what the other promotion methods test; the place also stays hidden,
        // as it was created, and takes no room.
        m_pPromoBar = {};
        return;
    }
    m_pPromoPlace->show();
    m_pPromoBar->SetTextColor(0);
    m_pPromoBar->SetBkIndex(9);
    m_pPromoBar->SetWindowHandle(m_pPromoPlace);
    m_pPromoBar->Initialize();
    m_pPromoBar->ShowInfoText(PromoText(1001));
}

void CMainFrame::ReleasePromoBar() {
    // Also makes a second call harmless, since the pointer is cleared at the end.
    if (!m_pPromoBar) return;
    // A picture change under way finishes before the bar goes.
    WaitForAdvBarPaintingLock(m_pPromoBar.get());
    m_pPromoBar = {};
}

IAdvBar* CMainFrame::GetPromoBar() const {
    return m_pPromoBar.get();
}

void CMainFrame::ShowPromoText(int textId) {
    // Remembered even without the bar. An id of 0 is stored too, but the bar keeps showing its
    // last text.
    m_nPromoText = textId;
    if (m_pPromoBar && textId) m_pPromoBar->ShowInfoText(PromoText(textId));
}

void CMainFrame::UpdateTitle() {
    // Put together once per call, so it has to be called again whenever the document's title
    // changes.
    setWindowTitle(m_document.GetTitle() + QStringLiteral(" - lumetrion"));
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Asks about unsaved changes (9126); Cancel, or a save that did not
    // happen, keeps the program open.
    if (!m_document.Model().SaveModified()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
