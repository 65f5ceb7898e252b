#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QObject>
#include <QPoint>

#include "editing/PageEditor.h"
#include "editing/PageTracker.h"
#include "view/DesignViewEditor.h"

class CMainFrame;
class CDesignView;
class QAction;
class QMenu;

namespace qv {

class CTextSizeBar;

// Editing on the page view: selection by click, Tab and the insert commands,
// the tracker painted over the page and its drags, the keys, the context
// menus, and the commands of the text bar, photo bar and zoom bar routed to
// the view. The model side is CPageEditor.
class CPageEditing final : public QObject, public CDesignViewEditor {
public:
    // Context menu commands.
    enum : int {
        kTextRotate = 1201,
        kTextMirrorH = 1202,
        kTextMirrorV = 1203,
        kTextLeft = 1204,
        kTextCentre = 1205,
        kTextRight = 1206,
        kTextEdit = 1207,
        kTextDelete = 1208,
        kTextProperties = 1209,
        kTextToBack = 1210,
        kTextToFront = 1211,
        kImageRotate = 1251,
        kImageMirrorH = 1252,
        kImageMirrorV = 1253,
        kImageCopy = 1254,
        kImagePaste = 1255,
        kImageDelete = 1256,
        kImageProperties = 1257,
        kImageToBack = 1259,
        kImageToFront = 1260,
        kCalendarRotate = 1601,
        kCalendarMirrorH = 1602,
        kCalendarMirrorV = 1603,
        kCalendarDelete = 1604,
        kCalendarProperties = 1605,
        kCalendarToBack = 1606,
        kCalendarToFront = 1607,
        // Zoom bar.
        kCentreH = 1018,
        kCentreV = 1020,
        kAlignLeft = 1023,
        kAlignRight = 1027,
        kAlignTop = 1030,
        kAlignBottom = 1033,
        // Keys without a button: zoom in and out a step, the step's help.
        kZoomIn = 47350,
        kZoomOut = 47351,
        kHelp = 47352,
    };
    // Shows a context menu at a global position and returns the chosen item
    // (tests choose without a person).
    using MenuRunner = std::function<QAction*(QMenu& menu, QPoint global)>;

    CPageEditing(CMainFrame& frame, std::unique_ptr<CChoosers> choosers = nullptr);
    ~CPageEditing() override;

    CPageEditor& Editor() { return *editor_; }
    CPageTracker& Tracker() { return tracker_; }
    CTextSizeBar* SizeBar() const { return sizeBar_; }
    void SetMenuRunner(MenuRunner runner) { menuRunner_ = std::move(runner); }
    // The context menu of the selection's type (empty without a selection).
    std::unique_ptr<QMenu> BuildContextMenu();

    // CDesignViewEditor
    bool MousePress(QMouseEvent* event) override;
    bool MouseMove(QMouseEvent* event) override;
    bool MouseRelease(QMouseEvent* event) override;
    bool MouseDoubleClick(QMouseEvent* event) override;
    bool KeyPress(QKeyEvent* event) override;
    void PaintOverlay(QPainter& painter) override;
    bool HasSelection() const override;
    void PageRendered() override;

protected:
    // Focus on the page view: Tab into it selects, the focus is drawn.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InstallCommands();
    void AddButtons();
    void SelectionChanged();
    // Tells assistive technology which item of the page is selected.
    void NotifySelection();
    void SyncTracker();
    QPoint BitmapOrigin() const;  // client position of the page bitmap's corner
    // The objects under a client point, topmost first: each over the whole of
    // its turned rectangle (a text's block, a picture's or calendar's frame);
    // lines never.
    std::vector<CDesignObject*> ObjectsAt(QPoint client) const;
    CDesignObject* ObjectAt(QPoint client) const;
    // The object a press at `client` goes to: the selection on its handles, or
    // inside its frame when nothing lies above it there (or it was picked by
    // clicking at this point); else the topmost object. `below`: the next
    // object under the selection at that point (Alt+click).
    CDesignObject* PressTarget(QPoint client, bool below) const;
    // Runs a tracker drag from `client`; true when the object was changed.
    bool Manipulate(QPoint client);
    void ContextMenu(QPoint client, QPoint global, bool below);
    void Redraw(int index);
    // Tab past the last object (Shift+Tab before the first): the focus leaves the page.
    void LeavePage(bool backward);
    void ZoomStep(int direction);
    void FieldMenu();
    void ShowHelp();
    void PaintFocus(QPainter& painter) const;

    CMainFrame& frame_;
    CDesignView* view_;
    std::unique_ptr<CPageEditor> editor_;
    CPageTracker tracker_;
    CTextSizeBar* sizeBar_ = nullptr;
    MenuRunner menuRunner_;
    // Where the last click without a drag was and what it left selected: a
    // second click there picks the next object below.
    QPoint lastClick_;
    const CDesignObject* lastClicked_ = nullptr;
    bool leaving_ = false;  // a Tab on its way out of the page
};

// Installs editing into the frame (the list in app/FrameExtensions.cpp).
void InstallEditing(CMainFrame& frame);
// The editing of a frame, once installed.
CPageEditing* EditingOf(CMainFrame& frame);

}  // namespace qv
