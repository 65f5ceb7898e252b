// The catalogue view's grid: columns and rows, cells, clicks and keys, and
// thumbnails decoded only for the cells shown.
#include <gtest/gtest.h>

#include <QFile>
#include <QScrollBar>
#include <QTest>

#include "AppPaths.h"
#include "CatalogueFixture.h"
#include "ComposerDocument.h"
#include "catalogue/QvcomposerView.h"
#include "catalogue/TemplateCatalogue.h"

namespace {

// One view width and item count with the grid expected for them; sizes are in pixels.
struct GridCase {
    int width;
    int items;
    int cols;
    int rows;
    int totalHeight;
};

class Grid : public ::testing::TestWithParam<GridCase> {};

TEST_P(Grid, ColumnsRowsAndHeight) {
    const GridCase c = GetParam();
    const int cols = CQvcomposerView::GridCols(c.width);
    EXPECT_EQ(cols, c.cols);
    // Uses the computed column count, so the two functions are tested as the pair they form.
    const int rows = CQvcomposerView::GridRows(c.items, cols);
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(rows * CQvcomposerView::kCellHeight + CQvcomposerView::kGridMargin, c.totalHeight);
}

// A cell is 200 high and the margin 10: 5 items in 2 columns round up to 3 rows, 3 * 200 + 10 =
// 610. A view only 100 wide still gets one column, and no items give no rows, leaving just the
// margin.
INSTANTIATE_TEST_SUITE_P(Widths, Grid,
                         ::testing::Values(GridCase{370, 5, 2, 3, 610},
                                           GridCase{189, 5, 1, 5, 1010},
                                           GridCase{100, 1, 1, 1, 210}, GridCase{1000, 0, 5, 0, 10},
                                           GridCase{1000, 11, 5, 3, 610}));

// Refusal is an empty result, not an error. Backslashes count as separators on every platform,
// because the lists hold Windows paths: "a\..\..\x" is refused as climbing out, while "sub\a.lqd"
// becomes "sub/a.lqd".
TEST(TemplateCatalogue, NamesNeverLeaveTheirFolder) {
    EXPECT_TRUE(CTemplateCatalogue::InsideFolder("/base", "../etc/passwd").isEmpty());
    EXPECT_TRUE(CTemplateCatalogue::InsideFolder("/base", "a\\..\\..\\x").isEmpty());
    EXPECT_TRUE(CTemplateCatalogue::InsideFolder("/base", "/etc/passwd").isEmpty());
    EXPECT_TRUE(CTemplateCatalogue::InsideFolder("/base", "C:\\x.lqd").isEmpty());
    EXPECT_TRUE(CTemplateCatalogue::InsideFolder("/base", "").isEmpty());
    EXPECT_EQ(CTemplateCatalogue::InsideFolder("/base", "sub\\a.lqd"), "/base/sub/a.lqd");
    // Only the program folder is filled in, as that is where category files are looked up.
    CTemplateCatalogue catalogue({"/prog", "", "", "", ""});
    // A category name becomes a file name, so separators, dot names, drive colons, wildcards and
    // blanks are refused.
    for (const char* bad : {"a/b", "a\\b", "..", ".", "x:y", "a*", " ", "a?b"})
        EXPECT_TRUE(catalogue.CategoryFilePath(QString::fromLatin1(bad)).isEmpty()) << bad;
    EXPECT_EQ(catalogue.CategoryFilePath("Einladungen"), "/prog/Einladungen.cfg");
    EXPECT_EQ(CTemplateCatalogue::GroupName(22), QString::fromUtf8("Glückwunschkarten"));
    EXPECT_EQ(CTemplateCatalogue::GroupName(19), "CD/DVD/Video Etiketten");
    EXPECT_TRUE(CTemplateCatalogue::GroupName(1).isEmpty());
}

// Shows the catalogue in a real window over the fixture's installation. Member order matters:
// `fixture` comes first so that CAppPaths is set before the document and the view exist, and the
// view, which is given the document, is destroyed before it.
class CatalogueView : public ::testing::Test {
protected:
    void SetUp() override {
        view = std::make_unique<CQvcomposerView>(document);
        // Wide enough for five columns and high enough for four rows; the counts in the tests
        // below depend on it.
        view->resize(1000, 640);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        view->ShowCategories();
    }
    // GetCellRect counts from the top of the whole grid, the mouse event from the viewport's
    // corner. Scrolled down by 200, a cell centre at y 310 is clicked at 110.
    void click(int index) {
        const QPoint scroll(view->horizontalScrollBar()->value(),
                            view->verticalScrollBar()->value());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->GetCellRect(index).center() - scroll);
    }

    CatalogueFixture fixture;
    CComposerDocument document;
    std::unique_ptr<CQvcomposerView> view;
};

TEST_F(CatalogueView, ClicksChooseAndTheSelectedCellChangesNothing) {
    ASSERT_EQ(view->GetItemCount(), 7);
    EXPECT_EQ(view->GetGridCols(), 5);
    click(1);  // blank page: chooses the empty picture
    EXPECT_EQ(view->GetSelectedIndex(), 1);
    EXPECT_TRUE(view->GetChosenFile().endsWith("leer.jpg"));
    click(1);
    EXPECT_EQ(view->GetSelectedIndex(), 1);
    // A category with templates chooses no file by itself, so the earlier choice of the empty page
    // must be gone.
    click(0);
    EXPECT_TRUE(view->GetChosenFile().isEmpty());
    // Templates: the first is chosen; a click chooses the clicked one's file.
    view->SetMode(1);
    // Thumbnails are cleared between the change of mode and the new listing, as the other tests
    // here do too.
    view->ClearThumbnails();
    view->ShowTemplates();
    EXPECT_TRUE(view->GetChosenFile().endsWith("inv_garden.lqd"));
    EXPECT_TRUE(view->IsChosenDesign());
    click(1);
    // Cell 1 is the list's third entry, since the second has no thumbnail and is left out.
    EXPECT_TRUE(view->GetChosenFile().endsWith("inv_party.lqd"));
    // Keys move the selection.
    QTest::keyClick(view.get(), Qt::Key_Left);
    EXPECT_EQ(view->GetSelectedIndex(), 0);
    // The description follows the selection, so a screen reader hears the caption of the cell the
    // key moved to.
    EXPECT_EQ(view->accessibleDescription(), "Gartenfest");
}

TEST_F(CatalogueView, ThousandTemplatesDecodeOnlyTheVisibleThumbnails) {
    // All entries share one design and one thumbnail that exist, so none of the thousand is left
    // out.
    QByteArray file = "[Einladungen]\r\nCount=1000\r\n";
    for (int i = 0; i < 1000; ++i)
        file += QStringLiteral(
                    "FileName%1=inv_garden.lqd\r\nThumbName%1=inv_garden.png\r\n"
                    "ThumbFileName%1=Vorlage %1\r\n")
                    .arg(i)
                    .toLatin1();
    QFile cfg(fixture.Path("Einladungen.cfg"));
    ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
    cfg.write(file);
    cfg.close();
    view->ClearThumbnails();
    // Returns to the categories so that the rewritten file is used. Nothing is clicked: the first
    // category, Einladungen, is the one selected.
    view->ShowCategories();
    view->SetMode(1);
    view->ClearThumbnails();
    view->ShowTemplates();
    ASSERT_EQ(view->GetItemCount(), 1000);
    // Paints at once, where update() would only queue it; the decoded count is read right after.
    view->repaint();
    // 640 pixels show four rows of five.
    EXPECT_LE(view->GetDecodedCount(), 20);
    // Without this the upper bound would also hold for a view that painted nothing.
    EXPECT_GT(view->GetDecodedCount(), 0);
    // 1000 items in 5 columns are 200 rows of 200 pixels, plus the margin of 10.
    EXPECT_EQ(view->GetTotalSize().height(), 200 * 200 + 10);
}

TEST_F(CatalogueView, AHugeCountIsCapped) {
    // Only Name0 is present, yet the count reaches the cap: it comes from Count and not from the
    // names found.
    ASSERT_TRUE(fixture.WriteCategoryList(
        "[TEMPLATECATEGORY]\r\nCount=2000000000\r\nName0=Einladungen\r\nCategoryID0=1\r\n"));
    view->ClearThumbnails();
    view->ShowCategories();
    EXPECT_EQ(view->GetCategoryCount(), CTemplateCatalogue::kMaxCount);
}

}  // namespace

namespace {

// Designs listed from a folder show their names, never their file names.
TEST_F(CatalogueView, FolderDesignsShowTheirNamesNotTheirFiles) {
    // A second design beside the fixture's Tasse.lqd. Its text "Papa" differs from its file name,
    // so the caption shows which of the two is used.
    ASSERT_TRUE(CatalogueFixture::WriteTemplate(
        fixture.Path("qvdata/drv/FotoTassen/Bester_Papa.lqd"), QStringLiteral("Papa"), 200, 95));
    // Selected while the categories are still showing, since the index means a category only in
    // that mode.
    view->SelectItem(6);  // "Fototassen"
    view->SetMode(1);
    view->ClearThumbnails();
    view->ShowTemplates();
    QStringList captions;
    for (int i = 0; i < view->GetItemCount(); ++i) captions << view->GetCaption(i);
    // Sorted so that the order in which the folder is listed does not matter.
    captions.sort();
    EXPECT_EQ(captions, (QStringList{"Bester Papa", "Tasse"}));
    // The file chosen is still the design's own.
    for (int i = 0; i < view->GetItemCount(); ++i)
        if (view->GetCaption(i) == "Bester Papa") {
            // Certain to run once, as the comparison of captions above found exactly one "Bester
            // Papa".
            EXPECT_TRUE(view->GetItemFile(i).endsWith("FotoTassen/Bester_Papa.lqd"));
        }
    // The extension goes whatever its case, underscores become spaces, and runs and trailing
    // blanks shrink: "a__b .lqd" gives "a b". Other dots stay, as in "v1.2". "_.lqd" would leave
    // nothing, so it keeps its full file name.
    const std::pair<const char*, const char*> names[] = {{"Bester_Papa.lqd", "Bester Papa"},
                                                         {"anmeldung.LQD", "anmeldung"},
                                                         {"a__b .lqd", "a b"},
                                                         {"_.lqd", "_.lqd"},
                                                         {"v1.2_final.lqd", "v1.2 final"}};
    for (const auto& [file, caption] : names)
        EXPECT_EQ(CQvcomposerView::DesignCaption(QString::fromLatin1(file)),
                  QString::fromLatin1(caption))
            << file;
}

}  // namespace
