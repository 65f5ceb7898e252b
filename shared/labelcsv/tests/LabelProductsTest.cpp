/*
 * Checks the product list, the label templates and the generator program against each other. The
 * first tests compare the list with the template folder and load each template to see that its
 * labels fit the sheet and its group is known. The last ones run the generator on a copy of the
 * list with one bad line added, and expect it to fail with a fitting message.
 */
#include <set>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "TestPaths.h"
#include "labelcsv/ProductGroups.h"
#include "model/DesignPage.h"
#include "model/SheetItemText.h"
#include "model/TemplateCodes.h"

namespace {

// The tests only read this file; the generator tests add their bad line to a copy in a temporary
// folder.
const QString kList =
    (qv::testing::sourceDir() + QStringLiteral("/shared/labelcsv/products/products.csv"));

QList<QByteArray> productLines() {
    QFile file(kList);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = file.readAll().split('\n');
    // The header goes first, while it is still the first piece. Empty pieces, such as the one
    // split() leaves after the last line break, are removed afterwards.
    lines.removeFirst();  // header
    lines.removeAll(QByteArray());
    return lines;
}

TEST(LabelProducts, OneTemplatePerProductLine) {
    const QStringList files =
        QDir(QStringLiteral(QV_LABEL_TEMPLATES_DIR)).entryList({"*.lqd"}, QDir::Files);
    QStringList expected;
    for (const QByteArray& line : productLines())
        expected << QString::fromUtf8(line.split(';').first()) + ".lqd";
    // The comparison below depends on order, so the names are sorted and products may stand in any
    // order in the list. It also sees duplicates, templates without a product and products without
    // a template.
    expected.sort();
    EXPECT_EQ(files, expected);
}

TEST(LabelProducts, TemplatesNameTheirProductAndGroupAndFitTheSheet) {
    const QDir dir(QStringLiteral(QV_LABEL_TEMPLATES_DIR));
    std::set<QString> groups;
    int round = 0;
    for (const QString& name : dir.entryList({"*.lqd"}, QDir::Files)) {
        SCOPED_TRACE(name.toStdString());
        qv::CDesignPage page;
        // A failed ASSERT leaves the whole test, so the templates after this one are not looked at
        // in that run.
        ASSERT_EQ(page.Load(dir.filePath(name)), qv::TemplateCode::kOk);
        const auto* item = dynamic_cast<const qv::CSheetItemText*>(page.GetItem(0));
        ASSERT_TRUE(item);
        const qv::KeldorPara& k = item->m_para;
        EXPECT_EQ(k.productCode() + ".lqd", name);
        EXPECT_FALSE(k.productDescription().isEmpty());
        EXPECT_TRUE(qv::ProductGroups::isGroup(item->m_strText3)) << item->m_strText3.toStdString();
        groups.insert(item->m_strText3);
        const bool isRound = item->Kind() == qv::CLayoutItem::kDiscSheetItemText;
        // Compares both ways: a disc item must have shape 1, and shape 1 must come with a disc
        // item.
        EXPECT_EQ(isRound, k.Shape == 1);
        round += isRound;
        if (isRound) {
            EXPECT_GT(k.LabelWidth, k.LabelHeight);  // the hole lies inside the disc
        }
        // The page is the sheet, and every label lies on it.
        EXPECT_DOUBLE_EQ(page.GetPageWidth(), k.SheetWidth);
        EXPECT_DOUBLE_EQ(page.GetPageHeight(), k.SheetHeight);
        // For a disc LabelHeight holds the hole, so its height on the sheet is its width.
        const double labelH = isRound ? k.LabelWidth : k.LabelHeight;
        // There is one gap less than there are columns. Two columns of 85 with a gap of 10 and a
        // left margin of 15 end at 15 + 170 + 10 = 195, which fits a sheet of 210. The 0.01 allows
        // for rounding.
        EXPECT_LE(k.Left + k.Columns * k.LabelWidth + (k.Columns - 1) * k.GapX,
                  k.SheetWidth + 0.01);
        EXPECT_LE(k.Top + k.Rows * labelH + (k.Rows - 1) * k.GapY, k.SheetHeight + 0.01);
        EXPECT_GE(k.Columns, 1);
        EXPECT_GE(k.Rows, 1);
    }
    // The set holds each group once, and each was checked with isGroup() above, so comparing the
    // sizes is enough.
    EXPECT_EQ(groups.size(), qv::ProductGroups::kNames.size());  // every group has products
    EXPECT_GE(round, 2);
}

TEST(LabelProducts, WizardGroupNamesAreAmongTheGroups) {
    for (const char* wizardGroup : {"Visitenkarten", "Glückwunschkarten",
                                    "Ordneretiketten und Schilder", "CD/DVD/Video Etiketten"})
        EXPECT_TRUE(qv::ProductGroups::isGroup(QString::fromUtf8(wizardGroup))) << wizardGroup;
    EXPECT_EQ(qv::ProductGroups::name(qv::ProductGroups::kAllProducts),
              QStringLiteral("All products"));
}

// One line that the generator must reject, with a part of the message it has to print.
struct BadList {
    const char* name;
    QByteArray line;  // appended to the list
    const char* complaint;
};

// Test names and failure messages show the case by name.
void PrintTo(const BadList& c, std::ostream* os) {
    *os << c.name;
}

class LabelGeneratorRefuses : public ::testing::TestWithParam<BadList> {};

TEST_P(LabelGeneratorRefuses, ListsThatWouldGiveWrongTemplates) {
    QTemporaryDir dir;
    QFile csv(dir.filePath(QStringLiteral("list.csv")));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    QFile original(kList);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    // The added line directly follows the copied bytes, so the list has to end in a line break;
    // otherwise the line would join the last product.
    csv.write(original.readAll() + GetParam().line + "\n");
    // Closing writes out buffered data before the generator opens the file.
    csv.close();
    QProcess gen;
    gen.start(QStringLiteral(QV_LABELGEN), {csv.fileName(), dir.path()});
    // False if the program did not start or is still running after 60 seconds.
    ASSERT_TRUE(gen.waitForFinished(60000));
    EXPECT_NE(gen.exitCode(), 0);
    const QString err = QString::fromUtf8(gen.readAllStandardError());
    EXPECT_TRUE(err.contains(QString::fromUtf8(GetParam().complaint))) << err.toStdString();
}

// Apart from the short line, each case has all 21 fields and one thing wrong. The description of
// 64 characters is just one over the limit of 63.
INSTANTIATE_TEST_SUITE_P(
    Lists, LabelGeneratorRefuses,
    ::testing::Values(
        BadList{"duplicate_code",
                "1101;Doppelt;85 × 54 "
                "mm;weiß;210;297;2;5;85;54;15;13,5;10;0;0;Hochformat;0;0;a;b;Visitenkarten",
                "appears twice"},
        BadList{"unknown_group",
                "9901;Fremd;85 × 54 "
                "mm;weiß;210;297;2;5;85;54;15;13,5;10;0;0;Hochformat;0;0;a;b;Fotopapiere",
                "not one of the product groups"},
        BadList{"code_not_selectable",
                "99012;Lang;85 × 54 "
                "mm;weiß;210;297;2;5;85;54;15;13,5;10;0;0;Hochformat;0;0;a;b;Visitenkarten",
                "not four letters"},
        BadList{"description_cut",
                "9902;" + QByteArray(64, 'x') +
                    ";85 × 54 "
                    "mm;weiß;210;297;2;5;85;54;15;13,5;10;0;0;Hochformat;0;0;a;b;Visitenkarten",
                "more than 63"},
        BadList{"short_line", "9903;Kurz;85", "3 fields"}),
    [](const ::testing::TestParamInfo<BadList>& info) { return std::string(info.param.name); });

}  // namespace
