// The editing commands on a page, with their dialogs answered as a user
// would: texts, pictures, calendars, alignment, deletion and drags, each
// checked in memory, after undo, and in the saved template.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "editing/CalendarSheet.h"
#include "editing/ImagePropertiesDialog.h"
#include "editing/NumberEdit.h"
#include "editing/PageEditor.h"
#include "editing/TextEntryDialog.h"
#include "editing/TextPropertiesDialog.h"
#include "model/DesignCalendar.h"
#include "model/DesignImage.h"
#include "model/DesignPage.h"
#include "model/DesignText.h"
#include "platformui/MessageLayer.h"

using namespace qv;

namespace {

// Holds pointers to the test's answers and not copies, so a test can set them after the editor has
// been built. An empty answer counts as cancelling. The current font or colour passed in is
// ignored.
struct StandInChoosers : CChoosers {
    std::optional<FontChoice>* font;
    std::optional<COLORREF>* color;
    StandInChoosers(std::optional<FontChoice>* f, std::optional<COLORREF>* c) : font(f), color(c) {}
    std::optional<FontChoice> ChooseFont(QWidget*, const FontChoice&) override { return *font; }
    std::optional<COLORREF> ChooseColor(QWidget*, COLORREF) override { return *color; }
};

// Runs the editor on a bare page without any window. The members' order matters: the page, the
// answers and the counters come before the handler and the editor, which hold references or
// pointers to them, and are therefore built earlier and destroyed later.
struct EditorFixture : ::testing::Test {
    CDesignPage page;
    int modified = 0;
    int selectionChanges = 0;
    QStringList pickedFiles;
    std::vector<QString> messages;
    std::function<int(QDialog&)> answerDialog;
    std::optional<FontChoice> font;
    std::optional<COLORREF> color;
    QTemporaryDir dir;
    // Records each message and answers OK; a dialog without a prepared answer is rejected.
    ScopedMessageHandler handler{
        [this](const MessageRequest& r) {
            messages.push_back(r.text);
            return int(IDOK);
        },
        [this](QDialog& d) { return answerDialog ? answerDialog(d) : int(QDialog::Rejected); }};
    // The host's functions are the editor's way to the outside. Here they count changes, hand back
    // the prepared file names and give margins of 5 mm on each side, which is where new objects
    // are placed and what alignment measures from.
    CPageEditor editor{
        page,
        CPageEditor::Host{nullptr, [](int) {}, [this] { ++modified; },
                          [this] { ++selectionChanges; },
                          [this](QWidget*, const QString&, bool) { return pickedFiles; },
                          [] { return QMarginsF(5, 5, 5, 5); }, QStringLiteral("/nowhere")},
        std::make_unique<StandInChoosers>(&font, &color)};

    // 4 pixels per millimetre with an offset of 25 pixels: a point at 30 mm lies at 30 * 4 + 25 =
    // 145. The drag test below relies on these figures.
    EditorFixture() { page.SetScale(4.0, 25, 25); }

    // Answers the next dialog by letting `fill` set its widgets, then pressing OK.
    void AnswerWith(std::function<void(QDialog&)> fill) {
        // The answer stays in force for later dialogs until it is replaced. The function is
        // captured by value, so it may be a temporary. One that does nothing presses OK on an
        // unchanged dialog.
        answerDialog = [fill](QDialog& d) {
            fill(d);
            d.accept();
            return d.result();
        };
    }
    // PNG keeps the pixels exactly, transparency included, which the tests of colours need.
    QString WritePng(const QString& name, const QImage& image) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    // The page saved as a template and read back.
    std::unique_ptr<CDesignPage> SavedAndLoaded() {
        // The bytes must outlive both buffers, which work on them directly. A second buffer is
        // used for reading so that it starts at the beginning.
        QByteArray bytes;
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        EXPECT_EQ(page.SaveTo(out), 0);
        auto loaded = std::make_unique<CDesignPage>();
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        EXPECT_EQ(loaded->LoadFrom(in, QStringLiteral("memory.lqd")), 0);
        return loaded;
    }
};

// The format has an alpha channel, so a transparent fill colour is kept.
QImage Filled(int w, int h, QRgb rgb) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(rgb);
    return img;
}

}  // namespace

TEST_F(EditorFixture, NewTextTakesTheBarsDefaultsAndTheTypedWords) {
    editor.Defaults().lineDistance = 40;
    editor.Defaults().bold = true;
    // A COLORREF has red in its lowest byte, so this is pure red.
    editor.Defaults().color = 0x0000FF;
    editor.Defaults().size = 12;
    AnswerWith([](QDialog& d) {
        static_cast<CTextEntryDialog&>(d).Edit()->setPlainText(QStringLiteral("Happy\nBirthday"));
    });
    CDesignText* t = editor.NewText();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(editor.Selected(), t);
    // The line feed from the dialog becomes carriage return and line feed in the text, and must do
    // so once and not again when saved and loaded.
    EXPECT_EQ(t->GetText(), QStringLiteral("Happy\r\nBirthday"));
    EXPECT_EQ(t->GetLineSpacing(), 40);
    EXPECT_TRUE(t->GetBold());
    EXPECT_EQ(t->GetColor(), 0x0000FFu);
    EXPECT_DOUBLE_EQ(t->GetHeight(), 12.0);
    auto loaded = SavedAndLoaded();
    ASSERT_EQ(loaded->GetSize(), 1);
    EXPECT_EQ(static_cast<CDesignText*>(loaded->GetAt(0))->GetText(),
              QStringLiteral("Happy\r\nBirthday"));
    // Undo: first the words, then the text itself.
    ASSERT_TRUE(editor.Undo());
    // Making the text and putting in the words are two steps. After the first undo the object
    // still exists with its starting words, so the pointer may still be used; after the second it
    // may not.
    EXPECT_EQ(t->GetText(), QStringLiteral("New Text"));
    ASSERT_TRUE(editor.Undo());
    EXPECT_EQ(page.GetSize(), 0);
}

TEST_F(EditorFixture, RefreshThenCancelKeepsTheOldTextAndRefreshThenOkUndoesToIt) {
    // Accepts the dialog unchanged, so the text keeps its starting words and gives the later undo
    // something known to return to.
    AnswerWith([](QDialog&) {});
    CDesignText* t = editor.NewText();
    answerDialog = [](QDialog& d) {
        auto& e = static_cast<CTextEntryDialog&>(d);
        e.Edit()->setPlainText(QStringLiteral("shown only"));
        // This button shows the typed words on the page while the dialog stays open. Rejecting the
        // dialog afterwards has to take them off again.
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("control3")), Qt::LeftButton);
        return int(QDialog::Rejected);
    };
    EXPECT_FALSE(editor.EditText(true));
    EXPECT_EQ(t->GetText(), QStringLiteral("New Text"));
    answerDialog = [](QDialog& d) {
        auto& e = static_cast<CTextEntryDialog&>(d);
        e.Edit()->setPlainText(QStringLiteral("refreshed"));
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("control3")), Qt::LeftButton);
        // The refreshed words must not become a step of their own: one undo goes from "final"
        // straight to the words before the dialog was opened.
        e.Edit()->setPlainText(QStringLiteral("final"));
        d.accept();
        return d.result();
    };
    EXPECT_TRUE(editor.EditText(true));
    EXPECT_EQ(t->GetText(), QStringLiteral("final"));
    editor.Undo();
    EXPECT_EQ(t->GetText(), QStringLiteral("New Text"));
}

TEST_F(EditorFixture, FontAndColourChoicesAreOneUndoStepAndACancelIsNone) {
    AnswerWith([](QDialog&) {});
    CDesignText* t = editor.NewText();
    // Counted from here, because making the text has already added steps of its own.
    const int steps = editor.Funnel().History().UndoCount();
    const int before = modified;
    EXPECT_FALSE(editor.ChooseFont());  // cancelled
    EXPECT_FALSE(editor.ChooseColor());
    EXPECT_EQ(editor.Funnel().History().UndoCount(), steps);
    EXPECT_EQ(modified, before);
    // Name, bold, italic and underline arrive together and must be applied and undone as one step.
    font = FontChoice{QStringLiteral("Arial"), true, true, true};
    color = 0x00FF00;
    EXPECT_TRUE(editor.ChooseFont());
    EXPECT_TRUE(editor.ChooseColor());
    EXPECT_EQ(t->GetFont(), QStringLiteral("Arial"));
    EXPECT_TRUE(t->GetBold() && t->GetItalic() && t->GetUnderline());
    // The choice is also remembered as the default for texts made later.
    EXPECT_EQ(editor.Defaults().color, 0x00FF00u);
    editor.Select(t);
    editor.Undo();  // the colour
    editor.Select(t);
    editor.Undo();  // the font, with all its flags
    // Verdana without any style is what a new text starts with, since the defaults were not
    // touched before it was made.
    EXPECT_EQ(t->GetFont(), QStringLiteral("Verdana"));
    EXPECT_FALSE(t->GetBold() || t->GetItalic() || t->GetUnderline());
    EXPECT_EQ(t->GetColor(), 0u);
}

TEST_F(EditorFixture, SelectingATextDoesNotMarkTheDesignModified) {
    auto text = std::make_unique<CDesignText>();
    text->SetText(QStringLiteral("x"));
    // The page takes over ownership in the next line, so the plain pointer is fetched while the
    // text can still be reached here.
    CDesignObject* t = text.get();
    page.Add(std::move(text));
    editor.Select(t);
    EXPECT_EQ(modified, 0);
}

TEST_F(EditorFixture, BarSizeIsClampedAndSpinClicksAreOneStep) {
    AnswerWith([](QDialog& d) {
        static_cast<CTextEntryDialog&>(d).Edit()->setPlainText(QStringLiteral("a\nb"));
    });
    CDesignText* t = editor.NewText();
    const int steps = editor.Funnel().History().UndoCount();
    // Three calls in a row, as from a spin box held down, are merged: the last values count, and
    // the history grows by one.
    editor.ApplyBarSize(8.5, 15);
    editor.ApplyBarSize(9.5, 15);
    editor.ApplyBarSize(50, 20);
    EXPECT_EQ(editor.Funnel().History().UndoCount(), steps + 1);
    EXPECT_NEAR(t->GetHeight(), 50.0, 1e-9);
    EXPECT_EQ(t->GetLineSpacing(), 20);
    // Both values are far out of range and are brought down to the limit of 1000.
    editor.ApplyBarSize(1e9, 99999);
    EXPECT_NEAR(t->GetHeight(), 1000.0, 1e-9);
    EXPECT_EQ(t->GetLineSpacing(), 1000);
    // The default must take the limited size too, or the next new text would start with the absurd
    // one.
    EXPECT_DOUBLE_EQ(editor.Defaults().size, 1000.0);
}

TEST_F(EditorFixture, TextPropertiesKeepTheTypedSizeWhileAddingLines) {
    AnswerWith([](QDialog&) {});
    CDesignText* t = editor.NewText();
    AnswerWith([](QDialog& d) {
        // The size is typed for one line and the lines are added in the same dialog. The typed 20
        // has to hold for the text of three lines and must not be scaled with their number.
        d.findChild<QLineEdit*>(QStringLiteral("control1016"))->setText(QStringLiteral("20"));
        d.findChild<QPlainTextEdit*>(QStringLiteral("control1174"))
            ->setPlainText(QStringLiteral("one\ntwo\nthree"));
    });
    EXPECT_TRUE(editor.TextPropertiesDialog());
    EXPECT_EQ(t->GetLineCount(), 3);
    EXPECT_NEAR(t->GetHeight(), 20.0, 1e-9);
    editor.Select(t);
    editor.Undo();
    // A single undo takes back both the lines and the size, which returns to the 7.5 of a new
    // text.
    EXPECT_EQ(t->GetLineCount(), 1);
    EXPECT_NEAR(t->GetHeight(), 7.5, 1e-9);
}

TEST_F(EditorFixture, InsertingPicturesPlacesEachLoadedOneAndReportsTheOthers) {
    const QString a = WritePng(QStringLiteral("a.png"), Filled(160, 120, qRgb(200, 10, 10)));
    const QString bad = dir.filePath(QStringLiteral("broken.png"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // It begins with the PNG signature but has no usable content, so the file can be opened and
    // fails only while it is decoded.
    f.write("\x89PNG\r\n\x1a\n not really");
    f.close();
    const QString c = WritePng(QStringLiteral("c.png"), Filled(100, 100, qRgb(10, 200, 10)));
    // The broken file stands in the middle to show that the ones after it are still loaded.
    pickedFiles = {a, bad, c};
    EXPECT_EQ(editor.InsertPictures(), 2);
    ASSERT_EQ(page.GetSize(), 2);
    EXPECT_DOUBLE_EQ(page.GetAt(0)->GetX(), 5.0);
    // Each inserted picture is set 10 mm further than the one before: 5, then 15. The failed file
    // takes no place, or the second picture would be at 25.
    EXPECT_DOUBLE_EQ(page.GetAt(1)->GetX(), 15.0);
    EXPECT_DOUBLE_EQ(page.GetAt(1)->GetHeight(), 50.0);
    EXPECT_EQ(editor.Selected(), page.GetAt(1));
    ASSERT_EQ(messages.size(), 1u);
    // The message has to name the file, since several were picked at once.
    EXPECT_TRUE(messages[0].contains(QStringLiteral("broken.png")));
    // One step for each loaded picture, so they can be taken back singly; the failed one adds
    // none.
    EXPECT_EQ(editor.Funnel().History().UndoCount(), 2);
    auto loaded = SavedAndLoaded();
    EXPECT_EQ(loaded->GetSize(), 2);
}

TEST_F(EditorFixture, TransparentPixelsStayTransparentAndKeyColouredOnesTurnWhite) {
    // Pixels 0 and 3 stay fully transparent; the two between them are set to opaque colours below.
    QImage img = Filled(4, 1, qRgba(0, 0, 0, 0));
    img.setPixel(1, 0, qRgb(255, 254, 255));  // exactly the key colour
    img.setPixel(2, 0, qRgb(1, 2, 3));
    pickedFiles = {WritePng(QStringLiteral("t.png"), img)};
    ASSERT_EQ(editor.InsertPictures(), 1);
    const Bitmap& pic = static_cast<CDesignImage*>(page.GetAt(0))->GetPicture();
    EXPECT_EQ(pic.pixel(0, 0), 0xFFFEFFu);  // transparent: keyed out on the page
    // An opaque pixel that happens to have the key colour would vanish on the page, so it becomes
    // the nearly equal white.
    EXPECT_EQ(pic.pixel(1, 0), 0xFFFFFFu);
    // The picture gives its pixels with red in the lowest byte, so red 1, green 2, blue 3 reads as
    // 0x030201.
    EXPECT_EQ(pic.pixel(2, 0), 0x030201u);
    // The same for a pasted picture.
    QApplication::clipboard()->setImage(img);
    ASSERT_TRUE(editor.PasteNewPicture());
    const Bitmap& pasted = static_cast<CDesignImage*>(page.GetAt(1))->GetPicture();
    EXPECT_EQ(pasted.pixel(0, 0), 0xFFFEFFu);
    EXPECT_EQ(pasted.pixel(1, 0), 0xFFFFFFu);
    // A pasted picture gets a height of 70 mm, whereas one loaded from a file gets 50.
    EXPECT_DOUBLE_EQ(page.GetAt(1)->GetHeight(), 70.0);
    // Pasting a new picture is undoable.
    editor.Undo();
    EXPECT_EQ(page.GetSize(), 1);
}

TEST_F(EditorFixture, EmptyClipboardShowsTheMessageAndChangesNothing) {
    // The clipboard is shared with the other tests, so it has to be emptied here and not assumed
    // to be empty.
    QApplication::clipboard()->clear();
    EXPECT_FALSE(editor.PasteNewPicture());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], QStringLiteral("There is nothing in the clipboard."));
    EXPECT_EQ(page.GetSize(), 0);
}

TEST_F(EditorFixture, ReplacingAPictureFromTheClipboardIsUndoneToThePreviousPicture) {
    pickedFiles = {WritePng(QStringLiteral("a.png"), Filled(160, 120, qRgb(200, 10, 10)))};
    editor.InsertPictures();
    auto* image = static_cast<CDesignImage*>(editor.Selected());
    QApplication::clipboard()->setImage(Filled(30, 10, qRgb(0, 0, 255)));
    // The picture inside the object is exchanged while the object stays, so the pointer above
    // remains valid and the page still holds one object.
    ASSERT_TRUE(editor.ReplacePictureFromClipboard());
    EXPECT_EQ(image->GetPicture().width(), 30);
    editor.Undo();
    EXPECT_EQ(image->GetPicture().width(), 160);
    EXPECT_EQ(page.GetSize(), 1);
}

TEST_F(EditorFixture, ImagePropertiesApplyAndAreOneUndoStep) {
    pickedFiles = {WritePng(QStringLiteral("a.png"), Filled(1600, 1200, qRgb(200, 10, 10)))};
    editor.InsertPictures();
    CDesignObject* image = editor.Selected();
    AnswerWith([](QDialog& d) {
        auto& p = static_cast<CImagePropertiesDialog&>(d);
        // Two fields are changed in one dialog, the second with a decimal comma. Both have to be
        // applied together and undone together.
        p.HeightEdit()->setText(QStringLiteral("40"));
        d.findChild<QLineEdit*>(QStringLiteral("control1010"))->setText(QStringLiteral("12,5"));
    });
    ASSERT_TRUE(editor.ImagePropertiesDialog());
    EXPECT_DOUBLE_EQ(image->GetHeight(), 40.0);
    EXPECT_DOUBLE_EQ(image->GetX(), 12.5);
    editor.Select(image);
    editor.Undo();
    EXPECT_DOUBLE_EQ(image->GetHeight(), 50.0);
    EXPECT_DOUBLE_EQ(image->GetX(), 5.0);
}

TEST_F(EditorFixture, AlignmentWithoutSelectionShowsTheMessage) {
    EXPECT_FALSE(editor.AlignOnPage(CPageEditor::Align::Left));
    // The refusal has to be explained, and exactly once.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("No text or image is currently selected.")));
}

TEST_F(EditorFixture, AlignmentUsesTheMarginsAndIsUndone) {
    auto cal = std::make_unique<CDesignCalendar>();
    cal->SetHeight(100);
    cal->SetWidth(150);
    cal->SetPosition(30, 40);
    CDesignObject* c = cal.get();
    page.Add(std::move(cal));
    QImage dummy(10, 10, QImage::Format_RGB32);
    QPainter painter(&dummy);
    // Draws into a throwaway image, because alignment needs the rectangle an object gets when it
    // is drawn.
    page.Draw(&painter, DrawMode::RebuildAll, -1);
    editor.Select(c);
    // Expected positions for a page of 210 x 297 mm with margins of 5, so the usable area ends at
    // 205 and 292. The calendar is 150 x 100: right gives 205 - 150 = 55, bottom 292 - 100 = 192,
    // and vertical centring (192 + 5) / 2 = 98.5. The axis not concerned keeps its 30 or 40.
    struct Case {
        CPageEditor::Align how;
        double x, y;
    } cases[] = {{CPageEditor::Align::CentreH, (205 - 150 + 5) / 2.0, 40},
                 {CPageEditor::Align::Left, 5, 40},
                 {CPageEditor::Align::Right, 205 - 150, 40},
                 {CPageEditor::Align::Top, 30, 5},
                 {CPageEditor::Align::Bottom, 30, 292 - 100},
                 {CPageEditor::Align::CentreV, 30, (292 - 100 + 5) / 2.0}};
    for (const Case& k : cases) {
        // Set directly on the object and not through the editor, so going back to the start adds
        // nothing to the history. The redraw brings the rectangle up to date for the next
        // alignment.
        c->SetPosition(30, 40);
        page.Draw(&painter, DrawMode::RebuildAll, -1);
        editor.Select(c);
        ASSERT_TRUE(editor.AlignOnPage(k.how));
        // One pixel is 0.25 mm at this scale, and the tolerance is just above it.
        EXPECT_NEAR(c->GetX(), k.x, 0.3) << int(k.how);
        EXPECT_NEAR(c->GetY(), k.y, 0.3) << int(k.how);
    }
    // Takes back the last case alone, which started from 30, 40.
    editor.Undo();
    EXPECT_DOUBLE_EQ(c->GetX(), 30.0);
    EXPECT_DOUBLE_EQ(c->GetY(), 40.0);
}

TEST_F(EditorFixture, DeleteRestackAndUndo) {
    AnswerWith([](QDialog&) {});
    CDesignText* a = editor.NewText();
    CDesignText* b = editor.NewText();
    editor.Select(a);
    // Raises the first text above the second, from index 0 to 1.
    ASSERT_TRUE(editor.Restack(true));
    EXPECT_EQ(page.IndexOf(a), 1);
    ASSERT_TRUE(editor.DeleteSelection(QStringLiteral("Item deleted")));
    EXPECT_EQ(editor.Selected(), nullptr);
    EXPECT_EQ(page.GetSize(), 1);
    // Deletion has to be undone at the place the object had after the restacking, which is why two
    // undo steps are checked one by one.
    editor.Undo();
    EXPECT_EQ(page.IndexOf(a), 1);  // back on top
    editor.Undo();
    EXPECT_EQ(page.IndexOf(a), 0);  // restacking undone
    EXPECT_EQ(page.IndexOf(b), 1);
}

TEST_F(EditorFixture, ArrowMovesAreWholeMillimetresAndOneStepPerBurst) {
    AnswerWith([](QDialog&) {});
    CDesignText* t = editor.NewText();
    const int steps = editor.Funnel().History().UndoCount();
    for (int i = 0; i < 3; ++i) editor.MoveBy(1.0, 0);
    // Closes the running step. Without it the upward move might be merged with the three before
    // it.
    editor.EndMoveBurst();
    editor.MoveBy(0, -1.0);
    // A new text lies at the margins, 5 and 5: three moves of 1 mm to the right give 8, one
    // upwards gives 4.
    EXPECT_DOUBLE_EQ(t->GetX(), 8.0);
    EXPECT_DOUBLE_EQ(t->GetY(), 4.0);
    EXPECT_EQ(editor.Funnel().History().UndoCount(), steps + 2);
}

TEST_F(EditorFixture, DragsMoveExactlyByThePointerAndResizeEachTypeAlike) {
    auto cal = std::make_unique<CDesignCalendar>();
    cal->SetHeight(100);
    cal->SetWidth(150);
    cal->SetPosition(30, 40);
    CDesignObject* c = cal.get();
    page.Add(std::move(cal));
    editor.Select(c);
    // The calendar's place in pixels: 30 * 4 + 25 = 145 and 40 * 4 + 25 = 185, with a size of 150
    // * 4 = 600 by 100 * 4 = 400.
    const QRect r(145, 185, 600, 400);
    ASSERT_TRUE(editor.ApplyDrag(CPageEditor::Drag::Move, r, r.translated(1, 0), 0));
    EXPECT_DOUBLE_EQ(c->GetX(), 30.25);  // one pixel at 4 pixels per millimetre
    EXPECT_DOUBLE_EQ(c->GetY(), 40.0);
    // The proportion of the new rectangle to the old one counts: half of 600 makes 150 mm into 75,
    // twice 400 makes 100 mm into 200. Width and height change independently for a calendar.
    ASSERT_TRUE(editor.ApplyDrag(CPageEditor::Drag::Resize, r, QRect(145, 185, 300, 800), 0));
    EXPECT_DOUBLE_EQ(c->GetHeight(), 200.0);
    EXPECT_DOUBLE_EQ(static_cast<CDesignCalendar*>(c)->GetWidth(), 75.0);
    // The rectangles are equal, so the angle is the only thing that makes this a change.
    ASSERT_TRUE(editor.ApplyDrag(CPageEditor::Drag::Rotate, r, r, 90.0));
    EXPECT_DOUBLE_EQ(c->GetAngle(), 90.0);
    // A press and release without movement records nothing.
    const int steps = editor.Funnel().History().UndoCount();
    EXPECT_FALSE(editor.ApplyDrag(CPageEditor::Drag::Move, r, r, 0));
    EXPECT_EQ(editor.Funnel().History().UndoCount(), steps);
}

TEST_F(EditorFixture, CalendarSheetChangesAreOneStepAndOpeningChangesNothing) {
    auto cal = std::make_unique<CDesignCalendar>();
    // Set to a language of its own, so that a sheet which filled its fields with defaults would be
    // found out when it is accepted unchanged.
    cal->SetLanguage(CDesignCalendar::kFrench);
    cal->SetHeight(125);
    cal->SetWidth(190);
    CDesignObject* c = cal.get();
    page.Add(std::move(cal));
    editor.Select(c);
    AnswerWith([](QDialog&) {});
    ASSERT_TRUE(editor.CalendarPropertiesDialog());
    auto* k = static_cast<CDesignCalendar*>(c);
    EXPECT_EQ(k->GetLanguage(), CDesignCalendar::kFrench);
    AnswerWith([](QDialog& d) {
        d.findChild<QWidget*>(QStringLiteral("page272"))
            ->findChild<QLineEdit*>(QStringLiteral("control1044"))
            ->setText(QStringLiteral("100"));
    });
    // Selects the calendar again before the second sheet, so that the dialog does not depend on
    // what the first one did to the selection.
    editor.Select(c);
    ASSERT_TRUE(editor.CalendarPropertiesDialog());
    EXPECT_DOUBLE_EQ(k->GetWidth(), 100.0);
    editor.Select(c);
    editor.Undo();
    // One undo returns to the 190 set at the start.
    EXPECT_DOUBLE_EQ(k->GetWidth(), 190.0);
}

TEST_F(EditorFixture, EmptyingOrLoadingThePageClearsSelectionAndHistory) {
    AnswerWith([](QDialog&) {});
    editor.NewText();
    ASSERT_NE(editor.Selected(), nullptr);
    // Empties the page behind the editor's back. The editor must drop its pointers and its history
    // then, because both would refer to objects that no longer exist.
    page.DeleteContents();
    EXPECT_EQ(editor.Selected(), nullptr);
    EXPECT_FALSE(editor.Undo());
    EXPECT_EQ(editor.Funnel().History().UndoCount(), 0);
    // A new object at perhaps the same address is not mistaken for the old one.
    editor.NewText();
    // One step for adding the text and one for its words, and none left from before the page was
    // emptied.
    EXPECT_EQ(editor.Funnel().History().UndoCount(), 2);
}
