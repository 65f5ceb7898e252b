/*
 * Moves the wizard between its steps and keeps the open design in line with them. OnContinue,
 * OnBack and OnTabJump choose a flow by m_nStep; the flow loads, prepares or clears the page, and
 * ChangeStep then brings the bars, header, catalogue and listeners to the new step. A flow that is
 * cancelled or fails reports false and opens no design. The second piece of shared state,
 * m_strDesignFile, names the file a plain save writes to; while it is empty, saving asks for a
 * name.
 */
#include "frame/WizardState.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>

#include "AppPaths.h"
#include "ComposerDocument.h"
#include "NumberedMessage.h"
#include "catalogue/QvcomposerView.h"
#include "catalogue/TemplateCatalogue.h"
#include "commands/CommandIds.h"
#include "frame/HeaderBar.h"
#include "frame/MainFrame.h"
#include "frame/PageFormatDialog.h"
#include "frame/ProductPicker.h"
#include "frame/StepBar.h"
#include "frame/StepTable.h"
#include "interfaces/IQVMessageBox.h"
#include "model/DesignCalendar.h"
#include "platform/FileNames.h"
#include "platform/Language.h"
#include "platformui/MessageLayer.h"
#include "platformui/WaitCursor.h"
#include "view/DesignView.h"

// These constants hold the English source, only marked for translation. Tr must be applied before
// arg(), since the translation is looked up by the text with its %1 still in it.
const QString CWizardState::kNoCategories = QStringLiteral(QT_TRANSLATE_NOOP(
    "CWizardState",
    "There are no categories to choose from.\nThe category list of the installation is missing "
    "or empty."));
const QString CWizardState::kNothingChosen = QStringLiteral(QT_TRANSLATE_NOOP(
    "CWizardState", "Please choose a template first, then click on \"continue\"."));
const QString CWizardState::kNoProductSelection = QStringLiteral(QT_TRANSLATE_NOOP(
    "CWizardState",
    "The product selection is not installed.\nLabel templates by product cannot be chosen."));
const QString CWizardState::kOpenFailed = QStringLiteral(
    QT_TRANSLATE_NOOP("CWizardState", "The template \"%1\" could not be opened.\n%2"));
const QString CWizardState::kSaveFailed = QStringLiteral(QT_TRANSLATE_NOOP(
    "CWizardState", "The design could not be saved as \"%1\".\n%2\nThe design is still open."));
const QString CWizardState::kCaption =
    QStringLiteral(QT_TRANSLATE_NOOP("CWizardState", "Print wizzard"));

namespace {

// The interface language's form of one of the texts above.
QString Tr(const QString& text) {
    return QCoreApplication::translate("CWizardState", text.toUtf8().constData());
}

}  // namespace

CWizardState::CWizardState(CMainFrame& frame) : m_frame(frame) {}

void CWizardState::ShowError(const QString& text) {
    qv::MessageLayer::messageBox(&m_frame, text, Tr(kCaption), qv::MB_OK | qv::MB_ICONWARNING);
}

void CWizardState::Start() {
    // Makes ChangeStep report the first entry as a move from 0 to 1.
    m_nStep = 0;
    EnterCategories();
}

// Callers pass 1 to 6. StepAt would clamp another number, but the bars, the tab index and m_nStep
// take it as given.
void CWizardState::ChangeStep(int step, bool byTab) {
    const int old = m_nStep;
    const StepInfo& info = StepAt(step);
    for (int s = kFirstStep; s <= kLastStep; ++s) m_frame.GetStepBar(s)->setVisible(s == step);
    CHeaderBar* header = m_frame.GetHeaderBar();
    header->SetSubtitle(QCoreApplication::translate(
        "StepTable", byTab && step == 5 ? kStep5ByTabSubtitle : info.subtitle));
    header->SetCurrentTab(step - 1);
    // Set before NotifyStep, so that whatever the notification reaches already finds the new step.
    m_nStep = step;
    m_frame.GetCatalogueView()->SetMode(info.browseMode);
    m_frame.ShowPromoText(info.promoTextId);
    m_frame.NotifyStep(old, step);
    m_frame.UpdateCommandStates();
}

void CWizardState::EnterCategories() {
    // Comes first because it also sets the catalogue's mode, which is then right when the view is
    // filled.
    ChangeStep(1);
    CQvcomposerView* catalogue = m_frame.GetCatalogueView();
    catalogue->ClearThumbnails();
    catalogue->ShowCategories();
}

void CWizardState::EnterTemplates() {
    ChangeStep(2);
    CQvcomposerView* catalogue = m_frame.GetCatalogueView();
    catalogue->ClearThumbnails();
    catalogue->ShowTemplates();
}

// The page must already hold its contents. The view is switched and rebuilt from them before step
// 3 is announced, so listeners find the design in place.
void CWizardState::EnterDesign() {
    // Without a printer the user is told once (the view only reads margins).
    m_frame.GetDocument().Model().PrinterReady();
    m_frame.SwitchView(true);
    CDesignView* view = m_frame.GetDesignView();
    view->SetDrawMode(qv::DrawMode::RebuildAll);
    view->Refresh(true);
    ChangeStep(3);
}

// Asks nothing: callers settle unsaved changes first. The file name goes too, or a plain save of
// the next design would overwrite the old one's file.
void CWizardState::DiscardDesign() {
    m_strDesignFile.clear();
    CComposerDocument& document = m_frame.GetDocument();
    document.SetModifiedFlag(false);
    document.Page().DeleteContents();
}

// ------------------------------------------------------------------ continue

void CWizardState::OnContinue() {
    // The flows' return values are not needed here, as OnTabJump recognises a refusal by an
    // unchanged m_nStep.
    switch (m_nStep) {
        case 1:
            ContinueFromCategory();
            break;
        case 2:
            ContinueFromTemplate();
            break;
        case 3:
        case 4:
            ChangeStep(m_nStep + 1);
            break;
        case 5:
            // The print bar, told of the step change, has the last word on the page.
            PrepareStep6();
            ChangeStep(6);
            break;
        default:
            break;
    }
}

// Calendar, blank page and labels by product produce a page at once and go straight to step 3. The
// remaining categories go on to the templates of step 2.
bool CWizardState::ContinueFromCategory() {
    CQvcomposerView* catalogue = m_frame.GetCatalogueView();
    if (catalogue->GetCategoryCount() == 0) {
        ShowError(Tr(kNoCategories));
        return false;
    }
    const int id = catalogue->GetCategoryId();
    CComposerDocument& document = m_frame.GetDocument();
    if (id == CTemplateCatalogue::kCalendar) {
        // Cannot fail here, because BlankPage returns false only when its format question is not
        // accepted.
        BlankPage(false);
        const QDate today = QDate::currentDate();
        qv::CDesignCalendar* calendar = document.Page().AddCalendar(
            today.year(), today.month(), QStringLiteral("Arial"), QStringLiteral("Times New Roman"),
            0, 125, 190, 10, 160, 0, 0, 0x0000FF, 0xFFFFFF);
        // A new calendar speaks the interface's language; its own field decides from then on.
        if (calendar && qv::Language::current() == QLatin1String("de"))
            calendar->SetLanguage(qv::CDesignCalendar::kGerman);
        EnterDesign();
        return true;
    }
    if (id == CTemplateCatalogue::kBlankPage) {
        if (!BlankPage(true)) return false;
        EnterDesign();
        return true;
    }
    if (id == CTemplateCatalogue::kLabelsByProduct) {
        QString label;
        if (!LabelFromProduct(QString(), &label)) {
            // Enters step 1 again without EnterCategories, which would clear and refill the
            // catalogue.
            ChangeStep(1);
            return false;
        }
        if (!LoadTemplate(label)) {
            ChangeStep(1);
            return false;
        }
        EnterDesign();
        return true;
    }
    EnterTemplates();
    return true;
}

// The page and its file name stay untouched until the format is accepted, so a cancelled dialog
// changes nothing.
bool CWizardState::BlankPage(bool askFormat) {
    bool landscape = false;
    if (askFormat) {
        CPageFormatDialog dialog(&m_frame);
        if (qv::MessageLayer::runModal(dialog) != QDialog::Accepted) return false;
        landscape = dialog.IsLandscape();
    }
    m_strDesignFile.clear();
    qv::CDesignPage& page = m_frame.GetDocument().Page();
    // Without initialised paths there is no folder to look in, and the null string leads to the A4
    // sizes below: 297 by 210 for landscape, 210 by 297 for portrait.
    const QString picture =
        CAppPaths::IsInitialised()
            ? CAppPaths::TemplateDir() +
                  (landscape ? QStringLiteral("leerquer.jpg") : QStringLiteral("leer.jpg"))
            : QString();
    page.DeleteContents();
    // The empty picture gives the page its size; without it, A4 as asked.
    if (picture.isEmpty() || !page.FitPicture(qv::FileNames::resolveNoCase(picture)))
        page.SetPageSize(landscape ? 297.0 : 210.0, landscape ? 210.0 : 297.0);
    // Takes the helper picture off again; it was only there for the page size.
    page.DeleteContents();
    return true;
}

// On success labelPath is a full path inside the label folder. On false the user has already been
// told the reason, or has cancelled and needs no message.
bool CWizardState::LabelFromProduct(const QString& group, QString* labelPath) {
    CProductPicker* picker = m_frame.GetProductPicker();
    QString name;
    CQvcomposerView::SetProductDialogOpen(true);
    const auto result =
        picker ? picker->Pick(&m_frame, group, &name) : CProductPicker::Result::NotInstalled;
    // Lowered before the result is examined, so that no outcome leaves the flag set and it is down
    // when a message appears.
    CQvcomposerView::SetProductDialogOpen(false);
    m_frame.GetCatalogueView()->viewport()->update();
    if (result == CProductPicker::Result::NotInstalled) ShowError(Tr(kNoProductSelection));
    if (result != CProductPicker::Result::Chosen) return false;
    const QString folder = CAppPaths::IsInitialised() ? CAppPaths::LabelTemplateDir() : QString();
    *labelPath = CTemplateCatalogue::InsideFolder(folder, name);
    // An empty path means InsideFolder gave no file for the name, so nothing is loaded.
    if (labelPath->isEmpty()) {
        ShowError(Tr(kOpenFailed).arg(name, qv::CDesignPage::CodeText(-100)));
        return false;
    }
    return true;
}

bool CWizardState::LoadTemplate(const QString& path) {
    qv::WaitCursor wait;
    CComposerDocument& document = m_frame.GetDocument();
    // Forgotten before the attempt, so a failed load cannot leave the previous design's file as
    // the target of a save.
    m_strDesignFile.clear();
    if (document.Model().OnOpenDocument(path)) {
        // For a template of the installation the name stays empty, and the first save asks where
        // to put the design.
        if (IsUsersOwnFile(path)) m_strDesignFile = path;
        return true;
    }
    // Fetched before the page is cleared, so that clearing cannot replace the reason.
    const QString reason = document.Page().GetLastError();
    document.Page().DeleteContents();
    ShowError(Tr(kOpenFailed).arg(QDir::toNativeSeparators(path), reason));
    return false;
}

// The chosen file is used in one of three ways: as a picture placed in a label template picked by
// product, as a design to load, or as a picture that the page is fitted to. The first two replace
// the page through LoadTemplate.
bool CWizardState::ContinueFromTemplate() {
    CQvcomposerView* catalogue = m_frame.GetCatalogueView();
    const QString chosen = catalogue->GetChosenFile();
    if (chosen.isEmpty()) {
        ShowError(Tr(kNothingChosen));
        return false;
    }
    const int id = catalogue->GetCategoryId();
    qv::CDesignPage& page = m_frame.GetDocument().Page();
    if (CTemplateCatalogue::IsLabelGroup(id)) {
        QString label;
        if (!LabelFromProduct(CTemplateCatalogue::GroupName(id), &label)) return false;
        if (!LoadTemplate(label)) return false;
        qv::WaitCursor wait;
        // The label is already loaded at this point, so a picture that cannot be placed is
        // reported and the design opens with the label alone.
        if (!page.PlacePictureInLabel(chosen, id == CTemplateCatalogue::kDiscLabels,
                                      id == CTemplateCatalogue::kFolderLabels, false))
            ShowError(Tr(kOpenFailed)
                          .arg(QDir::toNativeSeparators(chosen),
                               QCoreApplication::translate("CWizardState",
                                                           "The picture could not be placed.")));
    } else if (catalogue->IsChosenDesign()) {
        if (!LoadTemplate(chosen)) return false;
        // The prompts call the design by its caption in the catalogue.
        m_frame.GetDocument().Model().SetDesignName(
            catalogue->GetCaption(catalogue->GetSelectedIndex()));
    } else {
        qv::WaitCursor wait;
        // A picture is no design file, so the first save has to ask for a name.
        m_strDesignFile.clear();
        page.DeleteContents();
        if (!page.FitPicture(chosen)) {
            // Leaves an empty page behind, and the wizard stays in step 2.
            page.DeleteContents();
            ShowError(Tr(kOpenFailed)
                          .arg(QDir::toNativeSeparators(chosen),
                               QCoreApplication::translate("CWizardState",
                                                           "The picture could not be read.")));
            return false;
        }
    }
    EnterDesign();
    return true;
}

// Runs before ChangeStep(6), and LeaveStep6 is its counterpart. Multi-label is switched on only
// for a page with an adjustment item.
void CWizardState::PrepareStep6() {
    qv::CDesignPage& page = m_frame.GetDocument().Page();
    if (page.HasAdjustmentItem()) page.SetMultiLabel(true);
    CDesignView* view = m_frame.GetDesignView();
    view->SetMirror(false);
    view->Refresh(true);
}

// Has to run on each way out of step 6, or the earlier steps would go on working with multi-label
// switched on.
void CWizardState::LeaveStep6() {
    m_frame.GetDocument().Page().SetMultiLabel(false);
    CDesignView* view = m_frame.GetDesignView();
    view->SetMirror(false);
    view->Refresh(true);
}

// ---------------------------------------------------------------------- back

bool CWizardState::AskSaveOnBack() {
    // True means the design may be given up: it had no changes, the user did not want them saved,
    // or the save succeeded.
    CComposerDocument& document = m_frame.GetDocument();
    if (!document.IsModified()) return true;
    if (CNumberedMessage::YesNo(kMsgChangesBack) == IQVMessageBox::kOk) {
        // Relies on the command being finished when SendCommand returns, since the modified flag
        // is read right after; SaveTo clears that flag only on success.
        m_frame.SendCommand(cmd::ID_SAVE_DESIGN);
        // Not saved (dialog cancelled, save failed): the design stays.
        if (document.IsModified()) return false;
    }
    return true;
}

void CWizardState::OnBack() {
    const int category = m_frame.GetCatalogueView()->GetCategoryId();
    switch (m_nStep) {
        case 2:
            if (!AskSaveOnBack()) return;
            DiscardDesign();
            EnterCategories();
            break;
        case 3:
            // Asked before anything is cleared, so a refusal leaves step 3 as it was.
            if (!AskSaveOnBack()) return;
            DiscardDesign();
            m_frame.SwitchView(false);
            // Categories that go from step 1 directly to step 3 return the same way.
            if (CTemplateCatalogue::SkipsTemplates(category))
                EnterCategories();
            else
                EnterTemplates();
            break;
        case 4:
        case 5:
            ChangeStep(m_nStep - 1);
            break;
        case 6:
            // The page is put back before the step changes, so listeners of step 5 see it without
            // multi-label.
            LeaveStep6();
            ChangeStep(5);
            break;
        default:
            break;  // step 1: nothing before it
    }
}

// ------------------------------------------------------------------ tab jump

void CWizardState::OnTabJump(int target) {
    if (target < kFirstStep || target > kLastStep || target == m_nStep) return;
    CComposerDocument& document = m_frame.GetDocument();
    // Only steps 1 and 2 discard the design, so jumps among steps 3 to 6 do not ask.
    if (target <= 2 && document.IsModified()) {
        if (!document.Model().SaveModified()) return;  // cancelled, or still not saved
    }
    // Forward from the catalogue: what "continue" does, flows and dialogs included.
    if (m_nStep <= 2 && target > m_nStep) {
        // For such a category OnContinue goes from 1 to 3 and would overshoot the requested step
        // 2.
        if (target == 2 &&
            CTemplateCatalogue::SkipsTemplates(m_frame.GetCatalogueView()->GetCategoryId()))
            return;  // these categories have no template step: the wizard stays in step 1
        // A jump from 2 to 5 runs through 3 and 4 by way of OnContinue. A cancelled dialog or a
        // failed load leaves m_nStep unchanged, and the check below then ends the loop instead of
        // asking again.
        while (m_nStep < target) {
            const int before = m_nStep;
            OnContinue();
            if (m_nStep == before) return;  // the flow stayed where it was
        }
        // Step 5 is entered a second time, now as by its tab, which turns the subtitle "save /
        // e-mail" into "save".
        if (m_nStep == 5) ChangeStep(5, true);
        return;
    }
    // What is left here is a move back to the catalogue steps or one among steps 3 to 6.
    if (m_nStep == 6) LeaveStep6();
    if (target <= 2) {
        // From step 2 to step 1 the catalogue is already on view, so there is nothing to switch.
        const bool fromDesign = m_nStep >= 3;
        DiscardDesign();
        if (fromDesign) m_frame.SwitchView(false);
        if (target == 1 ||
            CTemplateCatalogue::SkipsTemplates(m_frame.GetCatalogueView()->GetCategoryId()))
            EnterCategories();
        else
            EnterTemplates();
        return;
    }
    if (target == 6) PrepareStep6();
    ChangeStep(target, true);
}

// ---------------------------------------------------------------------- save

void CWizardState::OnSaveDesign() {
    // An empty page is refused before a file is chosen, so it can neither overwrite the design's
    // file nor open the dialog.
    if (!CanSave()) return;
    // A design from the user's own file goes back into it.
    if (!m_strDesignFile.isEmpty())
        SaveTo(m_strDesignFile);
    else
        AskAndSave();
}

void CWizardState::OnSaveDesignAs() {
    if (CanSave()) AskAndSave();
}

bool CWizardState::CanSave() {
    const qv::CDesignPage& page = m_frame.GetDocument().Page();
    // A size or a single item is enough to save; only a page with neither is refused.
    if (page.GetSize() == 0 && page.GetItemCount() == 0) {
        CNumberedMessage::Error(kMsgEmptyDesign);
        return false;
    }
    return true;
}

void CWizardState::AskAndSave() {
    qv::MessageLayer::FileDialogRequest request;
    request.caption = QCoreApplication::translate("CWizardState", "Save As");
    // A design that has a file is offered that name and folder again; a new one starts in the
    // user's template folder without a name.
    if (!m_strDesignFile.isEmpty()) {
        const QFileInfo current(m_strDesignFile);
        request.directory = current.absolutePath();
        request.fileName = current.fileName();
    } else {
        request.directory = CAppPaths::IsInitialised() ? CAppPaths::UserTemplateDir() : QString();
    }
    request.filter = QCoreApplication::translate("CWizardState", "Lumetrion Druckvorlagen (*.lqd)");
    request.defaultSuffix = QStringLiteral("lqd");
    request.objectName = QStringLiteral("savedesign");
    const QString path = qv::MessageLayer::getSaveFileName(&m_frame, request);
    // An empty path is a cancelled dialog, and the design keeps its file name and modified flag.
    if (!path.isEmpty()) SaveTo(path);
}

// The file name, title and modified flag change only after a successful write. After a failure the
// design still counts as unsaved and keeps its earlier file.
bool CWizardState::SaveTo(const QString& path) {
    CComposerDocument& document = m_frame.GetDocument();
    qv::CDesignPage& page = document.Page();
    int code = 0;
    {
        // The inner scope ends the wait cursor before an error message can appear.
        qv::WaitCursor wait;
        code = page.Save(path);  // the stored preview is drawn without touching the page
    }
    if (code != 0) {
        ShowError(Tr(kSaveFailed).arg(QDir::toNativeSeparators(path), page.GetLastError()));
        return false;
    }
    // Later plain saves go here without asking, also when the path came from "Save As".
    m_strDesignFile = path;
    document.Model().SetTitle(QStringLiteral("qvcomposer - ") + path);
    document.SetModifiedFlag(false);
    m_frame.UpdateTitle();
    m_frame.SendCommand(cmd::ID_ZOOM_ALL);
    m_frame.setFocus();
    return true;
}

// The user's folder is tested first, so it may lie inside the template folder and still count as
// the user's. A file outside both folders is the user's too, and without initialised paths every
// file is.
bool CWizardState::IsUsersOwnFile(const QString& path) {
    if (!CAppPaths::IsInitialised()) return true;
    auto inside = [](const QString& file, const QString& folder) {
        const QString dir = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
        const QString f = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
        // The added slash keeps out folders that merely begin alike: with the folder /a/lqd, the
        // file /a/lqd2/x.lqd is not inside.
        return f.startsWith(dir + QLatin1Char('/'));
    };
    // The installation's templates are the starting points of new designs,
    // never overwritten by a plain save.
    return inside(path, CAppPaths::UserTemplateDir()) || !inside(path, CAppPaths::TemplateDir());
}

// Goes to step 3 without the catalogue. On failure LoadTemplate has shown the message and emptied
// the page, and the step stays as it was.
bool CWizardState::OpenTemplate(const QString& path) {
    if (!LoadTemplate(path)) return false;
    EnterDesign();
    return true;
}
