// Undo and redo through the edit funnel: snapshots restore whole objects,
// deleted objects come back, insertions are taken back by identity, and the
// depth, redo and clearing rules hold.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QImage>

#include "editing/EditFunnel.h"
#include "editing/ObjectEdits.h"
#include "editing/ObjectSnapshot.h"
#include "model/DesignCalendar.h"
#include "model/DesignImage.h"
#include "model/DesignPage.h"
#include "model/DesignText.h"

using namespace qv;

namespace {

// Drives a real page through the edit funnel and checks what undo and redo leave behind. Inserts,
// changes, deletions and restackings made through the funnel are recorded as steps; edits made
// directly on the page or an object are not. The fixture joins one page to one funnel and logs the
// funnel's callbacks, and the tests then compare positions, stacking indexes, step counts and
// object identity. Texts start at x = 5, the base for the expected coordinates. Several tests call
// ForgetHistory after setup so that only the steps under test are counted.
std::unique_ptr<CDesignText> MakeText(const QString& words) {
    auto t = std::make_unique<CDesignText>();
    t->SetText(words);
    t->SetFont(QStringLiteral("Verdana"));
    t->SetHeight(7.5);
    t->SetPosition(5, 5);
    t->SetColor(0);
    return t;
}

// The fill matters because a QImage built from a size alone has uninitialized pixels.
Bitmap MakePicture(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(qRgb(10, 120, 200));
    return Bitmap(img, 24);
}

// Member order matters: the funnel works on the page and its hooks write to the counters and
// lists, so all of these are declared before it. They are then constructed earlier and destroyed
// later than the funnel.
struct Fixture : ::testing::Test {
    CDesignPage page;
    int modified = 0;
    std::vector<int> redraws;
    std::vector<QString> refusals;
    CEditFunnel funnel{
        page, CEditFunnel::Hooks{[this] { ++modified; }, [this](int i) { redraws.push_back(i); },
                                 [this](const QString& r) { refusals.push_back(r); }}};

    // Goes through the funnel, so it adds an undo step of its own. The returned pointer does not
    // own the text; it stays usable only while the page or a history step holds the object.
    CDesignText* AddText(const QString& words) {
        return static_cast<CDesignText*>(
            funnel.Insert(MakeText(words), QStringLiteral("Add Text")));
    }
    // Shifts relative to the current x, so the number of moves still in effect can be read off the
    // coordinate.
    void Move(CDesignObject* o, double dx) {
        funnel.Change(o, QStringLiteral("Item moved or resized"),
                      [dx](CDesignObject& x) { x.SetPosition(x.GetX() + dx, x.GetY()); });
    }
};

}  // namespace

// The moves take x from 5 to 31. With 25 steps kept, undoing everything returns to 6 and not to 5.
TEST_F(Fixture, TwentySixStepsKeepTheNewestTwentyFive) {
    CDesignText* t = AddText(QStringLiteral("a"));
    funnel.ForgetHistory();
    for (int i = 0; i < 26; ++i) Move(t, 1.0);
    EXPECT_EQ(funnel.History().UndoCount(), 25);
    // Undo returns 0 for each step taken back and -1 once none is left, which ends the loop.
    while (funnel.Undo() == 0) {
    }
    // The first move cannot be taken back.
    EXPECT_DOUBLE_EQ(t->GetX(), 6.0);
    EXPECT_EQ(funnel.History().RedoCount(), 25);
}

// An empty history must not trigger the modified or redraw hooks either, or a document would look
// changed after a key press without effect.
TEST_F(Fixture, UndoOnAnEmptyHistoryDoesNothing) {
    EXPECT_EQ(funnel.Undo(), -1);
    EXPECT_EQ(funnel.Redo(), -1);
    EXPECT_EQ(modified, 0);
    EXPECT_TRUE(redraws.empty());
}

TEST_F(Fixture, ADeletedObjectComesBackWholeOnTopAndCanBeDeletedAgain) {
    CDesignText* a = AddText(QStringLiteral("first\r\nsecond"));
    AddText(QStringLiteral("other"));
    // These settings bypass the funnel and leave no steps, so they can only come back with the
    // object itself.
    a->SetBold(true);
    a->SetItalic(true);
    a->SetUnderline(true);
    a->SetAlign(CDesignText::kCentre);
    a->SetLineSpacing(40);
    a->SetAngle(30);
    funnel.ForgetHistory();
    // The step keeps the deleted object alive, which is why the pointer may still be compared and
    // read below.
    ASSERT_TRUE(funnel.Delete(a, QStringLiteral("Item deleted")));
    EXPECT_EQ(page.GetSize(), 1);
    CDesignObject* back = nullptr;
    ASSERT_EQ(funnel.Undo(&back), 0);
    ASSERT_EQ(back, a);  // the very object, not a copy
    // The text was at index 0 before the deletion; undo puts it on top, at index 1, and not back
    // in its old place.
    EXPECT_EQ(page.IndexOf(a), 1);
    EXPECT_EQ(a->GetText(), QStringLiteral("first\r\nsecond"));
    EXPECT_TRUE(a->GetBold() && a->GetItalic() && a->GetUnderline());
    EXPECT_EQ(a->GetAlign(), CDesignText::kCentre);
    EXPECT_EQ(a->GetLineSpacing(), 40);
    EXPECT_DOUBLE_EQ(a->GetAngle(), 30.0);
    ASSERT_EQ(funnel.Redo(), 0);
    EXPECT_EQ(page.IndexOf(a), -1);
    EXPECT_EQ(page.GetSize(), 1);
    ASSERT_EQ(funnel.Undo(), 0);
    EXPECT_EQ(page.IndexOf(a), 1);
}

// The later text is added straight to the page, so the newest step is still the first insertion.
// Taking off the last object would remove the wrong one.
TEST_F(Fixture, UndoingAnInsertionRemovesThatObjectNotThePagesLast) {
    CDesignText* mine = AddText(QStringLiteral("mine"));
    // Something put on top outside the history (the wizard's calendar, say).
    page.Add(MakeText(QStringLiteral("on top")));
    ASSERT_EQ(funnel.Undo(), 0);
    EXPECT_EQ(page.GetSize(), 1);
    EXPECT_EQ(page.IndexOf(mine), -1);
    EXPECT_EQ(static_cast<CDesignText*>(page.GetAt(0))->GetText(), QStringLiteral("on top"));
    // Redo brings the same object back where it was.
    ASSERT_EQ(funnel.Redo(), 0);
    EXPECT_EQ(page.IndexOf(mine), 0);
}

// Two undos and one redo leave one step to redo. The new move starts another line of edits from
// there, so that remaining step must go.
TEST_F(Fixture, ANewEditEmptiesTheRedoListEvenRightAfterARedo) {
    CDesignText* t = AddText(QStringLiteral("t"));
    Move(t, 1);
    Move(t, 1);
    ASSERT_EQ(funnel.Undo(), 0);
    ASSERT_EQ(funnel.Undo(), 0);
    ASSERT_EQ(funnel.Redo(), 0);
    EXPECT_EQ(funnel.History().RedoCount(), 1);
    Move(t, 5);
    EXPECT_EQ(funnel.History().RedoCount(), 0);
    EXPECT_EQ(funnel.Redo(), -1);
}

TEST_F(Fixture, RestackingIsUndone) {
    CDesignText* a = AddText(QStringLiteral("a"));
    CDesignText* b = AddText(QStringLiteral("b"));
    CDesignText* c = AddText(QStringLiteral("c"));
    // False sends the object to the bottom and true, further down, to the top. The order a, b, c
    // becomes c, a, b here, and undo has to restore all three indexes.
    ASSERT_TRUE(funnel.Restack(c, false));
    EXPECT_EQ(page.IndexOf(c), 0);
    ASSERT_EQ(funnel.Undo(), 0);
    EXPECT_EQ(page.IndexOf(a), 0);
    EXPECT_EQ(page.IndexOf(b), 1);
    EXPECT_EQ(page.IndexOf(c), 2);
    ASSERT_TRUE(funnel.Restack(a, true));
    EXPECT_EQ(page.IndexOf(a), 2);
    ASSERT_EQ(funnel.Undo(), 0);
    EXPECT_EQ(page.IndexOf(a), 0);
}

// Five coalesced moves take x from 5 to 10 as one step. After the break a sixth reaches 11 as a
// second step, so the undos stop at 10 and then at 5.
TEST_F(Fixture, ABurstOfArrowMovesIsOneStep) {
    CDesignText* t = AddText(QStringLiteral("t"));
    funnel.ForgetHistory();
    const CEditFunnel::Options arrow{true, true, true};
    for (int i = 0; i < 5; ++i)
        funnel.Change(
            t, QStringLiteral("arrow"),
            [](CDesignObject& o) { o.SetPosition(o.GetX() + 1, o.GetY()); }, arrow);
    EXPECT_EQ(funnel.History().UndoCount(), 1);
    // Without this call the next move, made with the same options, would be expected to join the
    // burst.
    funnel.History().BreakCoalescing();
    funnel.Change(
        t, QStringLiteral("arrow"), [](CDesignObject& o) { o.SetPosition(o.GetX() + 1, o.GetY()); },
        arrow);
    EXPECT_EQ(funnel.History().UndoCount(), 2);
    funnel.Undo();
    EXPECT_DOUBLE_EQ(t->GetX(), 10.0);
    funnel.Undo();
    EXPECT_DOUBLE_EQ(t->GetX(), 5.0);
}

TEST_F(Fixture, ATextTheFileCannotStoreIsRefusedAndNothingChanges) {
    CDesignText* t = AddText(QStringLiteral("old"));
    funnel.ForgetHistory();
    // The insertion above may already have counted as a modification, so the test compares with
    // this value and not with zero.
    const int before = modified;
    EXPECT_FALSE(funnel.Change(t, QStringLiteral("Changed text"), [](CDesignObject& o) {
        static_cast<CDesignText&>(o).SetText(QString::fromUtf8("\xe4\xb8\x80"));
    }));
    EXPECT_EQ(t->GetText(), QStringLiteral("old"));
    EXPECT_EQ(funnel.History().UndoCount(), 0);
    EXPECT_EQ(modified, before);
    // The refusal must be reported exactly once, besides the false result.
    ASSERT_EQ(refusals.size(), 1u);
}

TEST_F(Fixture, CalendarResizeIsUndoneWhole) {
    auto cal = std::make_unique<CDesignCalendar>();
    cal->SetHeight(125);
    cal->SetWidth(190);
    cal->SetPosition(10, 160);
    CDesignObject* c = funnel.Insert(std::move(cal), QStringLiteral("calendar"));
    funnel.Change(c, QStringLiteral("Item moved or resized"), [](CDesignObject& o) {
        // The first ratio applies to the height and the second to the width: 125 * 0.5 = 62.5 and
        // 190 * 2 = 380. Resize and move share one Change call, so a single undo reverts both.
        edits::ResizeByRatio(o, 0.5, 2.0);
        o.SetPosition(1, 2);
    });
    auto* calendar = static_cast<CDesignCalendar*>(c);
    EXPECT_DOUBLE_EQ(calendar->GetHeight(), 62.5);
    EXPECT_DOUBLE_EQ(calendar->GetWidth(), 380.0);
    funnel.Undo();
    EXPECT_DOUBLE_EQ(calendar->GetHeight(), 125.0);
    EXPECT_DOUBLE_EQ(calendar->GetWidth(), 190.0);
    EXPECT_DOUBLE_EQ(calendar->GetX(), 10.0);
}

TEST_F(Fixture, StepsShareTheObjectsPictureInsteadOfCopyingIt) {
    auto image = std::make_unique<CDesignImage>();
    image->SetPicture(MakePicture(400, 300));
    image->SetHeight(50);
    auto* img = static_cast<CDesignImage*>(
        funnel.Insert(std::move(image), QStringLiteral("Bitmap inserted")));
    ObjectSnapshot snap;
    ASSERT_TRUE(snap.Take(*img));
    ASSERT_EQ(snap.Pictures().size(), 1u);
    // Equal addresses prove that the pixels are shared. constBits is needed because the non-const
    // bits would detach the QImage and copy them.
    EXPECT_EQ(snap.Pictures()[0].image().constBits(), img->GetPicture().image().constBits());
    // A 400 by 300 picture at four bytes a pixel takes 480000 bytes, so a record this small cannot
    // contain it.
    EXPECT_LT(snap.RecordSize(), 100);
    // Replacing the picture is undone by restoring the previous one.
    const Bitmap old = img->GetPicture();
    funnel.Change(img, QStringLiteral("paste"), [](CDesignObject& o) {
        static_cast<CDesignImage&>(o).SetPicture(MakePicture(20, 10));
    });
    EXPECT_EQ(img->GetPicture().width(), 20);
    funnel.Undo();
    EXPECT_EQ(img->GetPicture().width(), 400);
    EXPECT_EQ(img->GetPicture().image().constBits(), old.image().constBits());
}

// After both undos the page holds only the first text, although a redo step for its deletion still
// refers to it. Clearing must free the second text, held by its step alone, without touching the
// one the page owns.
TEST_F(Fixture, ClearingFreesWhatOnlyStepsHeldAndLeavesThePage) {
    CDesignText* a = AddText(QStringLiteral("a"));
    AddText(QStringLiteral("b"));
    funnel.Delete(a, QStringLiteral("Item deleted"));
    funnel.Undo();
    funnel.Undo();  // takes "b" off again: the redo step holds it
    funnel.ForgetHistory();
    EXPECT_EQ(funnel.History().UndoCount(), 0);
    EXPECT_EQ(funnel.History().RedoCount(), 0);
    EXPECT_EQ(page.GetSize(), 1);
    EXPECT_EQ(page.GetAt(0), a);
}

// Two insertions, a move, a deletion and 30 moves make 34 steps, so the deletion is among the nine
// dropped. Its object goes with it, and the pointer must not be used after the loop. The other
// text goes from 5 to 35, and 25 undos bring it back to 10.
TEST_F(Fixture, DroppingTheOldestStepsFreesADeletedObjectSafely) {
    CDesignText* a = AddText(QStringLiteral("a"));
    CDesignText* b = AddText(QStringLiteral("b"));
    Move(a, 1);
    funnel.Delete(a, QStringLiteral("Item deleted"));
    for (int i = 0; i < 30; ++i) Move(b, 1);
    EXPECT_EQ(funnel.History().UndoCount(), 25);
    while (funnel.Undo() == 0) {
    }
    EXPECT_EQ(page.GetSize(), 1);
    EXPECT_DOUBLE_EQ(b->GetX(), 10.0);
}
