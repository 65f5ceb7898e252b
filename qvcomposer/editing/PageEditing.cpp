/*
 * Connects the page view, the frame's bars and the keyboard to a CPageEditor, which carries out
 * the changes. The constructor gives the editor its callbacks, registers with frame and view, and
 * then installs commands and buttons, in that order because each step uses the one before. Mouse
 * and key events pick an object, and the tracker turns a drag into old and new rectangles for the
 * editor. The editor reports back through SelectionChanged and Redraw. Editor, tracker and view
 * must agree on the selected object's place, so SyncTracker runs before hit tests and painting
 * that depend on it.
 */
#include "editing/PageEditing.h"

#include <algorithm>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include "app/AppPaths.h"
#include "app/ComposerDocument.h"
#include "commands/CommandIds.h"
#include "editing/MenuIcons.h"
#include "editing/PageAccessible.h"
#include "editing/TextSizeBar.h"
#include "frame/MainFrame.h"
#include "frame/PromoTexts.h"
#include "frame/StepBar.h"
#include "frame/StepTable.h"
#include "model/DesignObject.h"
#include "model/DesignPage.h"
#include "model/DesignText.h"
#include "pictures/ImageFileDialog.h"
#include "platformui/MessageLayer.h"
#include "view/DesignView.h"
#include "view/ZoomBar.h"

namespace qv {

using namespace tracker;

namespace {
// Under this name the frame keeps the pointer that EditingOf reads back.
const char* const kEditingProperty = "qvPageEditing";

// One row of a context menu. The text is the untranslated source; BuildContextMenu translates it
// when the menu is built, so a later change of language takes effect.
struct MenuItem {
    int id;
    const char* text;
    CMenuIcons::Kind icon;
};

// Binds a key to a command and names it in the command's tooltip.
void AddKey(QAction* action, const QKeySequence& key) {
    action->setShortcut(key);
    action->setToolTip(CMainFrame::WithKey(action->toolTip(), key));
}

// The order of rows is the order in the menu, and the id is what ContextMenu sends to the frame.
const MenuItem kTextMenu[] = {
    {1201, QT_TRANSLATE_NOOP("ContextMenu", "rotate 90\u00b0"), CMenuIcons::Rotate},
    {1202, QT_TRANSLATE_NOOP("ContextMenu", "mirror horizontally"), CMenuIcons::MirrorH},
    {1203, QT_TRANSLATE_NOOP("ContextMenu", "mirror vertically"), CMenuIcons::MirrorV},
    {1204, QT_TRANSLATE_NOOP("ContextMenu", "adjust left"), CMenuIcons::AlignLeft},
    {1205, QT_TRANSLATE_NOOP("ContextMenu", "center"), CMenuIcons::AlignCentre},
    {1206, QT_TRANSLATE_NOOP("ContextMenu", "adjust right"), CMenuIcons::AlignRight},
    {1207, QT_TRANSLATE_NOOP("ContextMenu", "edit text"), CMenuIcons::Edit},
    {1208, QT_TRANSLATE_NOOP("ContextMenu", "delete text"), CMenuIcons::Delete},
    {1209, QT_TRANSLATE_NOOP("ContextMenu", "properties"), CMenuIcons::Properties},
    {1210, QT_TRANSLATE_NOOP("ContextMenu", "send to back"), CMenuIcons::ToBack},
    {1211, QT_TRANSLATE_NOOP("ContextMenu", "bring to front"), CMenuIcons::ToFront},
};
// The ids skip 1258, so a loop over them has to name them one by one, as AddButtons does.
const MenuItem kImageMenu[] = {
    {1251, QT_TRANSLATE_NOOP("ContextMenu", "rotate 90\u00b0"), CMenuIcons::Rotate},
    {1252, QT_TRANSLATE_NOOP("ContextMenu", "mirror horizontally"), CMenuIcons::MirrorH},
    {1253, QT_TRANSLATE_NOOP("ContextMenu", "mirror vertically"), CMenuIcons::MirrorV},
    {1254, QT_TRANSLATE_NOOP("ContextMenu", "copy to clipboard"), CMenuIcons::Copy},
    {1255, QT_TRANSLATE_NOOP("ContextMenu", "paste from clipboard"), CMenuIcons::Paste},
    {1256, QT_TRANSLATE_NOOP("ContextMenu", "delete image"), CMenuIcons::Delete},
    {1257, QT_TRANSLATE_NOOP("ContextMenu", "properties"), CMenuIcons::Properties},
    {1259, QT_TRANSLATE_NOOP("ContextMenu", "send to back"), CMenuIcons::ToBack},
    {1260, QT_TRANSLATE_NOOP("ContextMenu", "bring to front"), CMenuIcons::ToFront},
};
const MenuItem kCalendarMenu[] = {
    {1601, QT_TRANSLATE_NOOP("ContextMenu", "rotate by 90\u00b0"), CMenuIcons::Rotate},
    {1602, QT_TRANSLATE_NOOP("ContextMenu", "mirror horizontally"), CMenuIcons::MirrorH},
    {1603, QT_TRANSLATE_NOOP("ContextMenu", "mirror vertically"), CMenuIcons::MirrorV},
    {1604, QT_TRANSLATE_NOOP("ContextMenu", "delete calender"), CMenuIcons::Delete},
    {1605, QT_TRANSLATE_NOOP("ContextMenu", "calender properties"), CMenuIcons::Properties},
    {1606, QT_TRANSLATE_NOOP("ContextMenu", "send back"), CMenuIcons::ToBack},
    {1607, QT_TRANSLATE_NOOP("ContextMenu", "send to front"), CMenuIcons::ToFront},
};
}  // namespace

CPageEditing::CPageEditing(CMainFrame& frame, std::unique_ptr<CChoosers> choosers)
    : QObject(&frame), frame_(frame), view_(frame.GetDesignView()) {
    CComposerDocument& document = frame.GetDocument();
    CPageEditor::Host host;
    // The callbacks run later and capture this, so they ask the frame for its present document on
    // each call.
    host.owner = [this] { return static_cast<QWidget*>(&frame_); };
    host.redraw = [this](int index) { Redraw(index); };
    host.setModified = [this] {
        frame_.GetDocument().SetModifiedFlag(true);
        frame_.UpdateTitle();
    };
    host.selectionChanged = [this] { SelectionChanged(); };
    // The program's open-image dialog, with its preview and file information.
    host.pickPictures = [](QWidget* owner, const QString& folder, bool many) -> QStringList {
        CImageFileDialog dialog(CImageFileDialog::kOpen,
                                CAppPaths::IsInitialised() ? CAppPaths::ProgramDir() : QString(),
                                owner);
        if (!folder.isEmpty()) dialog.setDirectory(folder);
        // Narrowed to one file only when the caller wants one; otherwise the dialog keeps its own
        // mode. A cancelled dialog gives an empty list.
        if (!many) dialog.setFileMode(QFileDialog::ExistingFile);
        const auto choice = dialog.Run();
        return choice ? choice->files : QStringList();
    };
    host.margins = [this] {
        double l = 0, t = 0, r = 0, b = 0;
        // When the printer's margins cannot be read, all four count as zero.
        if (!frame_.GetDocument().Model().GetPrinterMargins(&l, &t, &r, &b)) return QMarginsF();
        return QMarginsF(l, t, r, b);
    };
    host.programDir = CAppPaths::IsInitialised() ? CAppPaths::ProgramDir() : QString();
    editor_ = std::make_unique<CPageEditor>(document.Page(), std::move(host), std::move(choosers));
    editor_->SetFieldNames([this] {
        const FieldSource& source = frame_.GetFieldSource();
        return source.names ? source.names() : QStringList();
    });
    // Stored as a QObject pointer, the type that EditingOf asks the property for.
    frame.setProperty(kEditingProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    InstallPageAccessibility();
    if (view_) {
        view_->SetEditor(this);
        view_->installEventFilter(this);
    }
    InstallCommands();
    AddButtons();
}

CPageEditing::~CPageEditing() {
    // Withdraws only if the view still uses this object, so that an editor set in the meantime
    // stays in place.
    if (view_ && view_->GetEditor() == this) view_->SetEditor(nullptr);
}

void CPageEditing::Redraw(int index) {
    if (!view_) return;
    // An index of zero or more rebuilds that one object, a negative one the whole page.
    view_->SetDrawMode(index >= 0 ? DrawMode::RebuildOne : DrawMode::RebuildAll, index);
    view_->Refresh(true);
}

// ---------------------------------------------------------------- commands

void CPageEditing::InstallCommands() {
    if (!view_) return;
    CCommandMap& c = view_->Commands();
    // The commands keep this reference, so editor_ has to exist before this method runs and must
    // not be replaced afterwards.
    CPageEditor& e = *editor_;
    auto text = [this] { return editor_->SelectedText() != nullptr; };
    // Makes a condition for one type of object. The type is captured by value because the
    // parameter is gone when the condition is asked. A text and a picture cannot be selected at
    // once, so the two delete commands that share the Delete key never both apply.
    auto ofType = [this](int type) {
        return
            [this, type] { return editor_->Selected() && editor_->Selected()->GetType() == type; };
    };
    auto any = [this] { return editor_->Selected() != nullptr; };

    c.Add(cmd::ID_NEW_TEXT, [&e] { e.NewText(); });
    c.Add(
        cmd::ID_EDIT_TEXT, [&e] { e.EditText(false); }, text);
    c.Add(
        cmd::ID_DELETE_TEXT, [&e] { e.DeleteSelection(QStringLiteral("Delete Text")); }, text);
    c.Add(cmd::ID_INSERT_FIELD, [this] { FieldMenu(); });
    c.Add(cmd::ID_TEXT_FONT, [&e] { e.ChooseFont(); });
    c.Add(cmd::ID_TEXT_COLOR, [&e] { e.ChooseColor(); });
    c.Add(cmd::ID_TEXT_REDRAW, [this] {
        // The bar is created later, in AddButtons, and only if the frame has a bar for step 3, so
        // this is checked when the command runs.
        if (sizeBar_) editor_->ApplyBarSize(sizeBar_->Size(), sizeBar_->LineDistance());
    });
    c.Add(cmd::ID_TEXT_REFRESH, [this] { SelectionChanged(); });
    c.Add(cmd::ID_LOAD_IMAGE, [&e] { e.InsertPictures(); });
    c.Add(cmd::ID_PASTE_CLIPBOARD, [&e] { e.PasteNewPicture(); });
    c.Add(
        cmd::ID_DELETE_IMAGE, [&e] { e.DeleteSelection(QStringLiteral("Bitmap deleted")); },
        ofType(CDesignObject::kImage));
    // The condition asks the history each time, so the command follows the number of recorded
    // steps.
    c.Add(
        cmd::ID_UNDO, [&e] { e.Undo(); },
        [this] { return editor_->Funnel().History().UndoCount() > 0; });
    c.Add(
        cmd::ID_REDO, [&e] { e.Redo(); },
        [this] { return editor_->Funnel().History().RedoCount() > 0; });
    c.Add(kZoomIn, [this] { ZoomStep(1); });
    c.Add(kZoomOut, [this] { ZoomStep(-1); });

    const struct {
        int id;
        CPageEditor::Align how;
    } aligns[] = {
        {kCentreH, CPageEditor::Align::CentreH}, {kCentreV, CPageEditor::Align::CentreV},
        {kAlignLeft, CPageEditor::Align::Left},  {kAlignRight, CPageEditor::Align::Right},
        {kAlignTop, CPageEditor::Align::Top},    {kAlignBottom, CPageEditor::Align::Bottom}};
    for (const auto& a : aligns) {
        // A copy for the lambda: the table is a local variable and is gone when the command runs.
        const auto how = a.how;
        c.Add(a.id, [&e, how] { e.AlignOnPage(how); });
    }

    // Context menus: the same commands for each type.
    const int rotate[] = {kTextRotate, kImageRotate, kCalendarRotate};
    for (int id : rotate)
        c.Add(
            id, [&e] { e.Rotate90(); }, any);
    for (int id : {kTextMirrorH, kImageMirrorH, kCalendarMirrorH})
        c.Add(
            id, [&e] { e.Mirror(1); }, any);
    for (int id : {kTextMirrorV, kImageMirrorV, kCalendarMirrorV})
        c.Add(
            id, [&e] { e.Mirror(2); }, any);
    for (int id : {kTextToBack, kImageToBack, kCalendarToBack})
        c.Add(
            id, [&e] { e.Restack(false); }, any);
    for (int id : {kTextToFront, kImageToFront, kCalendarToFront})
        c.Add(
            id, [&e] { e.Restack(true); }, any);
    for (int id : {kTextProperties, kImageProperties, kCalendarProperties})
        c.Add(
            id, [&e] { e.OpenProperties(); }, any);
    // The alignments left, centre and right are passed as 0, 6 and 2; the values do not follow
    // each other, so they cannot be counted up.
    c.Add(
        kTextLeft, [&e] { e.SetTextAlign(0); }, text);
    c.Add(
        kTextCentre, [&e] { e.SetTextAlign(6); }, text);
    c.Add(
        kTextRight, [&e] { e.SetTextAlign(2); }, text);
    c.Add(
        kTextEdit, [&e] { e.EditText(true); }, text);
    c.Add(
        kTextDelete, [&e] { e.DeleteSelection(QStringLiteral("Item deleted")); }, text);
    c.Add(
        kImageCopy, [&e] { e.CopyPicture(); }, ofType(CDesignObject::kImage));
    c.Add(
        kImagePaste, [&e] { e.ReplacePictureFromClipboard(); }, ofType(CDesignObject::kImage));
    c.Add(
        kImageDelete, [&e] { e.DeleteSelection(QStringLiteral("Item deleted")); },
        ofType(CDesignObject::kImage));
    c.Add(
        kCalendarDelete, [&e] { e.DeleteSelection(QStringLiteral("Item deleted")); },
        ofType(CDesignObject::kCalendar));
}

void CPageEditing::AddButtons() {
    // Shortens the calls below. The literals are only marked for translation here and go to the
    // frame in their source wording.
    auto add = [this](int id, const char* text, const char* tip, QKeySequence key = {},
                      QIcon icon = {}) {
        return frame_.AddCommand(
            {id, QString::fromUtf8(text), QString::fromUtf8(tip), key, std::move(icon)});
    };
    // Step 3: texts.
    add(cmd::ID_NEW_TEXT, QT_TRANSLATE_NOOP("Commands", "enter new\ntext"),
        QT_TRANSLATE_NOOP("Commands", "enter a new text"), {},
        CMenuIcons::Icon(CMenuIcons::NewText));
    add(cmd::ID_EDIT_TEXT, QT_TRANSLATE_NOOP("Commands", "edit text"),
        QT_TRANSLATE_NOOP("Commands", "edit the selected text"), {},
        CMenuIcons::Icon(CMenuIcons::Edit));
    add(cmd::ID_DELETE_TEXT, QT_TRANSLATE_NOOP("Commands", "delete text"),
        QT_TRANSLATE_NOOP("Commands", "delete the selected text"), {},
        CMenuIcons::Icon(CMenuIcons::Delete));
    add(cmd::ID_INSERT_FIELD, QT_TRANSLATE_NOOP("Commands", "insert\nfield"),
        QT_TRANSLATE_NOOP("Commands",
                          "insert a field of the address list («Name»): each address label "
                          "shows its own address there"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), CMenuIcons::Icon(CMenuIcons::Field));
    add(cmd::ID_TEXT_FONT, QT_TRANSLATE_NOOP("Commands", "choose\nfont"),
        QT_TRANSLATE_NOOP("Commands", "choose the font"), {}, CMenuIcons::Icon(CMenuIcons::Font));
    add(cmd::ID_TEXT_COLOR, QT_TRANSLATE_NOOP("Commands", "choose fontcolor"),
        QT_TRANSLATE_NOOP("Commands", "choose the colour of the text"), {},
        CMenuIcons::Icon(CMenuIcons::Colour));
    // Step 4: photos.
    add(cmd::ID_LOAD_IMAGE, QT_TRANSLATE_NOOP("Commands", "load and insert image"),
        QT_TRANSLATE_NOOP("Commands", "load and insert image"), {},
        CMenuIcons::Icon(CMenuIcons::Picture));
    add(cmd::ID_PASTE_CLIPBOARD, QT_TRANSLATE_NOOP("Commands", "paste from\nclipboard"),
        QT_TRANSLATE_NOOP("Commands", "paste a picture from the clipboard"), {},
        CMenuIcons::Icon(CMenuIcons::Paste));
    add(cmd::ID_DELETE_IMAGE, QT_TRANSLATE_NOOP("Commands", "delete image"),
        QT_TRANSLATE_NOOP("Commands", "delete the selected image"), {},
        CMenuIcons::Icon(CMenuIcons::Delete));
    // Zoom bar: alignment, undo, redo.
    // The buttons show the short letters; tooltips and screen readers the full names.
    const struct {
        int id;
        const char* letters;
        const char* name;
    } aligners[] = {{kCentreH, QT_TRANSLATE_NOOP("Commands", "H"),
                     QT_TRANSLATE_NOOP("Commands", "Centre horizontally")},
                    {kCentreV, QT_TRANSLATE_NOOP("Commands", "V"),
                     QT_TRANSLATE_NOOP("Commands", "Centre vertically")},
                    {kAlignLeft, QT_TRANSLATE_NOOP("Commands", "Le"),
                     QT_TRANSLATE_NOOP("Commands", "Align left")},
                    {kAlignRight, QT_TRANSLATE_NOOP("Commands", "Ri"),
                     QT_TRANSLATE_NOOP("Commands", "Align right")},
                    {kAlignTop, QT_TRANSLATE_NOOP("Commands", "To"),
                     QT_TRANSLATE_NOOP("Commands", "Align top")},
                    {kAlignBottom, QT_TRANSLATE_NOOP("Commands", "Bo"),
                     QT_TRANSLATE_NOOP("Commands", "Align bottom")}};
    for (const auto& a : aligners) add(a.id, a.letters, a.name);
    add(cmd::ID_UNDO, QT_TRANSLATE_NOOP("Commands", "undo"), QT_TRANSLATE_NOOP("Commands", "undo"),
        QKeySequence(Qt::CTRL | Qt::Key_Z), CMenuIcons::Icon(CMenuIcons::Undo));
    QAction* redo = add(cmd::ID_REDO, QT_TRANSLATE_NOOP("Commands", "redo"),
                        QT_TRANSLATE_NOOP("Commands", "redo"), QKeySequence(Qt::CTRL | Qt::Key_Y),
                        CMenuIcons::Icon(CMenuIcons::Redo));
    // setShortcuts replaces the key given above, so Ctrl+Y is listed again, and first, which keeps
    // it the primary one.
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::Key_A),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // Keys of desktop habit: Delete on the page, zoom in, out and to 100 %, help.
    for (int id : {cmd::ID_DELETE_TEXT, cmd::ID_DELETE_IMAGE})
        AddKey(frame_.GetCommand(id), QKeySequence::Delete);
    add(kZoomIn, QT_TRANSLATE_NOOP("Commands", "zoom in"), QT_TRANSLATE_NOOP("Commands", "zoom in"),
        QKeySequence(Qt::CTRL | Qt::Key_Plus));
    // On many keyboards "+" is Shift with "=", so Ctrl+= lets the user zoom in without Shift.
    frame_.GetCommand(kZoomIn)->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    add(kZoomOut, QT_TRANSLATE_NOOP("Commands", "zoom out"),
        QT_TRANSLATE_NOOP("Commands", "zoom out"), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    AddKey(frame_.GetCommand(cmd::ID_ZOOM_100), QKeySequence(Qt::CTRL | Qt::Key_0));
    add(kHelp, QT_TRANSLATE_NOOP("Commands", "help"),
        QT_TRANSLATE_NOOP("Commands", "what to do in this step"), QKeySequence::HelpContents);
    // Help goes into the frame's command map, while the editing commands are in the view's.
    frame_.Commands().Add(kHelp, [this] { ShowHelp(); });
    for (int id :
         {1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208, 1209, 1210, 1211, 1251, 1252, 1253,
          1254, 1255, 1256, 1257, 1259, 1260, 1601, 1602, 1603, 1604, 1605, 1606, 1607})
        frame_.GetCommand(id);

    // A frame without this bar simply gets no text buttons; sizeBar_ then stays null, and its
    // users check for that.
    if (CStepBar* bar = frame_.GetStepBar(3)) {
        for (int id : {cmd::ID_NEW_TEXT, cmd::ID_EDIT_TEXT, cmd::ID_DELETE_TEXT,
                       cmd::ID_INSERT_FIELD, cmd::ID_TEXT_FONT, cmd::ID_TEXT_COLOR}) {
            QToolButton* button = bar->AddCommandButton(id);
            // The bar is full: "insert field" shows its picture; its name and
            // tooltip say what it does.
            if (id == cmd::ID_INSERT_FIELD) button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
        // The bar reports size and line distance together, and they take the same way through
        // ApplyBarSize as the ID_TEXT_REDRAW command.
        sizeBar_ = new CTextSizeBar(
            [this](double size, int distance) { editor_->ApplyBarSize(size, distance); }, bar);
        bar->AddWidget(sizeBar_);
    }
    if (CStepBar* bar = frame_.GetStepBar(4))
        for (int id : {cmd::ID_LOAD_IMAGE, cmd::ID_PASTE_CLIPBOARD, cmd::ID_DELETE_IMAGE})
            bar->AddCommandButton(id);
    // The casts give the list a single type, since the alignment ids are enumerators and the undo
    // ids are not of that enumeration.
    if (CZoomBar* zoom = frame_.GetZoomBar())
        for (int id : {int(kCentreH), int(kCentreV), int(kAlignLeft), int(kAlignRight),
                       int(kAlignTop), int(kAlignBottom), cmd::ID_UNDO, cmd::ID_REDO}) {
            QToolButton* button = zoom->AddCommandButton(id);
            // Named by the action's tooltip without its key ("Align left", "undo").
            button->setAccessibleName(
                button->defaultAction()->toolTip().section(QStringLiteral(" ("), 0, 0));
        }
    // Comes last so that the new buttons start out matching the present selection and history.
    frame_.UpdateCommandStates();
}

// The field names of the address list as a menu under "insert field"; the
// one chosen goes into the selected text (a new text without one). Without a
// list the menu offers to choose one.
void CPageEditing::FieldMenu() {
    const FieldSource& source = frame_.GetFieldSource();
    // The source may have no function for names; the menu then shows the same disabled line as for
    // an empty list.
    const QStringList names = source.names ? source.names() : QStringList();
    QMenu menu;
    menu.setObjectName(QStringLiteral("fieldMenu"));
    // A name is only text: an "&" in it is shown, never taken for a shortcut.
    for (const QString& name : names)
        menu.addAction(QString(name).replace(QLatin1Char('&'), QStringLiteral("&&")))
            ->setData(name);
    if (names.isEmpty())
        menu.addAction(QCoreApplication::translate("CPageEditing", "no address list chosen"))
            ->setEnabled(false);
    QAction* choose = nullptr;
    if (source.choose) {
        menu.addSeparator();
        choose =
            menu.addAction(QCoreApplication::translate("CPageEditing", "choose address list..."));
    }
    // The menu opens above the visible "insert field" button, raised by its own height. Without
    // such a button it opens at the centre of the view, and without a view at the pointer.
    QPoint global = view_ ? view_->mapToGlobal(view_->rect().center()) : QCursor::pos();
    if (CStepBar* bar = frame_.GetStepBar(3))
        if (QToolButton* button = bar->GetButton(cmd::ID_INSERT_FIELD);
            button && button->isVisible())
            global = button->mapToGlobal(QPoint(0, 0)) - QPoint(0, menu.sizeHint().height());
    // A runner, when set, takes the place of the modal menu and returns the chosen action; null
    // means that the menu was dismissed.
    QAction* chosen = menuRunner_ ? menuRunner_(menu, global) : menu.exec(global);
    if (!chosen) return;
    // choose is null when the source offers no chooser. The check of chosen above keeps two null
    // pointers from matching here.
    if (chosen == choose) {
        // The new call reads the names again and builds a fresh menu. When choosing fails or is
        // cancelled, nothing is inserted.
        if (source.choose()) FieldMenu();  // now with the list's fields
        return;
    }
    // The name comes from the action's data, because the visible text has its "&" doubled: "R&D"
    // is shown from "R&&D".
    editor_->InsertField(chosen->data().toString());
}

// ---------------------------------------------------------------- selection

void CPageEditing::SelectionChanged() {
    // The tracker is moved first, so that the repaint requested below and the accessibility events
    // find it at the new object.
    SyncTracker();
    NotifySelection();
    // For a text, GetHeight is the font height. With no text selected the bar keeps its last
    // values.
    if (CDesignText* text = editor_->SelectedText(); text && sizeBar_)
        sizeBar_->Show(text->GetHeight(), text->GetLineSpacing());
    if (view_) view_->viewport()->update();
    frame_.UpdateCommandStates();
}

void CPageEditing::NotifySelection() {
    // Without a listening assistive tool the walk over the page is spared.
    if (!view_ || !QAccessible::isActive()) return;
    CDesignObject* o = editor_->Selected();
    int item = -1;
    CDesignPage& page = editor_->Page();
    // n counts only objects that are not lines, which makes it the child number used by
    // PageAccessible. With a line, a text and a selected photo, item becomes 1.
    for (int i = 0, n = 0; i < page.GetSize(); ++i) {
        if (page.GetAt(i)->GetType() == CDesignObject::kLine) continue;
        if (page.GetAt(i) == o) item = n;
        ++n;
    }
    // Reached with nothing selected and also for a line, which has no item in the list.
    if (item < 0) {
        QAccessibleEvent cleared(view_, QAccessible::SelectionRemove);
        QAccessible::updateAccessibility(&cleared);
        return;
    }
    QAccessibleEvent selection(view_, QAccessible::Selection);
    selection.setChild(item);
    QAccessible::updateAccessibility(&selection);
    // Focus is reported only while the page has the keyboard; otherwise a reader would be drawn
    // away from the control in use.
    if (view_->hasFocus()) {
        QAccessibleEvent focus(view_, QAccessible::Focus);
        focus.setChild(item);
        QAccessible::updateAccessibility(&focus);
    }
}

// The offset between the two pixel systems used here: objects give their rectangles relative to
// the page bitmap, while mouse and tracker work in viewport coordinates.
QPoint CPageEditing::BitmapOrigin() const {
    return view_ ? view_->GetDestRect().topLeft() : QPoint();
}

void CPageEditing::SyncTracker() {
    CDesignObject* o = editor_->Selected();
    // During a drag the tracker runs ahead of the object, so setting it from the object would
    // throw the frame back. With nothing selected it is hidden even then.
    if (!o || tracker_.IsDragging()) {
        if (!o) tracker_.Hide();
        return;
    }
    const QRect r = o->GetPixelRect().translated(BitmapOrigin());
    tracker_.Set(Edges::of(r), o->GetAngle());
}

// True as soon as the page holds one object that is not a line, whether or not it is selected.
bool CPageEditing::HasSelection() const {
    // The page keeps Tab while it has objects to go through; LeavePage lets it go.
    if (leaving_) return false;
    CDesignPage& page = editor_->Page();
    for (int i = 0; i < page.GetSize(); ++i)
        if (page.GetAt(i)->GetType() != CDesignObject::kLine) return true;
    return false;
}

void CPageEditing::PageRendered() {
    // Sync comes first because SyncTracker reads the selection from the editor.
    editor_->Sync();
    SyncTracker();
}

void CPageEditing::PaintOverlay(QPainter& painter) {
    // Repeated at each painting, since scrolling or zooming moves the bitmap without any change of
    // selection. The focus ring is drawn last and lies over the tracker.
    SyncTracker();
    tracker_.Paint(painter);
    PaintFocus(painter);
}

void CPageEditing::PaintFocus(QPainter& painter) const {
    if (!view_ || !view_->hasFocus()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor focus = view_->palette().color(QPalette::Active, QPalette::Highlight);
    painter.setBrush(Qt::NoBrush);
    // The page: a ring just outside its border and shadow.
    painter.setPen(QPen(focus, 3));
    // The page rectangle is relative to the bitmap and needs the offset; the tracker's rectangle
    // below is already in viewport coordinates.
    const QRect page = view_->GetPageRect().translated(BitmapOrigin());
    painter.drawRect(page.adjusted(-6, -6, 6, 6));
    // The selected object: a solid ring around the tracker's frame.
    if (tracker_.IsVisible() && !tracker_.IsDragging()) {
        const Edges r = tracker_.Rect();
        // The frame is widened by 4 pixels on each side before turning, so the ring keeps the same
        // distance at any angle.
        const auto corners = TurnedCorners(Edges{r.left - 4, r.top - 4, r.right + 4, r.bottom + 4},
                                           tracker_.Angle());
        painter.drawPolygon(corners.data(), int(corners.size()));
    }
    painter.restore();
}

bool CPageEditing::eventFilter(QObject* watched, QEvent* event) {
    if (watched != view_) return false;
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Only arriving by Tab or Shift+Tab selects an object. A mouse click picks its own in
        // MousePress, and an existing selection is kept.
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) &&
            view_->IsEditEnabled() && !editor_->Selected())
            editor_->SelectFirst(reason == Qt::BacktabFocusReason);
        view_->viewport()->update();
    } else if (event->type() == QEvent::FocusOut) {
        view_->viewport()->update();
    }
    // False in every case: the filter only watches, and the view still handles its focus events
    // itself.
    return false;
}

void CPageEditing::LeavePage(bool backward) {
    // The view hands Tab on to the next control once the page lets it go.
    leaving_ = true;
    QKeyEvent tab(QEvent::KeyPress, backward ? Qt::Key_Backtab : Qt::Key_Tab,
                  backward ? Qt::ShiftModifier : Qt::NoModifier);
    // sendEvent delivers the key at once, while leaving_ is set: KeyPress then declines it and
    // HasSelection answers false. A posted event would arrive after the flag is cleared and come
    // back here through KeyPress.
    QApplication::sendEvent(view_, &tab);
    leaving_ = false;
}

void CPageEditing::ZoomStep(int direction) {
    // The zoom bar's steps, smallest first; "all" counts as the step nearest its scale.
    static const std::pair<double, int> kSteps[] = {{0.5, cmd::ID_ZOOM_50},
                                                    {0.75, cmd::ID_ZOOM_75},
                                                    {1.0, cmd::ID_ZOOM_100},
                                                    {1.5, cmd::ID_ZOOM_150},
                                                    {2.0, cmd::ID_ZOOM_200}};
    if (!view_) return;
    double zoom = view_->GetZoom();
    // Zero or less stands for fitting the page, so the factor is worked out from pixels per
    // millimetre. At 96 dpi, 100 % is 96 / 25.4 = 3.78; a scale of 2.5 gives 0.66, so zooming in
    // leads to 75 % and zooming out to 50 %.
    if (zoom <= 0) {
        const double dpi = view_->logicalDpiY() > 0 ? view_->logicalDpiY() : 96;
        zoom = view_->GetScale() / (dpi / 25.4);
    }
    const int n = int(std::size(kSteps));
    int target = -1;
    // The search takes the nearest step beyond the present zoom. The tolerance keeps rounding from
    // choosing the present step again: from 1.0 it goes to 1.5 or 0.75.
    if (direction > 0) {
        for (int i = 0; i < n && target < 0; ++i)
            if (kSteps[i].first > zoom + 1e-6) target = i;
    } else {
        for (int i = n - 1; i >= 0 && target < 0; --i)
            if (kSteps[i].first < zoom - 1e-6) target = i;
    }
    // At either end no step is found and nothing is sent. Otherwise the zoom changes through the
    // same command as the zoom bar's.
    if (target >= 0) frame_.SendCommand(kSteps[target].second);
}

void CPageEditing::ShowHelp() {
    const int step = frame_.GetStep();
    // The help begins with the text for the current step and adds the list of keys, which is the
    // same in each step. That list repeats what KeyPress, MousePress and AddButtons do, so it has
    // to change with them.
    QString text = PromoText(StepAt(step).promoTextId);
    text += QCoreApplication::translate(
        "CPageEditing",
        "\n\nKeys:\nTab, Shift+Tab: the next or previous control; on the page, the next or "
        "previous object\nArrow keys: move the selected object by 1 mm\nEnter: its "
        "properties\nDelete: delete it\nEscape: select nothing\nAlt+click: the object "
        "below\nCtrl+Z, Ctrl+Y: undo, redo\nCtrl+plus, Ctrl+minus, Ctrl+0: zoom\nCtrl+S: save "
        "the design\nCtrl+P: print\nAlt+Left, Alt+Right: back, continue");
    MessageLayer::messageBox(&frame_, text,
                             QCoreApplication::translate("CPageEditing", "lumetrion help"),
                             MB_OK | MB_ICONINFORMATION);
}

std::vector<CDesignObject*> CPageEditing::ObjectsAt(QPoint client) const {
    std::vector<CDesignObject*> under;
    // The test is made at the middle of the pixel in bitmap coordinates: a click at (110, 60) with
    // the bitmap at (100, 50) tests (10.5, 10.5).
    const QPointF b = QPointF(client - BitmapOrigin()) + QPointF(0.5, 0.5);  // pixel centre
    CDesignPage& page = editor_->Page();
    // Runs backwards through the drawing order, so the topmost object comes first in the result.
    // PressTarget relies on this.
    for (int i = page.GetSize() - 1; i >= 0; --i) {
        CDesignObject* o = page.GetAt(i);
        if (o->GetType() == CDesignObject::kLine) continue;
        if (InsideTurned(Edges::of(o->GetPixelRect()), o->GetAngle(), b)) under.push_back(o);
    }
    return under;
}

CDesignObject* CPageEditing::ObjectAt(QPoint client) const {
    const auto under = ObjectsAt(client);
    return under.empty() ? nullptr : under.front();
}

namespace {
bool SamePlace(QPoint a, QPoint b) {
    // The horizontal and vertical distances are added: a shift of (2, 1) is still the same place,
    // (2, 2) no longer.
    return (a - b).manhattanLength() <= 3;
}
}  // namespace

// Decides which object a press at this point is meant for, without selecting it. Press, context
// menu and cursor all ask here, so the pointer's shape agrees with what a click would do.
CDesignObject* CPageEditing::PressTarget(QPoint client, bool below) const {
    CDesignObject* selected = editor_->Selected();
    const int hit = selected ? tracker_.HitTest(client) : kNone;
    // A handle belongs to the selected object even where another object lies over it; otherwise a
    // covered object could not be resized or turned.
    if (!below && hit != kNone && hit != kInside) return selected;  // a handle
    const auto under = ObjectsAt(client);
    const auto at = std::find(under.begin(), under.end(), selected);
    if (below) {
        // One step further down the stack, from the bottom back to the top: with A over B over C,
        // B leads to C and C to A.
        if (at != under.end()) return under[std::size_t(at - under.begin() + 1) % under.size()];
        // The selected object is not under the point, so the second from the top is taken, or the
        // only one there.
        return under.size() > 1 ? under[1] : under.empty() ? nullptr : under.front();
    }
    if (hit == kInside) {
        // True when the previous click at this place chose the selected object. It then stays the
        // target although another one covers it, so an object reached by clicking through can be
        // dragged.
        const bool pickedHere =
            at != under.end() && lastClicked_ == selected && SamePlace(client, lastClick_);
        if (under.empty() || under.front() == selected || pickedHere) return selected;
    }
    return under.empty() ? nullptr : under.front();
}

// ---------------------------------------------------------------- mouse

bool CPageEditing::Manipulate(QPoint client) {
    CDesignObject* o = editor_->Selected();
    if (!o) return false;
    // A calendar may change height and width separately; other objects keep their proportions.
    tracker_.SetProportional(o->GetType() != CDesignObject::kCalendar);
    // Taken before Track, which moves the tracker's rectangle; the editor needs both the old and
    // the new one.
    const Edges before = tracker_.Rect();
    CPageTracker::Feedback feedback;
    feedback.status = [this](const QString& text) {
        if (CZoomBar* zoom = frame_.GetZoomBar()) zoom->SetStatusText(text);
    };
    feedback.toMillimetre = [this](QPoint c) { return view_->ClientToMillimetre(c); };
    feedback.pixelsPerMm = view_->GetScale();
    const auto result = tracker_.Track(view_->viewport(), client, feedback,
                                       [this] { view_->viewport()->repaint(); });
    // Without a result nothing reaches the editor. The tracker goes back to the object's place,
    // and false tells MousePress to treat this as a plain click.
    if (!result) {
        SyncTracker();
        view_->viewport()->update();
        return false;
    }
    // The part that was gripped decides the kind: the turning handle rotates, the inside moves,
    // and each other handle resizes.
    const CPageEditor::Drag kind = result->hit == kTurn     ? CPageEditor::Drag::Rotate
                                   : result->hit == kInside ? CPageEditor::Drag::Move
                                                            : CPageEditor::Drag::Resize;
    editor_->ApplyDrag(kind, before.toRect(), result->rect.toRect(), result->angle);
    return true;
}

bool CPageEditing::MousePress(QMouseEvent* event) {
    editor_->Sync();
    const QPoint p = event->position().toPoint();
    const bool below = event->modifiers().testFlag(Qt::AltModifier);
    if (event->button() == Qt::RightButton) {
        ContextMenu(p, event->globalPosition().toPoint(), below);
        return true;
    }
    if (event->button() != Qt::LeftButton) return false;
    view_->setFocus(Qt::MouseFocusReason);
    SyncTracker();
    CDesignObject* target = PressTarget(p, below);
    // Has to be worked out before lastClicked_ is cleared below.
    const bool again = !below && target && target == lastClicked_ && SamePlace(p, lastClick_);
    if (target != editor_->Selected()) editor_->Select(target);
    // Cleared early so that a press on empty space or a drag, which both return before the end,
    // does not count as the first of two clicks.
    lastClicked_ = nullptr;
    if (!target) return true;
    // The press may have selected a new object just now; it can be dragged at once with the same
    // press.
    if (tracker_.HitTest(p) != kNone && Manipulate(p)) return true;
    // A click without a drag. Once more at the same point: the next object below.
    if (again) {
        // With a photo over a text, the first click selects the photo, the second the text, and
        // the third the photo again. A lone object stays selected because next is then the target
        // itself.
        if (CDesignObject* next = PressTarget(p, true); next && next != target)
            editor_->Select(next);
    }
    lastClick_ = p;
    // Taken from the editor and not from target, because the selection may just have gone one
    // object down.
    lastClicked_ = editor_->Selected();
    return true;
}

bool CPageEditing::MouseMove(QMouseEvent* event) {
    if (!view_) return false;
    const QPoint p = event->position().toPoint();
    Qt::CursorShape shape = Qt::ArrowCursor;
    bool chosen = false;
    if (editor_->Selected()) {
        switch (tracker_.HitTest(p)) {
            case kTopLeft:
            case kBottomRight:
                shape = Qt::SizeFDiagCursor;
                chosen = true;
                break;
            case kTopRight:
            case kBottomLeft:
                shape = Qt::SizeBDiagCursor;
                chosen = true;
                break;
            case kInside:
                shape = Qt::SizeAllCursor;
                chosen = true;
                break;
            case kTurn:
                shape = Qt::CrossCursor;
                chosen = true;
                break;
            default:
                break;
        }
    }
    // The pointer is inside the selected object's frame, but a press would go to an object lying
    // over it, so the moving cursor would mislead.
    if (chosen && PressTarget(p, false) != editor_->Selected()) chosen = false;
    if (!chosen) shape = ObjectAt(p) ? Qt::PointingHandCursor : Qt::ArrowCursor;
    view_->viewport()->setCursor(shape);
    // The event is not used up here, so the view can go on with it.
    return false;
}

bool CPageEditing::MouseRelease(QMouseEvent*) {
    return false;
}

bool CPageEditing::MouseDoubleClick(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !editor_->Selected()) return false;
    // Forgotten so that the next single click at this place does not step down to the object
    // below.
    lastClicked_ = nullptr;
    editor_->OpenProperties();
    return true;
}

void CPageEditing::ContextMenu(QPoint client, QPoint global, bool below) {
    SyncTracker();
    // The object under the pointer becomes the selection first, because the menu and its commands
    // work on the selection.
    if (CDesignObject* target = PressTarget(client, below); target != editor_->Selected())
        editor_->Select(target);
    if (!editor_->Selected()) return;
    std::unique_ptr<QMenu> menu = BuildContextMenu();
    QAction* chosen = menuRunner_ ? menuRunner_(*menu, global) : menu->exec(global);
    // Only the id leaves the menu. The frame runs the command like one from a button.
    if (chosen) frame_.SendCommand(chosen->data().toInt());
}

std::unique_ptr<QMenu> CPageEditing::BuildContextMenu() {
    // The view as parent serves for placing and style; the returned pointer deletes the menu
    // before the view does.
    auto menu = std::make_unique<QMenu>(view_);
    menu->setObjectName(QStringLiteral("qvcomposer-161"));
    CDesignObject* o = editor_->Selected();
    // The result is an empty menu and not null, so callers can use it without a check.
    if (!o) return menu;
    // Generic because the three tables have different lengths; taken by reference they stay arrays
    // that the loop can walk.
    auto fill = [&menu](const auto& items) {
        for (const MenuItem& item : items) {
            QAction* a = menu->addAction(CMenuIcons::Icon(item.icon),
                                         QCoreApplication::translate("ContextMenu", item.text));
            a->setData(item.id);
            a->setObjectName(QStringLiteral("command%1").arg(item.id));
        }
    };
    switch (o->GetType()) {
        case CDesignObject::kText:
            fill(kTextMenu);
            break;
        case CDesignObject::kImage:
            fill(kImageMenu);
            break;
        case CDesignObject::kCalendar:
            fill(kCalendarMenu);
            break;
        default:
            break;
    }
    return menu;
}

// ---------------------------------------------------------------- keys

bool CPageEditing::KeyPress(QKeyEvent* event) {
    editor_->Sync();
    // During LeavePage the same Tab arrives here again and must pass on to the view.
    if (leaving_) return false;
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // Qt reports Shift+Tab as the key Backtab, so the Shift modifier need not be tested.
        const bool backward = event->key() == Qt::Key_Backtab;
        // When there is no further object in this direction, the focus leaves the page. The
        // original key counts as handled either way, since LeavePage sends one of its own.
        if (!editor_->SelectNext(backward)) LeavePage(backward);
        event->accept();
        return true;
    }
    if (!editor_->Selected()) return false;
    const bool arrow = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right ||
                       event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    // A fresh press ends the running series of moves, while the repeats of a held key continue it.
    // Ten repeats thus belong to one series, ten separate presses to ten.
    if (arrow && !event->isAutoRepeat()) editor_->EndMoveBurst();
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            editor_->OpenProperties();
            break;
        case Qt::Key_Left:
            editor_->MoveBy(-1.0, 0);
            break;
        case Qt::Key_Right:
            editor_->MoveBy(1.0, 0);
            break;
        case Qt::Key_Up:
            editor_->MoveBy(0, -1.0);
            break;
        case Qt::Key_Down:
            editor_->MoveBy(0, 1.0);
            break;
        // The delete commands with this key apply to texts and pictures; this case takes whatever
        // is selected, calendars included.
        case Qt::Key_Delete:
            editor_->DeleteSelection(QStringLiteral("Item deleted"));
            break;
        case Qt::Key_Escape:
            editor_->Select(nullptr);
            break;
        default:
            // Other keys stay unaccepted, so the view can still use them.
            return false;
    }
    event->accept();
    return true;
}

// ---------------------------------------------------------------- install

void InstallEditing(CMainFrame& frame) {
    // A second call for the same frame does nothing; otherwise two objects would filter the view's
    // events and add each button twice.
    if (!frame.GetDesignView() || EditingOf(frame)) return;
    new CPageEditing(frame);  // owned by the frame (QObject parent)
}

CPageEditing* EditingOf(CMainFrame& frame) {
    // A frame without the property gives an invalid variant, which reads as a null pointer and
    // stays null through the cast.
    return static_cast<CPageEditing*>(frame.property(kEditingProperty).value<QObject*>());
}

}  // namespace qv
