// Editing on the real page view inside the main frame, driven with mouse and
// key events: selection, drags at 100 % and 200 % and on a turned object,
// cancelling, keys, context menus, the bars' commands and undo.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "TestPaths.h"
#include "app/AppPaths.h"
#include "app/ComposerDocument.h"
#include "commands/CommandIds.h"
#include "editing/PageEditing.h"
#include "editing/TextEntryDialog.h"
#include "editing/TextSizeBar.h"
#include "frame/MainFrame.h"
#include "frame/StepBar.h"
#include "model/DesignCalendar.h"
#include "model/DesignImage.h"
#include "model/DesignPage.h"
#include "model/DesignText.h"
#include "platformui/MessageLayer.h"
#include "view/DesignView.h"
#include "view/ZoomBar.h"

using namespace qv;

namespace {

// Queues the event instead of delivering it, so it runs when the event loop next turns, in the
// order of posting. The event must be made with new, because postEvent takes ownership and deletes
// it after delivery. The modifiers are fixed to none; a test that needs Alt has to put it on its
// own press.
void PostMouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    QCoreApplication::postEvent(w, new QMouseEvent(type, QPointF(p), QPointF(w->mapToGlobal(p)),
                                                   button, buttons, Qt::NoModifier));
}

// Builds a real document, frame and page view for each test. The members' order matters: they are
// destroyed from the last to the first, so the frame goes before the document it was built on, and
// the temporary directory outlives both.
class PageEditingTest : public ::testing::Test {
protected:
    // The order is part of the setup: the handler comes first so that no message can stop the run,
    // the template is saved before the frame opens it, and the screen resolution is set before the
    // template is laid out. A failed ASSERT leaves SetUp, and the test body is then skipped.
    void SetUp() override {
        // Messages are recorded and answered with OK. Dialogs go to the test's own function, or
        // are rejected when none is set, so an unexpected dialog cannot wait for a user who is not
        // there.
        handler = std::make_unique<ScopedMessageHandler>(
            [this](const MessageRequest& m) {
                messages << m.text;
                return int(IDOK);
            },
            [this](QDialog& d) { return modal ? modal(d) : int(QDialog::Rejected); });
        document.OnNewDocument();
        document.Model().SetPrinterInfo({[] { return false; }, {}});
        *CAppPaths::PrinterWarningFlag() = 0;
        // A design with a text and a 400 x 200 picture.
        CDesignPage page;
        // Added first, so the text has index 0 and lies at the bottom of the stack, at 20 mm, 20
        // mm.
        page.AddText(QStringLiteral("Hello"), QStringLiteral("Arial"), 0, 20, 20, 20, 0, 0, 0);
        QImage img(400, 200, QImage::Format_RGB32);
        img.fill(qRgb(30, 120, 200));
        // Placed at 60 mm, 80 mm with a height of 40 mm. The width follows from the pixels: 40 *
        // 400 / 200 = 80 mm. Many of the numbers expected below start from these values.
        page.AddImage(Bitmap(img, 24), 60, 80, 0, 40, 0, 0);
        path = dir.filePath(QStringLiteral("card.lqd"));
        ASSERT_EQ(page.Save(path), 0);
        frame = std::make_unique<CMainFrame>(document);
        ASSERT_TRUE(frame->Create());
        frame->resize(1024, 768);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        // Fixes the resolution, so that pixel distances do not depend on the screen of the machine
        // that runs the tests.
        view()->SetScreenDpi(96, 96);
        ASSERT_TRUE(frame->OpenTemplate(path));
        editing = EditingOf(*frame);
        ASSERT_NE(editing, nullptr);
        // Lets waiting layout and paint events run before a test reads any rectangle from the
        // view.
        QApplication::processEvents();
    }
    // Empties the queue while the frame and the document still exist; the members are destroyed
    // only after this.
    void TearDown() override { QApplication::processEvents(); }

    CDesignView* view() const { return frame->GetDesignView(); }
    QWidget* port() const { return view()->viewport(); }
    CDesignPage& page() { return document.Page(); }
    // Looked up by index at each call, so the answer follows the present stacking order. After a
    // deletion or a restacking the same call may name another object or none.
    CDesignObject* text() { return page().GetAt(0); }
    CDesignObject* image() { return page().GetAt(1); }
    // An object's pixel rectangle is counted from the page picture, mouse events from the
    // viewport; adding the corner of the destination rectangle turns one into the other. The
    // result is out of date after a zoom, a move or a resize and must then be read again.
    QRect ClientRect(CDesignObject* o) const {
        return o->GetPixelRect().translated(view()->GetDestRect().topLeft());
    }
    // A press on an object may start a drag at once, so the release waits in
    // the queue as a person's would.
    void Click(QPoint p) {
        // Posted before the press on purpose. If the press handler runs an event loop until the
        // button is let go, a release posted after it would not be reached. If the handler returns
        // at once, processEvents below delivers the release.
        PostMouse(port(), QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
        QTest::mousePress(port(), Qt::LeftButton, {}, p);
        QApplication::processEvents();
    }
    // A drag as a person makes it: press, moves, release.
    void Drag(QPoint from, std::initializer_list<QPoint> path, bool cancel = false) {
        // The moves carry the left button as held, which is what tells a drag from plain hovering.
        // The path must hold at least one point, because the release is sent to its last one.
        for (QPoint p : path) PostMouse(port(), QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
        // Escape takes the place of the release, so a cancelled drag gets no release and has to
        // end on the key alone.
        if (cancel)
            QCoreApplication::postEvent(
                port(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        else
            PostMouse(port(), QEvent::MouseButtonRelease, *(path.end() - 1), Qt::LeftButton,
                      Qt::NoButton);
        // Sent last and directly: the moves and the end of the drag are already waiting when the
        // press handler starts.
        QTest::mousePress(port(), Qt::LeftButton, {}, from);
        QApplication::processEvents();
    }
    // The zoom changes the scale and the place of the page, so rectangles and the scale must be
    // read after this call. A failed ASSERT in here leaves this helper but not the test that
    // called it.
    void Zoom(int id) {
        ASSERT_TRUE(frame->SendCommand(id));
        QApplication::processEvents();
    }

    QTemporaryDir dir;
    QString path;
    CComposerDocument document;
    std::unique_ptr<CMainFrame> frame;
    // Belongs to the frame's side and is not deleted here; it is found again through EditingOf for
    // each new frame.
    CPageEditing* editing = nullptr;
    std::unique_ptr<ScopedMessageHandler> handler;
    QStringList messages;
    // Set by a test before it opens a dialog and kept for later dialogs until replaced. Whatever a
    // lambda in it captures by reference must live until the last dialog has been answered.
    std::function<int(QDialog&)> modal;
};

}  // namespace

TEST_F(PageEditingTest, AClickOnAnObjectSelectsItAndEmptyPageClearsTheSelection) {
    const QRect r = ClientRect(image());
    Click(r.center());
    EXPECT_EQ(editing->Editor().Selected(), image());
    EXPECT_TRUE(editing->Tracker().IsVisible());
    // Selecting is not an edit, so the document must not ask to be saved because of it.
    EXPECT_FALSE(document.IsModified());
    // 80 pixels right of and below the picture there is neither of the two objects, so this click
    // hits the bare page.
    Click(ClientRect(image()).bottomRight() + QPoint(80, 80));
    EXPECT_EQ(editing->Editor().Selected(), nullptr);
}

// A zoom command and the pointer's whole way in screen pixels; the expected millimetres are worked
// out from the scale in force after the zoom.
struct MoveCase {
    int zoom;
    QPoint delta;
};

class PageEditingMove : public PageEditingTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(PageEditingMove, ADragMovesExactlyByThePointer) {
    Zoom(GetParam().zoom);
    // Read after the zoom command, since the same pixel distance means fewer millimetres the
    // larger the page is shown.
    const double scale = view()->GetScale();
    const QPoint start = ClientRect(image()).center();
    Click(start);
    // The halfway point is rounded to whole pixels, so the outcome must depend on the end point
    // and not on a sum of the steps between.
    Drag(start, {start + GetParam().delta / 2, start + GetParam().delta});
    // Pixels divided by the scale give millimetres. At 4 pixels per millimetre, for example, 37
    // pixels would move x from 60 to 69.25. The tiny tolerance rules out any rounding to whole
    // pixels or whole millimetres on the way.
    EXPECT_NEAR(image()->GetX(), 60 + GetParam().delta.x() / scale, 1e-9);
    EXPECT_NEAR(image()->GetY(), 80 + GetParam().delta.y() / scale, 1e-9);
    EXPECT_TRUE(document.IsModified());
    // One undo must take back the whole drag, although the pointer reported two moves.
    EXPECT_TRUE(frame->SendCommand(cmd::ID_UNDO));
    EXPECT_DOUBLE_EQ(image()->GetX(), 60.0);
}

// The one-pixel cases show that the shortest movement is neither swallowed as a click nor lost in
// rounding. The longer ones go in both directions on each axis.
INSTANTIATE_TEST_SUITE_P(Zooms, PageEditingMove,
                         ::testing::Values(MoveCase{cmd::ID_ZOOM_100, {1, 0}},
                                           MoveCase{cmd::ID_ZOOM_100, {37, -12}},
                                           MoveCase{cmd::ID_ZOOM_200, {1, 1}},
                                           MoveCase{cmd::ID_ZOOM_200, {-50, 21}}));

TEST_F(PageEditingTest, ACornerDragResizesInProportionAndEscapeCancels) {
    // Kept from before the resize, because the second drag is measured in the picture's original
    // width.
    const QRect r = ClientRect(image());
    Click(r.center());
    // The tracker gives its corners in viewport coordinates, so they serve as mouse points as they
    // are. Pulling this corner to the right makes the picture larger while its left edge stays
    // where it was.
    const QPoint corner = editing->Tracker().CurrentFrame().corners[2];
    // The pointer has already gone 80 pixels when Escape arrives. Height, undo history and
    // modified flag must all be as before, and the frame back in its place, since the next drag
    // starts from the same corner.
    Drag(corner, {corner + QPoint(40, 5), corner + QPoint(80, 10)}, true);
    EXPECT_DOUBLE_EQ(image()->GetHeight(), 40.0);
    EXPECT_EQ(editing->Editor().Funnel().History().UndoCount(), 0);
    EXPECT_FALSE(document.IsModified());
    // The pull is purely sideways, by one whole picture width: 80 mm become 160 mm, and the
    // proportions then turn 40 mm of height into 80 mm.
    Drag(corner, {corner + QPoint(40, 5), corner + QPoint(r.width(), 0)});
    // Twice as wide: twice as high, the width following the picture.
    EXPECT_NEAR(image()->GetHeight(), 80.0, 0.5);
    // The opposite side must not wander while the picture grows. The tolerance allows for corners
    // that lie on whole pixels.
    EXPECT_NEAR(image()->GetX(), 60.0, 0.3);
    // The status still shows the size after the release. The prefix alone is compared, because the
    // figures depend on pixel rounding.
    EXPECT_EQ(frame->GetZoomBar()->GetStatusText().left(2), QStringLiteral("W="));
}

TEST_F(PageEditingTest, DraggingTheRotationHandleBelowTheCentreGivesNinetyDegrees) {
    Click(ClientRect(image()).center());
    // Read after the click, since the tracker has its handles on the object that is selected.
    const QPoint turn = editing->Tracker().CurrentFrame().turn;
    const QPoint centre = ClientRect(image()).center();
    // The last point lies straight below the centre, which has to come out as 90 degrees. The
    // point before it shows that the way there does not add to the angle.
    Drag(turn, {turn + QPoint(0, 30), centre + QPoint(0, 150)});
    EXPECT_NEAR(image()->GetAngle(), 90.0, 0.5);
    EXPECT_TRUE(frame->GetZoomBar()->GetStatusText().startsWith(QStringLiteral("Angle = ")));
    // On the turned picture a drag still moves by the pointer.
    const QPoint inside = ClientRect(image()).center();
    Click(inside);
    Drag(inside, {inside + QPoint(10, 10)});
    // The movement is counted along the page's axes and not along the turned picture's own: 10
    // pixels to the right change x and nothing else is mixed in. The start is still 60, so the
    // turn has left the stored position alone.
    EXPECT_NEAR(image()->GetX(), 60 + 10 / view()->GetScale(), 1e-9);
}

TEST_F(PageEditingTest, KeysMoveDeleteAndTabAndUndoBringsItBack) {
    Click(ClientRect(image()).center());
    // An arrow key moves the selection by 1 mm whatever the zoom, so x goes from 60 to 61 and y
    // from 80 to 81.
    QTest::keyClick(port(), Qt::Key_Right);
    QTest::keyClick(port(), Qt::Key_Down);
    EXPECT_DOUBLE_EQ(image()->GetX(), 61.0);
    EXPECT_DOUBLE_EQ(image()->GetY(), 81.0);
    // Goes from index 1 back to index 0. The Tab that follows returns to the picture, which is
    // therefore what Delete removes.
    QTest::keyClick(port(), Qt::Key_Backtab);
    EXPECT_EQ(editing->Editor().Selected(), text());
    QTest::keyClick(port(), Qt::Key_Tab);
    QTest::keyClick(port(), Qt::Key_Delete);
    EXPECT_EQ(page().GetSize(), 1);
    // Sent to the frame and not to the page, because undo and redo are shortcuts of the window.
    QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(page().GetSize(), 2);
    // The picture must come back at its old index and not merely somewhere in the page.
    EXPECT_EQ(page().GetAt(1)->GetType(), CDesignObject::kImage);
    // Redo deletes the picture once more, so the page is down to the text.
    QTest::keyClick(frame.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(page().GetSize(), 1);
}

TEST_F(PageEditingTest, RightClickOpensTheMenuOfTheTypeAndRunsTheChosenCommand) {
    QStringList shown;
    // Stands in for showing the menu, which would wait for a user. It gets the finished menu and
    // returns the action to run; returning null chooses nothing.
    editing->SetMenuRunner([&shown](QMenu& menu, QPoint) -> QAction* {
        for (QAction* a : menu.actions()) {
            shown << a->text();
            EXPECT_FALSE(a->icon().isNull());
        }
        return menu.actions().value(0);  // rotate
    });
    // Nothing has been clicked before, so the right click itself has to select the picture that
    // the command then works on.
    QTest::mouseClick(port(), Qt::RightButton, {}, ClientRect(image()).center());
    // The number of entries tells the menus apart: 9 for a picture here, against 7 for a calendar
    // and 11 for a text in tests below.
    EXPECT_EQ(shown.size(), 9);
    EXPECT_EQ(shown.value(3), QStringLiteral("copy to clipboard"));
    // The angle started at 0, so 90 proves that the returned action was really carried out.
    EXPECT_DOUBLE_EQ(image()->GetAngle(), 90.0);
}

TEST_F(PageEditingTest, TheTextBarMakesAndSizesText) {
    // The cast relies on the text entry dialog being the one dialog that this command opens.
    modal = [](QDialog& d) {
        static_cast<CTextEntryDialog&>(d).Edit()->setPlainText(QStringLiteral("Dear Anna"));
        d.accept();
        return d.result();
    };
    ASSERT_TRUE(frame->SendCommand(cmd::ID_NEW_TEXT));
    // The two objects of the template and the new text, which is added at the end and so has index
    // 2.
    ASSERT_EQ(page().GetSize(), 3);
    auto* t = static_cast<CDesignText*>(page().GetAt(2));
    EXPECT_EQ(t->GetText(), QStringLiteral("Dear Anna"));
    QDoubleSpinBox* size = editing->SizeBar()->SizeSpin();
    // Focus and selection come first, so that the typed figures replace the old value instead of
    // being put into it.
    size->setFocus();
    size->selectAll();
    // A comma must be taken as the decimal sign. No Enter and no change of focus follows, so the
    // size has to reach the text while it is being typed.
    QTest::keyClicks(size, QStringLiteral("12,5"));
    EXPECT_NEAR(t->GetHeight(), 12.5, 1e-9);
}

TEST_F(PageEditingTest, ScreenshotsOfACardBeingMade) {
    // The pictures go to a folder beside the one that holds the test programs and are meant for
    // looking at. Whether they could be written is not checked.
    const QString out = qv::testing::binDir() + QStringLiteral("/../screenshots/editing");
    QDir().mkpath(out);
    Click(ClientRect(image()).center());
    frame->grab().save(out + QStringLiteral("/card-selected.png"));
    const QPoint turn = editing->Tracker().CurrentFrame().turn;
    Drag(turn, {turn + QPoint(-20, 40)});
    frame->grab().save(out + QStringLiteral("/card-turned.png"));
    EXPECT_FALSE(frame->grab().isNull());
}

TEST_F(PageEditingTest, ACardMadeStepByStepReadsBackThroughQvbatch) {
    const QString out = qv::testing::binDir() + QStringLiteral("/../screenshots/editing");
    QDir().mkpath(out);
    // Numbers the files in the order of the steps, giving step1-text.png, step2-photo.png and
    // step3-turned.png.
    int shot = 0;
    auto snap = [&](const char* what) {
        frame->grab().save(
            QStringLiteral("%1/step%2-%3.png").arg(out).arg(++shot).arg(QLatin1String(what)));
    };
    // A new text through the text bar's button.
    modal = [](QDialog& d) {
        static_cast<CTextEntryDialog&>(d).Edit()->setPlainText(
            QStringLiteral("Happy Birthday\nAnna"));
        d.accept();
        return d.result();
    };
    // Clicks the real button instead of sending the command, so the link between the bar and the
    // command is tested too.
    QTest::mouseClick(frame->GetStepBar(3)->GetButton(cmd::ID_NEW_TEXT), Qt::LeftButton);
    snap("text");
    // A photo through the photo bar, chosen in the file dialog.
    QImage photo(320, 240, QImage::Format_RGB32);
    photo.fill(qRgb(220, 120, 40));
    const QString photoPath = dir.filePath(QStringLiteral("photo.png"));
    ASSERT_TRUE(photo.save(photoPath));
    // The path is captured by reference and has to outlive the click that opens the file dialog.
    modal = [&photoPath](QDialog& d) { return MessageLayer::answerFileDialog(d, photoPath); };
    // Goes from step 3 to step 4, whose bar holds the button for loading a picture.
    frame->OnContinue();
    ASSERT_EQ(frame->GetStep(), 4);
    QTest::mouseClick(frame->GetStepBar(4)->GetButton(cmd::ID_LOAD_IMAGE), Qt::LeftButton);
    ASSERT_EQ(page().GetSize(), 4);
    CDesignObject* inserted = page().GetAt(3);
    // A newly inserted picture is selected at once, so the drag below needs no click beforehand.
    EXPECT_EQ(editing->Editor().Selected(), inserted);
    snap("photo");
    // Moved and turned.
    const QPoint c = ClientRect(inserted).center();
    Drag(c, {c + QPoint(100, 60)});
    editing->SetMenuRunner([](QMenu& menu, QPoint) { return menu.actions().value(0); });
    // The centre is worked out again because the drag has just moved the photo. The runner picks
    // the first entry, the turn by 90 degrees.
    QTest::mouseClick(port(), Qt::RightButton, {}, ClientRect(inserted).center());
    snap("turned");
    const QString saved = dir.filePath(QStringLiteral("made.lqd"));
    ASSERT_EQ(page().Save(saved), 0);

    // A separate program reads the saved file, so the result rests on what was written and not on
    // objects still in memory.
    QProcess batch;
    batch.start((qv::testing::binDir() + QStringLiteral("/qvbatch")),
                {QStringLiteral("info"), saved, QStringLiteral("--compact")});
    // Waits at most 30 seconds, so that a hanging program fails the test instead of blocking the
    // run.
    ASSERT_TRUE(batch.waitForFinished(30000));
    ASSERT_EQ(batch.exitCode(), 0) << batch.readAllStandardError().toStdString();
    const QJsonArray objects = QJsonDocument::fromJson(batch.readAllStandardOutput())
                                   .object()
                                   .value(QStringLiteral("objects"))
                                   .toArray();
    ASSERT_EQ(objects.size(), 4);
    // The dialog gave a bare line feed; the template holds carriage return and line feed.
    EXPECT_EQ(objects[2].toObject().value(QStringLiteral("m_strText")).toString(),
              QStringLiteral("Happy Birthday\r\nAnna"));
    const QJsonObject image = objects[3].toObject();
    EXPECT_EQ(image.value(QStringLiteral("type")).toString(), QStringLiteral("image"));
    EXPECT_DOUBLE_EQ(image.value(QStringLiteral("m_dAngle")).toDouble(), 90.0);
    // The photo was inserted at 5 mm and dragged by 100 pixels. The turn that came after it has no
    // part in the stored x.
    EXPECT_NEAR(image.value(QStringLiteral("m_dX")).toDouble(), 5 + 100 / view()->GetScale(), 1e-6);
    // 50 mm is the height a picture gets when it is loaded; neither the drag nor the turn may
    // change it.
    EXPECT_DOUBLE_EQ(image.value(QStringLiteral("m_dHeight")).toDouble(), 50.0);
}

TEST_F(PageEditingTest, DoubleClickAndEnterOpenTheProperties) {
    QStringList opened;
    modal = [&opened](QDialog& d) {
        opened << d.objectName();
        return int(QDialog::Rejected);
    };
    const QPoint p = ClientRect(image()).center();
    Click(p);
    // Built by hand and delivered with sendEvent, which returns when the event has been handled
    // and does not take ownership. That is why this event may live on the stack, unlike the posted
    // ones.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(p), QPointF(port()->mapToGlobal(p)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(port(), &dbl);
    // Moves the selection from the picture to the text, so that Return has to open a different
    // dialog from the double click.
    QTest::keyClick(port(), Qt::Key_Backtab);
    QTest::keyClick(port(), Qt::Key_Return);
    // The object names show which dialog came up: first the picture's, then the text's, each
    // opened exactly once.
    EXPECT_EQ(opened,
              (QStringList{QStringLiteral("qvcomposer-242"), QStringLiteral("qvcomposer-233")}));
    // Both dialogs were rejected, and looking at properties without accepting them is no edit.
    EXPECT_FALSE(document.IsModified());
}

TEST_F(PageEditingTest, TheRightButtonCancelsADrag) {
    const QPoint p = ClientRect(image()).center();
    Click(p);
    PostMouse(port(), QEvent::MouseMove, p + QPoint(30, 30), Qt::NoButton, Qt::LeftButton);
    // Both buttons are reported as held and no release of the left one is posted, so the right
    // press alone has to end the drag.
    PostMouse(port(), QEvent::MouseButtonPress, p + QPoint(30, 30), Qt::RightButton,
              Qt::LeftButton | Qt::RightButton);
    QTest::mousePress(port(), Qt::LeftButton, {}, p);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(image()->GetX(), 60.0);
    // A cancelled drag must not leave an empty step in the history, which would make the next undo
    // seem to do nothing.
    EXPECT_EQ(editing->Editor().Funnel().History().UndoCount(), 0);
}

TEST_F(PageEditingTest, ACalendarIsEditedThroughItsContextMenuAndSheet) {
    CDesignCalendar* calendar =
        page().AddCalendar(2027, 2, QStringLiteral("Arial"), QStringLiteral("Times New Roman"), 0,
                           60, 90, 100, 150, 0, 0, 0x0000FF, 0xFFFFFF);
    // The calendar was put into the page directly and not through an editing command, so the view
    // has to rebuild its pictures before the calendar's rectangle can be used for a click.
    view()->SetDrawMode(DrawMode::RebuildAll);
    view()->Refresh(true);
    modal = [](QDialog& d) {
        // The field is looked for inside its own page of the sheet, so a control of the same name
        // on another page could not be taken by mistake.
        d.findChild<QWidget*>(QStringLiteral("page272"))
            ->findChild<QLineEdit*>(QStringLiteral("control1044"))
            ->setText(QStringLiteral("120"));
        d.accept();
        return d.result();
    };
    QStringList shown;
    editing->SetMenuRunner([&shown](QMenu& menu, QPoint) -> QAction* {
        for (QAction* a : menu.actions()) shown << a->text();
        return menu.actions().value(4);  // "calender properties"
    });
    QTest::mouseClick(port(), Qt::RightButton, {}, ClientRect(calendar).center());
    ASSERT_EQ(shown.size(), 7);
    EXPECT_EQ(shown[4], QStringLiteral("calender properties"));
    // The calendar was made 90 mm wide and 120 was typed. The single undo below must bring back
    // the 90.
    EXPECT_DOUBLE_EQ(calendar->GetWidth(), 120.0);
    EXPECT_TRUE(frame->SendCommand(cmd::ID_UNDO));
    EXPECT_DOUBLE_EQ(calendar->GetWidth(), 90.0);
}

// ---------------------------------------------------------------- clicking what you see

namespace {
// The share of a rectangle's sample points where the drawn picture shows nothing.
int GapsAmong(const CDesignObject* o, const std::vector<QPoint>& bitmapPoints) {
    int gaps = 0;
    for (QPoint b : bitmapPoints) {
        // The points count from the page picture, the drawn picture from its own corner, so the
        // corner is subtracted first.
        const QPoint local = b - o->GetDrawnRect().topLeft();
        const QImage& shown = o->GetDrawnPicture();
        // A point outside the drawn picture counts as a gap as well. That test has to come first,
        // because reading a pixel outside an image is not valid.
        if (!shown.rect().contains(local) || qAlpha(shown.pixel(local)) == 0) ++gaps;
    }
    return gaps;
}
}  // namespace

// A backdrop filling the page, drawn first, under the text and the picture.
class PageEditingBackdrop : public PageEditingTest {
protected:
    // Adds to the base setup, which must run first because it creates the page and the view used
    // here.
    void SetUp() override {
        PageEditingTest::SetUp();
        // One pixel for each millimetre of the page is enough for a plain colour, and it gives the
        // picture the page's proportions, so that setting the height alone also fills the width.
        QImage img(int(page().GetPageWidth()), int(page().GetPageHeight()), QImage::Format_RGB32);
        img.fill(qRgb(250, 230, 200));
        page().AddImage(Bitmap(img, 24), 0, 0, 0, page().GetPageHeight(), 0, 0);
        // A new picture goes on top of the stack, so the last object is taken out and put in at
        // index 0. The text moves to 1 and the picture to 2.
        page().InsertAt(0, page().RemoveAt(page().GetSize() - 1));
        view()->SetDrawMode(DrawMode::RebuildAll);
        view()->Refresh(true);
    }
    // These three replace the base class's accessors by hiding them, not by overriding. Code in
    // the base class that called text() or image() would still use the old indices.
    CDesignObject* backdrop() { return page().GetAt(0); }
    CDesignObject* text() { return page().GetAt(1); }
    CDesignObject* image() { return page().GetAt(2); }
};

TEST_F(PageEditingBackdrop, ClicksAnywhereInATextsBlockSelectTheTextEvenBetweenItsLetters) {
    const QRect r = ClientRect(text());
    std::vector<QPoint> clicks, bitmap;
    // The points run from 2 pixels inside the left edge to 2 pixels inside the right one and step
    // through a quarter, half and three quarters of the height. With a width of 114 pixels they
    // would be 10 pixels apart.
    for (int k = 0; k < 12; ++k) {
        const QPoint p(r.left() + 2 + k * (r.width() - 4) / 11,
                       r.top() + r.height() * (k % 3 + 1) / 4);
        clicks.push_back(p);
        // The same point is kept in both coordinate systems, since clicks count from the viewport
        // and GapsAmong from the page picture.
        bitmap.push_back(p - view()->GetDestRect().topLeft());
    }
    // Most of these points lie between the strokes of the letters.
    ASSERT_GE(GapsAmong(text(), bitmap), 6);
    for (QPoint p : clicks) {
        // Selecting the backdrop between the points keeps each round honest: otherwise the text
        // would still be selected from the round before, and a click that missed would go
        // unnoticed.
        Click(ClientRect(image()).bottomRight() + QPoint(40, 40));  // the backdrop
        ASSERT_EQ(editing->Editor().Selected(), backdrop());
        Click(p);
        EXPECT_EQ(editing->Editor().Selected(), text()) << p.x() << "," << p.y();
    }
    // A double click in a gap edits the text, not the backdrop.
    QStringList opened;
    modal = [&opened](QDialog& d) {
        opened << d.objectName();
        return int(QDialog::Rejected);
    };
    Click(clicks[5]);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(clicks[5]),
                    QPointF(port()->mapToGlobal(clicks[5])), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(port(), &dbl);
    EXPECT_EQ(opened, QStringList{QStringLiteral("qvcomposer-233")});
}

TEST_F(PageEditingBackdrop, TheSelectedBackdropNoLongerHidesWhatLiesOnIt) {
    // A spot that neither the text nor the picture covers, so a click there can hit nothing but
    // the backdrop.
    const QPoint free = ClientRect(image()).bottomRight() + QPoint(40, 40);
    Click(free);
    ASSERT_EQ(editing->Editor().Selected(), backdrop());
    // The backdrop is selected and its frame surrounds the whole page, yet a press inside it has
    // to go to the object lying on top.
    Click(ClientRect(text()).center());
    EXPECT_EQ(editing->Editor().Selected(), text());
    Click(free);
    Click(ClientRect(image()).center());
    EXPECT_EQ(editing->Editor().Selected(), image());
    // The right button too picks what lies on top.
    Click(free);
    QStringList shown;
    // Records the entries and returns null, so the menu is inspected without changing the page.
    editing->SetMenuRunner([&shown](QMenu& menu, QPoint) -> QAction* {
        for (QAction* a : menu.actions()) shown << a->text();
        return nullptr;
    });
    QTest::mouseClick(port(), Qt::RightButton, {}, ClientRect(text()).center());
    // The backdrop was selected before the right click, so the selection must have moved to the
    // text before the menu was built.
    EXPECT_EQ(editing->Editor().Selected(), text());
    EXPECT_EQ(shown.value(0), QStringLiteral("rotate 90\u00b0"));
    EXPECT_EQ(shown.size(), 11);
}

TEST_F(PageEditingBackdrop, DraggingTheSelectedBackdropStillMovesItAndItsHandlesStayItsOwn) {
    const QPoint free = ClientRect(image()).bottomRight() + QPoint(40, 40);
    Click(free);
    ASSERT_EQ(editing->Editor().Selected(), backdrop());
    // Nothing else lies at this point, so the press takes hold of the selected backdrop. The
    // expected movement is the last offset of 20 and 10 pixels, not the sum of the steps.
    Drag(free, {free + QPoint(10, 5), free + QPoint(20, 10)});
    EXPECT_NEAR(backdrop()->GetX(), 20 / view()->GetScale(), 1e-9);
    EXPECT_NEAR(backdrop()->GetY(), 10 / view()->GetScale(), 1e-9);
    EXPECT_DOUBLE_EQ(text()->GetX(), 20.0);
    EXPECT_DOUBLE_EQ(image()->GetX(), 60.0);
    // A drag that starts on the text moves the text, the backdrop stays.
    const double backdropX = backdrop()->GetX();
    const QPoint t = ClientRect(text()).center();
    // There is no click beforehand: one and the same press has to switch the selection from the
    // backdrop to the text and begin the drag.
    Drag(t, {t + QPoint(15, 0)});
    EXPECT_EQ(editing->Editor().Selected(), text());
    EXPECT_NEAR(text()->GetX(), 20 + 15 / view()->GetScale(), 1e-9);
    EXPECT_DOUBLE_EQ(backdrop()->GetX(), backdropX);
}

TEST_F(PageEditingBackdrop, AltClickAndASecondClickAtThePointPickTheNextObjectBelow) {
    const QPoint t = ClientRect(text()).center();
    Click(t);
    ASSERT_EQ(editing->Editor().Selected(), text());
    // Clicking on at the same point walks down the stack and round again.
    Click(t);
    // The second click at an unchanged point goes one object deeper. Below the backdrop there is
    // nothing more, so the third starts again at the top.
    EXPECT_EQ(editing->Editor().Selected(), backdrop());
    Click(t);
    EXPECT_EQ(editing->Editor().Selected(), text());
    // Elsewhere the topmost object comes first again.
    const QPoint i = ClientRect(image()).center();
    Click(i);
    EXPECT_EQ(editing->Editor().Selected(), image());
    // Alt+click goes straight below the topmost, and a drag then moves that.
    PostMouse(port(), QEvent::MouseMove, t + QPoint(0, 12), Qt::NoButton, Qt::LeftButton);
    PostMouse(port(), QEvent::MouseButtonRelease, t + QPoint(0, 12), Qt::LeftButton, Qt::NoButton);
    // Click and Drag press without modifiers, so this gesture is put together by hand, in the same
    // order: the move and the release wait in the queue before the press is sent.
    QTest::mousePress(port(), Qt::LeftButton, Qt::AltModifier, t);
    QApplication::processEvents();
    EXPECT_EQ(editing->Editor().Selected(), backdrop());
    // The 12 pixels must move the object that Alt picked, not the text lying above it.
    EXPECT_NEAR(backdrop()->GetY(), 12 / view()->GetScale(), 1e-9);
    EXPECT_DOUBLE_EQ(text()->GetY(), 20.0);
}

// ---------------------------------------------------------------- screen readers

TEST_F(PageEditingTest, ThePageIsAListOfItsObjectsForScreenReaders) {
    // The focused state checked below can only be true in an active window.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    // Added directly to the page, which is why the view is told to rebuild before it is
    // questioned.
    page().AddCalendar(2026, 12, QStringLiteral("Arial"), QStringLiteral("Arial"), 0, 60, 90, 100,
                       150, 0, 0, 0x0000FF, 0xFFFFFF);
    view()->SetDrawMode(DrawMode::RebuildAll);
    view()->Refresh(true);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("page"));
    // The items follow the stacking order: text, picture, calendar.
    ASSERT_EQ(list->childCount(), 3);
    const QStringList names{QStringLiteral("Text: Hello"), QStringLiteral("Photo 400 \u00d7 200"),
                            QStringLiteral("Calendar December 2026")};
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* item = list->child(i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->text(QAccessible::Name), names[i]);
        // Looking up a child and looking up its index have to agree, or a screen reader would lose
        // its place in the list.
        EXPECT_EQ(list->indexOfChild(item), i);
        EXPECT_EQ(item->parent()->object(), view());
        EXPECT_FALSE(item->state().selected);
        EXPECT_FALSE(item->state().invisible);
    }
    // The width is not stored with the picture but follows from its proportions, 40 * 400 / 200 =
    // 80.
    EXPECT_EQ(list->child(1)->text(QAccessible::Description),
              QStringLiteral("at 60.0 mm, 80.0 mm; 80.0 \u00d7 40.0 mm"));
    // Its place on the screen is the object's.
    const QRect r = ClientRect(image());
    // Accessible rectangles are in screen coordinates, so the corner is mapped from the viewport
    // while the size stays as it is.
    EXPECT_EQ(list->child(1)->rect(), QRect(port()->mapToGlobal(r.topLeft()), r.size()));
    // The way back: the centre of the item's rectangle has to lead to that same item.
    EXPECT_EQ(
        list->childAt(list->child(1)->rect().center().x(), list->child(1)->rect().center().y()),
        list->child(1));

    // A click selects the item; the action "press" selects another; "edit" opens its properties.
    Click(r.center());
    EXPECT_TRUE(list->child(1)->state().selected);
    EXPECT_TRUE(list->child(1)->state().focused);
    EXPECT_EQ(list->focusChild(), list->child(1));
    QAccessibleActionInterface* actions = list->child(0)->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_TRUE(actions->actionNames().contains(QStringLiteral("edit")));
    // Does what a click would do without any mouse event, and takes the selection away from the
    // picture.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(editing->Editor().Selected(), text());
    EXPECT_FALSE(list->child(1)->state().selected);
    QStringList opened;
    modal = [&opened](QDialog& d) {
        opened << d.objectName();
        return int(QDialog::Rejected);
    };
    // The calendar is not selected at this moment; the action has to work on its own item and not
    // on the current selection.
    list->child(2)->actionInterface()->doAction(QStringLiteral("edit"));
    EXPECT_EQ(opened, QStringList{QStringLiteral("qvcomposer-3503")});

    // The pointer position reads as a value; the alignment buttons by their full names.
    QMouseEvent move(QEvent::MouseMove, QPointF(r.center()),
                     QPointF(port()->mapToGlobal(r.center())), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // No button is held, so this is plain hovering, and the status changes to the pointer's
    // position.
    QApplication::sendEvent(port(), &move);
    QWidget* position = frame->GetZoomBar()->findChild<QWidget*>(QStringLiteral("control1028"));
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(position);
    EXPECT_EQ(label->text(QAccessible::Name), QStringLiteral("pointer position"));
    // What a screen reader says must be the text that is shown, so the two are compared with each
    // other and not with fixed figures.
    EXPECT_EQ(label->text(QAccessible::Value), frame->GetZoomBar()->GetStatusText());
    EXPECT_TRUE(label->text(QAccessible::Value).startsWith(QStringLiteral("X=")));
    const std::pair<int, const char*> buttons[] = {{CPageEditing::kCentreH, "Centre horizontally"},
                                                   {CPageEditing::kCentreV, "Centre vertically"},
                                                   {CPageEditing::kAlignLeft, "Align left"},
                                                   {CPageEditing::kAlignRight, "Align right"},
                                                   {CPageEditing::kAlignTop, "Align top"},
                                                   {CPageEditing::kAlignBottom, "Align bottom"}};
    for (const auto& [id, name] : buttons) {
        QToolButton* button = frame->GetZoomBar()->GetButton(id);
        ASSERT_NE(button, nullptr) << id;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name),
                  QString::fromUtf8(name));
        // Just the beginning is compared, which leaves room for more words after the name.
        EXPECT_TRUE(button->toolTip().startsWith(QString::fromUtf8(name))) << name;
    }
}

// ---------------------------------------------------------------- keyboard

TEST_F(PageEditingTest, ThePageIsOneFocusStopThatTabWalksThrough) {
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    // This button and the spin box below are the page's neighbours in the Tab order, one after it
    // and one before it.
    QToolButton* back = frame->GetStepBar(3)->GetButton(cmd::ID_WIZBACK);
    QWidget* lastTool = editing->SizeBar()->DistanceSpin();
    // The key goes to whatever has the focus at the time of the call, so a series of calls travels
    // through the window as a user would.
    auto tab = [](bool backward = false) {
        QTest::keyClick(QApplication::focusWidget(), backward ? Qt::Key_Backtab : Qt::Key_Tab,
                        backward ? Qt::ShiftModifier : Qt::NoModifier);
    };
    // From the step's last tool, Tab enters the page and selects its first object.
    lastTool->setFocus(Qt::OtherFocusReason);
    tab();
    // The view itself holds the focus, not its viewport, although mouse events go to the viewport.
    ASSERT_EQ(QApplication::focusWidget(), view());
    EXPECT_EQ(editing->Editor().Selected(), text());
    tab();
    EXPECT_EQ(editing->Editor().Selected(), image());
    EXPECT_EQ(QApplication::focusWidget(), view());
    // After the last object the page lets the focus go on to "back".
    tab();
    EXPECT_EQ(QApplication::focusWidget(), back);
    // Shift+Tab comes back and keeps the selection; before the first it leaves backwards.
    tab(true);
    EXPECT_EQ(QApplication::focusWidget(), view());
    // Coming back must not start again at the last or first object by rule: the picture was
    // selected on leaving and still is.
    EXPECT_EQ(editing->Editor().Selected(), image());
    tab(true);
    EXPECT_EQ(editing->Editor().Selected(), text());
    tab(true);
    EXPECT_EQ(QApplication::focusWidget(), lastTool);
    // Escape selects nothing; Shift+Tab into the page then selects the last object.
    view()->setFocus(Qt::OtherFocusReason);
    // Clears the selection, because entering the page with one would keep it and not show which
    // end Shift+Tab starts from.
    QTest::keyClick(view(), Qt::Key_Escape);
    EXPECT_EQ(editing->Editor().Selected(), nullptr);
    back->setFocus(Qt::OtherFocusReason);
    tab(true);
    EXPECT_EQ(QApplication::focusWidget(), view());
    EXPECT_EQ(editing->Editor().Selected(), image());
    // The focus ring shows on the page and around the selected object.
    const QString out = qv::testing::binDir() + QStringLiteral("/../screenshots/editing");
    QDir().mkpath(out);
    const QImage focused = frame->grab().toImage();
    focused.save(out + QStringLiteral("/page-focused.png"));
    const QColor ring = view()->palette().color(QPalette::Active, QPalette::Highlight);
    // The ring is expected 6 pixels outside the page's upper left corner.
    const QPoint corner =
        view()->GetPageRect().translated(view()->GetDestRect().topLeft()).topLeft() - QPoint(6, 6);
    // Goes 20 pixels along the top edge to stay clear of the corner itself, and into the frame's
    // coordinates, because the screenshot is of the whole frame.
    const QPoint inFrame = port()->mapTo(frame.get(), corner + QPoint(20, 0));
    EXPECT_EQ(focused.pixelColor(inFrame).rgb(), ring.rgb());
    back->setFocus(Qt::OtherFocusReason);
    // The same pixel without the focus: this shows that the colour came from the ring and not from
    // a border that is there anyway.
    EXPECT_NE(frame->grab().toImage().pixelColor(inFrame).rgb(), ring.rgb());
}

TEST_F(PageEditingTest, CommandsHaveTheirDesktopKeysAndTheTooltipsSayThem) {
    const struct {
        int id;
        const char* key;
    } keys[] = {{cmd::ID_SAVE_DESIGN, "Ctrl+S"},    {cmd::ID_UNDO, "Ctrl+Z"},
                {cmd::ID_REDO, "Ctrl+Y"},           {cmd::ID_DELETE_TEXT, "Del"},
                {cmd::ID_DELETE_IMAGE, "Del"},      {CPageEditing::kZoomIn, "Ctrl++"},
                {CPageEditing::kZoomOut, "Ctrl+-"}, {cmd::ID_ZOOM_100, "Ctrl+0"},
                {CPageEditing::kHelp, "F1"}};
    for (const auto& k : keys) {
        QAction* action = frame->GetCommand(k.id);
        // The portable form reads the same on each platform and in each language, so it can be
        // compared with fixed strings.
        EXPECT_EQ(action->shortcut().toString(QKeySequence::PortableText),
                  QString::fromLatin1(k.key))
            << k.id;
        EXPECT_TRUE(action->toolTip().endsWith(QStringLiteral("(%1)").arg(QLatin1String(k.key))))
            << action->toolTip().toStdString();
    }
    // Zoom in and out go a step of the zoom bar; Ctrl+0 back to 100 %.
    Zoom(cmd::ID_ZOOM_100);
    // The steps are not even: from 1.0 up to 1.5, then down through 1.0 to 0.75.
    QTest::keyClick(frame.get(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(view()->GetZoom(), 1.5);
    QTest::keyClick(frame.get(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(frame.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(view()->GetZoom(), 0.75);
    QTest::keyClick(frame.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(view()->GetZoom(), 1.0);
    // Delete on the page deletes the selection; F1 tells what to do.
    Click(ClientRect(image()).center());
    QTest::keyClick(view(), Qt::Key_Delete);
    EXPECT_EQ(page().GetSize(), 1);
    QTest::keyClick(frame.get(), Qt::Key_F1);
    // Exactly one message has been shown in the whole test, so deleting the picture did not ask
    // for confirmation.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("What to do:"))) << messages[0].toStdString();
}
