// The label database's import: lengths and units, which products our sheet
// item can hold (a small database written here), and the installed templates
// of a few real products checked against their published facts.
#include <cmath>

#include <QDir>
#include <QFile>
#include <QRegion>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "labelcsv/LabelCsvConverter.h"
#include "labelcsv/LabelDatabase.h"
#include "labelcsv/LabelProduct.h"
#include "model/DesignPage.h"
#include "model/SheetItemText.h"
#include "model/TemplateCodes.h"

namespace {

// A number without a unit counts as points: "72" and "72pt" are both one inch, 25.4 mm. A pica is
// 12 points, so "6pc" is the same length again. Blanks around the text are accepted; a missing
// number, an unknown unit or a value too large for a double gives 0 with ok false.
TEST(LabelDatabaseLengths, UnitsBecomeMillimetres) {
    struct Case {
        const char* text;
        double mm;
        bool ok;
    };
    const Case cases[] = {
        {"70mm", 70.0, true},     {"8.5in", 215.9, true}, {"72pt", 25.4, true},
        {"72", 25.4, true},       {"2.5cm", 25.0, true},  {"6pc", 25.4, true},
        {" 12.5mm ", 12.5, true}, {"", 0.0, false},       {"mm", 0.0, false},
        {"1e999mm", 0.0, false},  {"abc", 0.0, false},    {"3 furlongs", 0.0, false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of what is expected, so a call that never sets the flag fails in
        // either direction.
        bool ok = !c.ok;
        const double mm = qv::DatabaseProduct::toMillimetres(QString::fromLatin1(c.text), &ok);
        EXPECT_EQ(ok, c.ok) << c.text;
        // The factors 25.4 and 72 leave rounding errors, so the result is compared with a
        // tolerance.
        EXPECT_NEAR(mm, c.mm, 1e-9) << c.text;
    }
}

// A database of a few products, one of each case the import tells apart.
const char* const kPapers = R"(<?xml version="1.0"?>
<Glabels-paper-sizes>
  <Paper-size id="A4" _name="A4" width="210mm" height="297mm"/>
  <Paper-size id="US-Letter" _name="US Letter" width="8.5in" height="11in"/>
</Glabels-paper-sizes>
)";

// Thirteen templates, of which nine can be kept. A1 and A2 are aliases without geometry of their
// own, and A2 names E2, which comes only later in the file, so an alias cannot be settled at the
// moment it is read. A3 names a part that does not exist. C2 is a disc with a width and height of
// its own, T1 has two layouts, and P1 a paper size that kPapers does not list. S1 gives its sheet
// size itself instead of naming a paper.
const char* const kTemplates = R"(<?xml version="1.0"?>
<Glabels-templates>
  <Template brand="Maker" part="R1" size="A4" _description="Address Labels">
    <Meta category="label"/>
    <Meta category="mail"/>
    <Label-rectangle id="0" width="45.7mm" height="25.4mm" round="1.5mm" x_waste="0mm">
      <Markup-margin size="1mm"/>
      <Layout nx="4" ny="10" x0="10mm" y0="22mm" dx="48.5mm" dy="26.4mm"/>
    </Label-rectangle>
  </Template>
  <Template brand="Maker" part="A1" equiv="R1"/>
  <Template brand="Maker" part="A2" equiv="E2"/>
  <Template brand="Maker" part="A3" equiv="NONE"/>
  <Template brand="Maker" part="L1" size="US-Letter" _description="Letter Labels">
    <Label-rectangle id="0" width="2.625in" height="1in" round="0.0625in">
      <Layout nx="3" ny="10" x0="0.1875in" y0="0.5in" dx="2.75in" dy="1in"/>
    </Label-rectangle>
  </Template>
  <Template brand="Maker" part="C1" size="A4" _description="CD Labels">
    <Meta category="media"/>
    <Label-cd id="0" radius="58.5mm" hole="20.5mm" waste="5">
      <Layout nx="1" ny="2" x0="46.5mm" y0="21.5mm" dx="0" dy="137mm"/>
    </Label-cd>
  </Template>
  <Template brand="Maker" part="C2" size="A4" _description="Business card CD">
    <Label-cd id="0" radius="58.5mm" hole="11mm" width="85mm" height="117mm">
      <Layout nx="1" ny="2" x0="46.5mm" y0="21.5mm" dx="0" dy="137mm"/>
    </Label-cd>
  </Template>
  <Template brand="Maker" part="O1" size="A4" _description="Round Labels">
    <Label-round id="0" radius="20mm">
      <Layout nx="4" ny="6" x0="12mm" y0="10mm" dx="48mm" dy="46mm"/>
    </Label-round>
  </Template>
  <Template brand="Maker" part="E1" size="A4" _description="Circle drawn as ellipse">
    <Label-ellipse id="0" width="30mm" height="30mm">
      <Layout nx="5" ny="8" x0="10mm" y0="10mm" dx="40mm" dy="35mm"/>
    </Label-ellipse>
  </Template>
  <Template brand="Maker" part="E2" size="A4" _description="Oval Labels">
    <Label-ellipse id="0" width="60mm" height="30mm">
      <Layout nx="3" ny="8" x0="10mm" y0="10mm" dx="65mm" dy="35mm"/>
    </Label-ellipse>
  </Template>
  <Template brand="Maker" part="T1" size="A4" _description="Two layouts">
    <Label-rectangle id="0" width="50mm" height="20mm">
      <Layout nx="2" ny="2" x0="10mm" y0="10mm" dx="60mm" dy="30mm"/>
      <Layout nx="1" ny="2" x0="130mm" y0="10mm" dx="0" dy="30mm"/>
    </Label-rectangle>
  </Template>
  <Template brand="Maker" part="P1" size="Tabloid" _description="Unknown paper">
    <Label-rectangle id="0" width="50mm" height="20mm">
      <Layout nx="2" ny="2" x0="10mm" y0="10mm" dx="60mm" dy="30mm"/>
    </Label-rectangle>
  </Template>
  <Template brand="Maker" part="S1" size="Other" width="100mm" height="150mm" _description="Small sheet">
    <Label-rectangle id="0" width="90mm" height="40mm">
      <Layout nx="1" ny="3" x0="5mm" y0="5mm" dx="0" dy="45mm"/>
    </Label-rectangle>
  </Template>
</Glabels-templates>
)";

// Writes the two XML texts into a temporary folder and reads that folder as a database, afresh for
// each test.
class LabelDatabaseRead : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        write("paper-sizes.xml", kPapers);
        write("maker-templates.xml", kTemplates);
        db_ = qv::LabelDatabase::read(dir_.path());
    }
    // The QFile closes when it goes out of scope, which puts the text on disk before SetUp goes on
    // to read the folder.
    void write(const char* name, const char* text) {
        QFile f(dir_.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Points into db_.products, so it stays good as long as that list is unchanged; null when the
    // part was not kept.
    const qv::DatabaseProduct* product(const char* part) const {
        for (const auto& p : db_.products)
            if (p.part == QLatin1String(part)) return &p;
        return nullptr;
    }
    // The product's label-sheet item as the list conversion makes it.
    qv::LabelProduct converted(const char* part) const {
        // Goes through the CSV line the import writes, so these tests cover toCsvLine() and
        // fromLine() together. An unknown part fails the test here and yields a default product
        // instead of following a null pointer.
        const qv::DatabaseProduct* p = product(part);
        EXPECT_TRUE(p) << part;
        return p ? qv::LabelProduct::fromLine(p->toCsvLine(), qv::CsvEncoding::Utf8)
                 : qv::LabelProduct{};
    }
    // The colon in the prefix ends the part name, so "C2" cannot match a part such as "C21". The
    // reason may stand anywhere in the rest of the entry.
    bool skippedFor(const char* part, const char* reason) const {
        const QString prefix = QStringLiteral("Maker %1: ").arg(QLatin1String(part));
        for (const QString& s : db_.skipped)
            if (s.startsWith(prefix) && s.contains(QLatin1String(reason))) return true;
        return false;
    }

    QTemporaryDir dir_;
    qv::LabelDatabaseContents db_;
};

// Aliases come after all products with their own geometry, so A1 and A2 close the list although
// they stand near the top of the file. Nine kept and four skipped account for all thirteen
// templates. `aliases` counts only those that were resolved; A3 is among the skipped, and a
// skipped product is not an error.
TEST_F(LabelDatabaseRead, KeepsWhatOurSheetsCanHoldAndCountsTheRest) {
    EXPECT_TRUE(db_.errors.isEmpty()) << db_.errors.join(u'\n').toStdString();
    QStringList parts;
    for (const auto& p : db_.products) parts << p.part;
    EXPECT_EQ(parts, QStringList({"R1", "L1", "C1", "O1", "E1", "E2", "S1", "A1", "A2"}));
    EXPECT_EQ(db_.aliases, 2);
    EXPECT_EQ(db_.skipped.size(), 4) << db_.skipped.join(u'\n').toStdString();
    EXPECT_TRUE(skippedFor("C2", "straight cut edges"));
    EXPECT_TRUE(skippedFor("T1", "several layouts"));
    EXPECT_TRUE(skippedFor("P1", "unknown paper size"));
    EXPECT_TRUE(skippedFor("A3", "alias of NONE, which the database lacks"));
}

// An ellipse has the same Kind() as a rectangle and is told apart by Shape alone. Width and height
// are those of the rectangle around it.
TEST_F(LabelDatabaseRead, EllipsesBecomeEllipticalLabelsInTheirRectangle) {
    const qv::LabelProduct lp = converted("E2");
    ASSERT_TRUE(lp.item) << lp.problem.toStdString();
    const qv::KeldorPara& k = lp.item->m_para;
    EXPECT_EQ(lp.item->Kind(), qv::CLayoutItem::kSheetItemText);
    EXPECT_EQ(k.Shape, qv::KeldorPara::kEllipseShape);
    EXPECT_DOUBLE_EQ(k.LabelWidth, 60.0);
    EXPECT_DOUBLE_EQ(k.LabelHeight, 30.0);
    // A gap is the pitch less the label: 65 - 60 = 5 across and 35 - 30 = 5 down.
    EXPECT_NEAR(k.GapX, 5.0, 1e-9);
    EXPECT_NEAR(k.GapY, 5.0, 1e-9);
    EXPECT_DOUBLE_EQ(k.Extra, 0.0);
    EXPECT_EQ(k.productSizeText(), QString::fromUtf8("60 × 30 mm"));
    // The alias shares it.
    const qv::LabelProduct alias = converted("A2");
    ASSERT_TRUE(alias.item);
    EXPECT_EQ(alias.item->m_para.Shape, qv::KeldorPara::kEllipseShape);
    EXPECT_DOUBLE_EQ(alias.item->m_para.LabelWidth, 60.0);
}

// The database gives a pitch from label to label, the sheet item stores the space between them:
// 48.5 - 45.7 = 2.8 and 26.4 - 25.4 = 1.0. These differences are not exact in binary, hence
// EXPECT_NEAR for the gaps, while values taken over directly are compared more strictly.
TEST_F(LabelDatabaseRead, RoundCorneredRectanglesKeepOffsetsPitchAndRadius) {
    const qv::LabelProduct lp = converted("R1");
    ASSERT_TRUE(lp.item) << lp.problem.toStdString();
    const qv::KeldorPara& k = lp.item->m_para;
    EXPECT_EQ(lp.item->Kind(), qv::CLayoutItem::kSheetItemText);
    EXPECT_EQ(k.Shape, 0);
    EXPECT_EQ(k.productCode(), "R1");
    EXPECT_EQ(k.productDescription(), "Maker Address Labels");
    // The size text is written with decimal commas, though the database uses points.
    EXPECT_EQ(k.productSizeText(), QString::fromUtf8("45,7 × 25,4 mm"));
    EXPECT_DOUBLE_EQ(k.SheetWidth, 210.0);
    EXPECT_DOUBLE_EQ(k.SheetHeight, 297.0);
    EXPECT_EQ(k.Orientation, 1);
    EXPECT_EQ(k.Columns, 4);
    EXPECT_EQ(k.Rows, 10);
    EXPECT_DOUBLE_EQ(k.LabelWidth, 45.7);
    EXPECT_DOUBLE_EQ(k.LabelHeight, 25.4);
    EXPECT_DOUBLE_EQ(k.Left, 10.0);
    EXPECT_DOUBLE_EQ(k.Top, 22.0);
    EXPECT_NEAR(k.GapX, 2.8, 1e-9);  // pitch 48.5
    EXPECT_NEAR(k.GapY, 1.0, 1e-9);  // pitch 26.4
    EXPECT_DOUBLE_EQ(k.Extra, 1.5);  // the corner radius
    EXPECT_EQ(lp.item->m_strText1, "Maker R1");
    // The count per sheet is columns times rows, 4 x 10 = 40. The same text carries German and
    // English words for the kind of label.
    EXPECT_TRUE(lp.item->m_strText2.startsWith(QStringLiteral("A4, 40 je Bogen")));
    EXPECT_TRUE(lp.item->m_strText2.contains(QStringLiteral("Adressetiketten")));
    EXPECT_TRUE(lp.item->m_strText2.contains(QStringLiteral("address labels")));
    EXPECT_EQ(lp.item->m_strText3, "Maker");
}

TEST_F(LabelDatabaseRead, AliasesShareTheGeometryOfTheirOriginal) {
    const qv::LabelProduct original = converted("R1");
    const qv::LabelProduct alias = converted("A1");
    ASSERT_TRUE(original.item && alias.item);
    // A copy, so the code can be changed without touching the alias's item. With the code made
    // equal, comparing the byte forms covers the whole stored block at once, including values this
    // test does not name.
    qv::KeldorPara a = alias.item->m_para;
    EXPECT_EQ(a.productCode(), "A1");
    a.setProductCode(QStringLiteral("R1"));
    EXPECT_EQ(a.toBytes(), original.item->m_para.toBytes());
    EXPECT_EQ(alias.item->m_strText1, "Maker A1");
    EXPECT_EQ(product("A1")->equivOf, "R1");
}

// Three label elements end up as the same disc sheet: Label-cd, Label-round, and Label-ellipse
// when its width and height are equal.
TEST_F(LabelDatabaseRead, DiscsRoundLabelsAndCirclesBecomeRoundSheets) {
    struct Case {
        const char* part;
        double diameter, hole, left, top, gapX, gapY;
        const char* size;
    };
    // Diameters and holes are twice the radii in the database: C1 has 2 x 58.5 = 117 and 2 x 20.5
    // = 41. Its vertical gap is 137 - 117 = 20, while its single column with dx 0 gives a gap of 0
    // and not -117. O1 has 48 - 40 = 8 and 46 - 40 = 6, E1 has 40 - 30 = 10 and 35 - 30 = 5.
    // Without a hole the value is 0.
    const Case cases[] = {
        {"C1", 117.0, 41.0, 46.5, 21.5, 0.0, 20.0, "Ø 117 mm"},
        {"O1", 40.0, 0.0, 12.0, 10.0, 8.0, 6.0, "Ø 40 mm"},
        {"E1", 30.0, 0.0, 10.0, 10.0, 10.0, 5.0, "Ø 30 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        const qv::LabelProduct lp = converted(c.part);
        ASSERT_TRUE(lp.item) << lp.problem.toStdString();
        const qv::KeldorPara& k = lp.item->m_para;
        EXPECT_EQ(lp.item->Kind(), qv::CLayoutItem::kDiscSheetItemText);
        EXPECT_EQ(k.Shape, 1);
        EXPECT_NEAR(k.LabelWidth, c.diameter, 1e-9);
        EXPECT_NEAR(k.LabelHeight, c.hole, 1e-9);  // round kinds keep the hole here
        EXPECT_NEAR(k.Left, c.left, 1e-9);
        EXPECT_NEAR(k.Top, c.top, 1e-9);
        EXPECT_NEAR(k.GapX, c.gapX, 1e-9);
        EXPECT_NEAR(k.GapY, c.gapY, 1e-9);
        EXPECT_EQ(k.productSizeText(), QString::fromUtf8(c.size));
    }
}

// Sizes in inches arrive as millimetres: 8.5 x 25.4 = 215.9, 11 x 25.4 = 279.4, and the corner
// radius 0.0625 x 25.4 = 1.5875.
TEST_F(LabelDatabaseRead, SheetsOfOtherSizesGiveTheirOwnPage) {
    const qv::LabelProduct letter = converted("L1");
    ASSERT_TRUE(letter.item);
    EXPECT_NEAR(letter.item->m_para.SheetWidth, 215.9, 1e-9);
    EXPECT_NEAR(letter.item->m_para.SheetHeight, 279.4, 1e-9);
    EXPECT_NEAR(letter.item->m_para.Extra, 1.5875, 1e-9);
    EXPECT_EQ(qv::LabelCsvConverter::pageSizeFor(letter.item->m_para), QSizeF(215.9, 279.4));
    EXPECT_TRUE(letter.item->m_strText2.startsWith(QStringLiteral("US Letter, 30 je Bogen")));

    // This sheet names no listed paper, so its measurements take the place of the paper name in
    // the text.
    const qv::LabelProduct small = converted("S1");
    ASSERT_TRUE(small.item);
    EXPECT_EQ(qv::LabelCsvConverter::pageSizeFor(small.item->m_para), QSizeF(100.0, 150.0));
    EXPECT_DOUBLE_EQ(small.item->m_para.GapX, 0.0);  // one column: no pitch across
    // The pitch of 45 less the label height of 40.
    EXPECT_DOUBLE_EQ(small.item->m_para.GapY, 5.0);
    EXPECT_TRUE(small.item->m_strText2.startsWith(QString::fromUtf8("100 × 150 mm, 3 je Bogen")));

    // A4 either way keeps the page of its orientation, as for our own list.
    qv::KeldorPara a4;
    // The sheet is given lying, 297 x 210, but Orientation 1 asks for an upright page. For A4 the
    // orientation decides, so width and height come out swapped.
    a4.SheetWidth = 297.0;
    a4.SheetHeight = 210.0;
    a4.Orientation = 1;
    EXPECT_EQ(qv::LabelCsvConverter::pageSizeFor(a4), QSizeF(210.0, 297.0));
}

#ifdef QV_DATABASE_TEMPLATES_DIR

// A template the build made from the installed label database.
class InstalledDatabaseProduct : public ::testing::Test {
protected:
    // Each call loads into the same page_, so a pointer from an earlier call must not be used
    // after the next one. Gives null if the first item is not a sheet item.
    const qv::CSheetItemText* load(const char* name) {
        const QString path =
            QDir(QStringLiteral(QV_DATABASE_TEMPLATES_DIR)).filePath(QString::fromUtf8(name));
        EXPECT_EQ(page_.Load(path), qv::TemplateCode::kOk) << name;
        return dynamic_cast<const qv::CSheetItemText*>(page_.GetItem(0));
    }
    // Whether the label cut out of the sheet covers `mm` (a point in millimetres),
    // with the page drawn at 4 pixels per millimetre.
    bool insideLabel(QPointF mm) {
        // The region starts as the whole sheet and CutLabels takes the labels out of it, so a
        // point no longer in the region lies on a label. A point off the sheet would count as
        // inside too, so callers must stay within the page. Points are rounded to whole pixels of
        // 0.25 mm, so they should keep some distance from an edge.
        constexpr double kScale = 4.0;
        page_.SetScale(kScale, 0, 0);
        const QRect sheet(0, 0, int(page_.GetPageWidth() * kScale),
                          int(page_.GetPageHeight() * kScale));
        QRegion outside(sheet);
        page_.CutLabels(&outside, 0, 0);
        return !outside.contains((mm * kScale).toPoint());
    }
    qv::CDesignPage page_;
};

// Eight rows of 37 mm take 296 mm, which with the 0.5 mm above them leaves 0.5 mm of the 297 mm
// page at the bottom.
TEST_F(InstalledDatabaseProduct, ThreeByEightAddressSheetOnA4) {
    // Igepa EA-700x370: 70 x 37 mm, 3 across, 8 down, the first 0.5 mm from the top.
    const auto* item = load("Igepa EA-700x370.lqd");
    ASSERT_TRUE(item);
    const qv::KeldorPara& k = item->m_para;
    EXPECT_EQ(page_.GetPageWidth(), 210.0);
    EXPECT_EQ(page_.GetPageHeight(), 297.0);
    EXPECT_EQ(k.Columns, 3);
    EXPECT_EQ(k.Rows, 8);
    EXPECT_DOUBLE_EQ(k.LabelWidth, 70.0);
    EXPECT_DOUBLE_EQ(k.LabelHeight, 37.0);
    EXPECT_DOUBLE_EQ(k.Left, 0.0);
    EXPECT_DOUBLE_EQ(k.Top, 0.5);
    EXPECT_DOUBLE_EQ(k.GapX, 0.0);
    EXPECT_DOUBLE_EQ(k.GapY, 0.0);
    EXPECT_EQ(item->m_strText3, "Igepa");
    // Rendered: every cell's middle lies on a label, the 0.5 mm strip above the
    // first row and the bottom 0.5 mm do not.
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_TRUE(insideLabel({35.0 + 70.0 * c, 0.5 + 18.5 + 37.0 * r})) << r << "," << c;
    // At 4 pixels per millimetre the strip above the labels is 2 pixels high, and 0.1 mm falls on
    // pixel row 0. Below, 296.8 mm falls on row 1187, the last one of a sheet 1188 pixels high, so
    // the point is still on the sheet.
    EXPECT_FALSE(insideLabel({100.0, 0.1}));
    EXPECT_FALSE(insideLabel({100.0, 296.8}));
}

TEST_F(InstalledDatabaseProduct, RoundCorneredMiniLabelsAndTheirAliases) {
    // Avery L4770: 45.7 x 25.4 mm, corners of 1.5 mm, 4 x 10 from (10, 22), 48.5 mm across.
    const auto* item = load("Avery L4770.lqd");
    ASSERT_TRUE(item);
    // Copied by value, because the aliases are loaded into the same page further down while this
    // block is still needed for comparison.
    const qv::KeldorPara original = item->m_para;
    EXPECT_EQ(original.Columns, 4);
    EXPECT_EQ(original.Rows, 10);
    EXPECT_DOUBLE_EQ(original.LabelWidth, 45.7);
    EXPECT_DOUBLE_EQ(original.LabelHeight, 25.4);
    EXPECT_DOUBLE_EQ(original.Left, 10.0);
    EXPECT_DOUBLE_EQ(original.Top, 22.0);
    EXPECT_NEAR(original.GapX, 2.8, 1e-9);
    EXPECT_DOUBLE_EQ(original.Extra, 1.5);
    // Between the first two labels of a row lies the 2.8 mm gap.
    EXPECT_TRUE(insideLabel({10.0 + 45.0, 30.0}));
    // The first label runs from 10 to 55.7 mm and the second starts at 58.5 mm, so 55 and 59.5 lie
    // on labels and 57.1 between them. The height of 30 mm is inside the first row, which runs
    // from 22 to 47.4 mm.
    EXPECT_FALSE(insideLabel({10.0 + 47.1, 30.0}));
    EXPECT_TRUE(insideLabel({10.0 + 48.5 + 1.0, 30.0}));
    for (const char* alias : {"Avery J8654.lqd", "Avery L7654.lqd"}) {
        SCOPED_TRACE(alias);
        const auto* a = load(alias);
        ASSERT_TRUE(a);
        qv::KeldorPara k = a->m_para;
        // The product code is the one value in which an alias may differ, so it is made equal
        // before the byte forms are compared.
        k.setProductCode(original.productCode());
        EXPECT_EQ(k.toBytes(), original.toBytes());
    }
}

TEST_F(InstalledDatabaseProduct, CdLabelsWithTheirHole) {
    // Zweckform 3654: two discs of 117 mm with a 41 mm hole (given in points).
    const auto* item = load("Zweckform 3654.lqd");
    ASSERT_TRUE(item);
    const qv::KeldorPara& k = item->m_para;
    EXPECT_EQ(item->Kind(), qv::CLayoutItem::kDiscSheetItemText);
    // The database gives radii in points: 2 x 165.78 x 25.4 / 72 is about 116.97 mm and 2 x 58.09
    // x 25.4 / 72 about 40.99 mm, a little under the rounded 117 and 41.
    EXPECT_NEAR(k.LabelWidth, 2 * 165.78 * 25.4 / 72, 1e-4);
    EXPECT_NEAR(k.LabelHeight, 2 * 58.09 * 25.4 / 72, 1e-4);
    EXPECT_EQ(k.Columns, 1);
    EXPECT_EQ(k.Rows, 2);
    const double r = k.LabelWidth / 2;
    // The radius is used in both directions, because LabelHeight holds the hole and not the height
    // of the disc.
    const QPointF centre(k.Left + r, k.Top + r);
    // About 55.5 mm from the centre, well outside the hole, whose radius is about 20.5 mm, and 3
    // mm inside the edge.
    EXPECT_TRUE(insideLabel(centre + QPointF(r - 3, 0)));  // on the disc
    EXPECT_FALSE(insideLabel(centre));                     // the hole
    // Diameter plus gap is the vertical pitch, so this is the middle of the disc below.
    const QPointF second = centre + QPointF(0, k.LabelWidth + k.GapY);
    EXPECT_TRUE(insideLabel(second + QPointF(0, r - 3)));
    EXPECT_FALSE(insideLabel(second));
}

TEST(InstalledDatabase, SearchableProductsOnUsLetterToo) {
    const QDir dir(QStringLiteral(QV_DATABASE_TEMPLATES_DIR));
    const QStringList files = dir.entryList({QStringLiteral("*.lqd")}, QDir::Files);
    // A lower bound and not an exact number, since the count depends on the label database
    // installed on the build machine.
    EXPECT_GT(files.size(), 1500);
    qv::CDesignPage page;
    ASSERT_EQ(page.Load(dir.filePath(QStringLiteral("Avery 5160.lqd"))), qv::TemplateCode::kOk);
    // US Letter upright, 8.5 x 11 inches in millimetres: the page takes the size of the sheet and
    // is not forced to A4.
    EXPECT_NEAR(page.GetPageWidth(), 215.9, 1e-9);
    EXPECT_NEAR(page.GetPageHeight(), 279.4, 1e-9);
}

#endif

}  // namespace
