// The print bar's fields driven as a user would: arrows, typing, check boxes.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include "OutputTestSupport.h"
#include "PrintBar.h"
#include "model/DesignPage.h"
#include "model/SheetItem.h"

namespace {

// The parameters go in before the item moves into the page, and ApplyLabelSheet() comes last
// because the page must already hold the sheet. With 2 columns and 5 rows there are 10 cells, the
// limit behind the ranges tested below.
void AddSheet(qv::CDesignPage& page, int cols, int rows) {
    auto sheet = std::make_unique<qv::CSheetItem>();
    sheet->m_para.Columns = cols;
    sheet->m_para.Rows = rows;
    page.AddItem(std::move(sheet));
    page.ApplyLabelSheet();
}

// Reads the range from the page itself, so the tests notice a bar that shows one range and passes
// on another.
std::pair<int, int> Range(const qv::CDesignPage& page) {
    int rows = 0, cols = 0, first = 0, last = 0;
    double px = 0, py = 0;
    page.GetLabelSheet(&rows, &cols, &px, &py, &first, &last);
    return {first, last};
}

// Selecting everything first makes the digits replace the old value instead of joining it. Return
// then commits the text, and the keys pass through the spin box's own input checks.
void Type(QSpinBox* spin, int value) {
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(value));
    QTest::keyClick(spin, Qt::Key_Return);
}

// The hooks write into the fixture's own members, so a test sees what the bar asked of the view
// without having a view.
class PrintBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddSheet(page_, 2, 5);
        hooks_.refresh = [this] { ++refreshes_; };
        hooks_.setMirror = [this](bool on) { mirror_ = on; };
        hooks_.setEditEnabled = [this](bool on) { editing_ = on; };
        // The bar has to be on screen: isVisible() is false for any child of a hidden window.
        bar_.show();
    }

    qv::CDesignPage page_;
    CPrintBar bar_;
    PrintViewHooks hooks_;
    int refreshes_ = 0;
    bool mirror_ = false;
    // Starts as true so that the false seen after Enter() proves the hook ran.
    bool editing_ = true;
};

// A 2 x 5 sheet shows start 1 and 10 labels; moving the start to 4 keeps the
// range on the sheet (4-10) and the count shown is the one that prints.
TEST_F(PrintBarTest, TheRangeShownIsTheRangePrinted) {
    bar_.Enter(page_, hooks_);
    EXPECT_FALSE(editing_);
    EXPECT_TRUE(bar_.LabelGroup()->isVisible());
    EXPECT_TRUE(page_.GetMultiLabel());
    EXPECT_EQ(bar_.StartField()->value(), 1);
    EXPECT_EQ(bar_.CountField()->value(), 10);
    bar_.StartField()->setFocus();
    for (int i = 0; i < 3; ++i) QTest::keyClick(bar_.StartField(), Qt::Key_Up);
    EXPECT_EQ(bar_.StartField()->value(), 4);
    // The last cell stays at 10, which leaves 10 - 4 + 1 = 7 labels.
    EXPECT_EQ(bar_.CountField()->value(), 7);
    EXPECT_EQ(Range(page_), std::make_pair(4, 10));
    bar_.CountField()->setFocus();
    QTest::keyClick(bar_.CountField(), Qt::Key_Down);
    QTest::keyClick(bar_.CountField(), Qt::Key_Down);
    // Two steps down turn 7 into 5 labels, and 4 + 5 - 1 = 8 is the new last cell.
    EXPECT_EQ(Range(page_), std::make_pair(4, 8));
    // Typing a start and then spinning the other field keeps the range whole.
    Type(bar_.StartField(), 9);
    // The count was 5, but from cell 9 only 10 - 9 + 1 = 2 cells remain.
    EXPECT_EQ(bar_.CountField()->value(), 2);
    EXPECT_EQ(Range(page_), std::make_pair(9, 10));
    bar_.CountField()->setFocus();
    QTest::keyClick(bar_.CountField(), Qt::Key_Up);
    EXPECT_EQ(Range(page_), std::make_pair(9, 10));
    // Past the ends: the start stays at 10, the count at 1.
    bar_.StartField()->setFocus();
    // The first key reaches 10; the other two must change nothing.
    for (int i = 0; i < 3; ++i) QTest::keyClick(bar_.StartField(), Qt::Key_Up);
    EXPECT_EQ(bar_.StartField()->value(), 10);
    bar_.CountField()->setFocus();
    QTest::keyClick(bar_.CountField(), Qt::Key_Down);
    EXPECT_EQ(bar_.CountField()->value(), 1);
    EXPECT_EQ(Range(page_), std::make_pair(10, 10));
    EXPECT_GT(refreshes_, 0);
}

// "Arrange" switches the repetition and the fields; entering the step again
// follows the box.
TEST_F(PrintBarTest, ArrangeDecidesTheRepetition) {
    bar_.Enter(page_, hooks_);
    QTest::mouseClick(bar_.ArrangeBox(), Qt::LeftButton);
    EXPECT_FALSE(page_.GetMultiLabel());
    EXPECT_FALSE(bar_.StartField()->isEnabled());
    EXPECT_FALSE(bar_.CountField()->isEnabled());
    bar_.Leave();
    EXPECT_TRUE(editing_);
    // The box keeps its state across Leave(), so entering again must not switch the repetition
    // back on.
    bar_.Enter(page_, hooks_);
    EXPECT_FALSE(page_.GetMultiLabel());
    bar_.ArrangeBox()->click();
    EXPECT_TRUE(page_.GetMultiLabel());
    EXPECT_TRUE(bar_.StartField()->isEnabled());
}

TEST_F(PrintBarTest, QualityMirroringAndLeaving) {
    // The box shows the list's own spelling, and that entry is the current one.
    EXPECT_EQ(bar_.QualityBox()->currentText(), QStringLiteral("high"));
    EXPECT_EQ(bar_.QualityBox()->currentIndex(), 2);
    EXPECT_EQ(bar_.QualityBox()->itemText(bar_.QualityBox()->currentIndex()),
              bar_.QualityBox()->currentText());
    EXPECT_EQ(bar_.QualityDpi(), 300);
    const struct {
        int index;
        int dpi;
    } cases[] = {{0, 150}, {1, 200}, {2, 300}, {3, 400}};
    for (const auto& c : cases) {
        bar_.QualityBox()->setCurrentIndex(c.index);
        EXPECT_EQ(bar_.QualityDpi(), c.dpi);
    }
    bar_.QualityBox()->setFocus();
    bar_.QualityBox()->lineEdit()->selectAll();
    QTest::keyClicks(bar_.QualityBox(), QStringLiteral("Low"));
    // The loop ended on 400 dpi, so 150 can only come from the typed word.
    EXPECT_EQ(bar_.QualityDpi(), 150);
    bar_.QualityBox()->setCurrentIndex(2);

    bar_.Enter(page_, hooks_);
    // Clicks near the left edge, on the indicator: a check box stretched beyond its text does not
    // react in its empty part.
    QTest::mouseClick(bar_.MirrorBox(), Qt::LeftButton, {},
                      QPoint(6, bar_.MirrorBox()->height() / 2));
    EXPECT_TRUE(mirror_);
    EXPECT_TRUE(bar_.Mirroring());
    EXPECT_TRUE(bar_.grab().save(ScreenshotDir() + QStringLiteral("/qvcomposer-printbar.png")));
    bar_.Leave();
    // Only the hook changes this flag, so Leave() must have called it with false.
    EXPECT_FALSE(mirror_);
    EXPECT_FALSE(bar_.Mirroring());
    EXPECT_FALSE(page_.GetMultiLabel());
    EXPECT_FALSE(bar_.IsActive());
}

// Uses a page with no sheet instead of the fixture's, so repetition must stay off after Enter().
TEST_F(PrintBarTest, APageWithoutLabelsHidesTheLabelFields) {
    qv::CDesignPage plain;
    bar_.Enter(plain, hooks_);
    EXPECT_FALSE(bar_.LabelGroup()->isVisible());
    EXPECT_FALSE(plain.GetMultiLabel());
}

}  // namespace
