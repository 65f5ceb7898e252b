// The font dialog (type 4) in the main program's calling order, driven with
// mouse and keys; the other types' results.
#include <QCheckBox>
#include <QListWidget>
#include <QTest>

#include "PickersFixture.h"
#include "imaging/Bitmap.h"

namespace {

QListWidget* fontList(QDialog& d) {
    return d.findChild<QListWidget*>(QStringLiteral("control1002"));
}

QCheckBox* box(QDialog& d, int id) {
    return d.findChild<QCheckBox*>(QStringLiteral("control%1").arg(id));
}

// A list can have a current entry that is not selected, so both are required; otherwise the answer
// is an empty string.
QString current(QDialog& d) {
    QListWidgetItem* item = fontList(d)->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

// A failed ASSERT here leaves this helper but not the calling test, which then fails at its next
// check of the selection.
void clickEntry(QDialog& d, const QString& name) {
    QListWidget* list = fontList(d);
    const auto found = list->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    // The entry must be inside the viewport before its rectangle is taken, or the click would land
    // outside the visible list.
    list->scrollToItem(found.first());
    // Item views receive their mouse events on the viewport, and visualItemRect is given in its
    // coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.first()).center());
}

// The -1 defaults are values the component never stores for a style, so a getter that wrote
// nothing would be noticed.
struct FontResult {
    std::int32_t result = 0;
    QString name;
    std::int32_t bold = -1, inclined = -1, underline = -1;
};

}  // namespace

class FontDialogTest : public PickersTest {
protected:
    // The main program's order: type, BOLD, INCLINED, InputFontName, UNDERLINE, DoModal.
    FontResult run(const QString& input, int bold, int inclined, int underline) {
        // The setters write separate members, so their order among themselves does not change the
        // outcome; what counts is that they all come before DoModal.
        dlg->SetDlgType(IQVSelectDlg::kFontDialog);
        dlg->put_BOLD(bold);
        dlg->put_INCLINED(inclined);
        dlg->put_InputFontName(input);
        dlg->put_UNDERLINE(underline);
        FontResult r;
        EXPECT_EQ(dlg->DoModal(&r.result), qv::S_OK);
        // Read whatever the answer was, so that the tests for Cancel can see that the stored
        // values did not move.
        dlg->get_SelectedFontName(&r.name);
        dlg->get_BOLD(&r.bold);
        dlg->get_INCLINED(&r.inclined);
        dlg->get_UNDERLINE(&r.underline);
        return r;
    }
};

TEST_F(FontDialogTest, DesignFacesAreListedAndTheInputIsSelected) {
    onDialog([](QDialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("qvpickers-103"));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("choose a font"));
        QListWidget* list = fontList(d);
        for (const char* face : {"Arial", "Times New Roman", "Verdana", "Tahoma", "MS Sans Serif"})
            EXPECT_EQ(list->findItems(QString::fromLatin1(face), Qt::MatchExactly).size(), 1)
                << face;
        // Sorted without regard to case.
        for (int i = 1; i < list->count(); ++i)
            EXPECT_LE(list->item(i - 1)->text().compare(list->item(i)->text(), Qt::CaseInsensitive),
                      0);
        // The input was "verdana" in small letters: the match ignores case, and the result further
        // down carries the list's spelling.
        EXPECT_EQ(current(d), QStringLiteral("Verdana"));
        EXPECT_TRUE(box(d, 1005)->isChecked());
        EXPECT_FALSE(box(d, 1006)->isChecked());
        EXPECT_TRUE(box(d, 1007)->isChecked());
        auto* preview = d.findChild<QWidget*>(QStringLiteral("control1008"));
        // The preview widget names the face it shows in its accessible description, which spares
        // the test from comparing pixels.
        EXPECT_EQ(preview->accessibleDescription(), QStringLiteral("Verdana"));
        d.grab().save(screenshotDir() + QStringLiteral("/qvpickers-103-font.png"));
        return press(d, 1);
    });
    const FontResult r = run(QStringLiteral("verdana"), 1, 0, 1);
    EXPECT_EQ(r.result, IQVSelectDlg::kOk);
    EXPECT_EQ(r.name, QStringLiteral("Verdana"));
    EXPECT_EQ(r.bold, 1);
    EXPECT_EQ(r.inclined, 0);
    EXPECT_EQ(r.underline, 1);
}

TEST_F(FontDialogTest, ClickingAFontAndStylesReturnsThem) {
    onDialog([](QDialog& d) {
        EXPECT_EQ(current(d), QStringLiteral("Arial"));
        clickEntry(d, QStringLiteral("Times New Roman"));
        EXPECT_EQ(current(d), QStringLiteral("Times New Roman"));
        // Clicks near the left edge, on the box itself; the middle of a wide check box can lie
        // beyond its label, where a click does nothing.
        QTest::mouseClick(box(d, 1006), Qt::LeftButton, {}, QPoint(8, box(d, 1006)->height() / 2));
        // Bold was put as 1, so this click clears it, while the click before it set inclined from
        // 0 to 1.
        QTest::mouseClick(box(d, 1005), Qt::LeftButton, {}, QPoint(8, box(d, 1005)->height() / 2));
        EXPECT_EQ(d.findChild<QWidget*>(QStringLiteral("control1008"))->accessibleDescription(),
                  QStringLiteral("Times New Roman"));
        return press(d, 1);
    });
    const FontResult r = run(QStringLiteral("Arial"), 1, 0, 0);
    EXPECT_EQ(r.result, IQVSelectDlg::kOk);
    EXPECT_EQ(r.name, QStringLiteral("Times New Roman"));
    EXPECT_EQ(r.bold, 0);
    EXPECT_EQ(r.inclined, 1);
    EXPECT_EQ(r.underline, 0);
}

TEST_F(FontDialogTest, SeveralEntriesBeginWithTheInputTheFirstIsSelected) {
    onDialog([](QDialog& d) {
        // An incomplete name is matched as a beginning. Several faces can start with "liberation";
        // the first in the sorted list is taken.
        EXPECT_EQ(current(d), QStringLiteral("Liberation Mono"));
        return press(d, 2);
    });
    const FontResult r = run(QStringLiteral("liberation"), 0, 0, 0);
    EXPECT_EQ(r.result, IQVSelectDlg::kCancel);
    EXPECT_EQ(r.name, QStringLiteral("liberation"));  // Cancel changes nothing
}

TEST_F(FontDialogTest, UnknownInputLeavesNoSelectionAndOkReturnsItUnchanged) {
    onDialog([](QDialog& d) {
        // Without a match the list must not fall back to some other entry, since OK would then
        // return a font that nobody chose.
        EXPECT_EQ(current(d), QString());
        return press(d, 1);
    });
    const FontResult r = run(QStringLiteral("Zapfino Extra"), 0, 1, 0);
    EXPECT_EQ(r.result, IQVSelectDlg::kOk);
    // With nothing selected, OK hands back the input, so a document's font that is not installed
    // here keeps its name.
    EXPECT_EQ(r.name, QStringLiteral("Zapfino Extra"));
    EXPECT_EQ(r.inclined, 1);
}

TEST_F(FontDialogTest, KeyboardChoosesFontAndStyleAndEnterConfirms) {
    onDialog([](QDialog& d) {
        QListWidget* list = fontList(d);
        list->setFocus();
        // The letters are sent without a pause, so the list's keyboard search takes them as one
        // beginning, "Tah", rather than three separate searches.
        QTest::keyClicks(list, QStringLiteral("Tah"));
        EXPECT_EQ(current(d), QStringLiteral("Tahoma"));
        box(d, 1007)->setFocus();
        QTest::keyClick(box(d, 1007), Qt::Key_Space);
        EXPECT_TRUE(box(d, 1007)->isChecked());
        // Return goes to the dialog, which passes it to its default button.
        QTest::keyClick(&d, Qt::Key_Return);
        // No press() here, so the answer is read from the dialog that Return has just closed.
        return d.result();
    });
    const FontResult r = run(QStringLiteral("Arial"), 0, 0, 0);
    EXPECT_EQ(r.result, IQVSelectDlg::kOk);
    EXPECT_EQ(r.name, QStringLiteral("Tahoma"));
    EXPECT_EQ(r.underline, 1);
}

// No dialog is involved: the setters alone fold the values, 7 and -1 both to 1.
TEST_F(FontDialogTest, StyleFlagsReadAsZeroOrOne) {
    dlg->put_BOLD(7);
    dlg->put_INCLINED(-1);
    dlg->put_UNDERLINE(0);
    // u starts at 5 so that the 0 expected for it must have been written by the getter.
    std::int32_t b = 0, i = 0, u = 5;
    dlg->get_BOLD(&b);
    dlg->get_INCLINED(&i);
    dlg->get_UNDERLINE(&u);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(i, 1);
    EXPECT_EQ(u, 0);
}

TEST_F(PickersTest, TypesWithoutDialogAnswerMinusOne) {
    // None of these numbers matches a branch of DoModal, which still returns S_OK and reports the
    // lack of a dialog through the result.
    for (std::uint32_t type : {0u, 18u, 99u}) {
        dlg->SetDlgType(type);
        std::int32_t result = 0;
        EXPECT_EQ(dlg->DoModal(&result), qv::S_OK);
        EXPECT_EQ(result, IQVSelectDlg::kNoDialog) << type;
    }
    EXPECT_EQ(dialogsShown, 0);
}

TEST_F(PickersTest, PictureChoicesWithoutAPictureEndWithTwoAndShowNothing) {
    qv::Bitmap empty;
    const qv::Bitmap* const pictures[] = {nullptr, &empty};
    for (const qv::Bitmap* picture : pictures) {
        dlg->SetOrigBitmap(picture);
        // The types that work from a picture. DoModal answers for them before a dialog is built,
        // hence the count of zero at the end.
        for (std::uint32_t type : {1u, 2u, 3u, 5u}) {
            dlg->SetDlgType(type);
            std::int32_t result = 0;
            dlg->DoModal(&result);
            EXPECT_EQ(result, IQVSelectDlg::kCancel) << type;
        }
    }
    EXPECT_EQ(dialogsShown, 0);
}

TEST_F(PickersTest, ListChoiceReturnsTheChosenIndex) {
    qv::Bitmap picture;
    ASSERT_TRUE(picture.create(300, 200, 24).ok());
    picture.fill(qv::rgb(30, 120, 200));
    // The component keeps this pointer, so the bitmap has to outlive the DoModal call below, as a
    // local of the test does.
    dlg->SetOrigBitmap(&picture);
    dlg->SetDlgType(3);
    onDialog([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("choose textposition"));
        auto* list = d.findChild<QListWidget*>(QStringLiteral("choices"));
        EXPECT_EQ(list->count(), 10);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        // The stored index starts at 0 in a new component, so two steps down lead to entry 2, the
        // third of the ten.
        QTest::keyClick(list, Qt::Key_Down);
        d.grab().save(screenshotDir() + QStringLiteral("/qvpickers-choice3.png"));
        return press(d, 1);
    });
    // -1 is no valid index, so the 2 checked below must come from the getter.
    std::int32_t result = 0, index = -1;
    dlg->DoModal(&result);
    dlg->get_nSelected(&index);
    EXPECT_EQ(result, IQVSelectDlg::kOk);
    EXPECT_EQ(index, 2);
}
