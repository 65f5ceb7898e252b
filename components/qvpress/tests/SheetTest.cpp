// The calibration sheet as it comes out of the printer.
#include <QLabel>

#include "CalibrationFile.h"
#include "PressFixture.h"

namespace {

// The column (or row) with the most dark pixels: where a long axis runs.
int darkestColumn(const QImage& page, bool columns) {
    const int n = columns ? page.width() : page.height();
    const int m = columns ? page.height() : page.width();
    int best = -1, bestCount = -1;
    for (int i = 0; i < n; ++i) {
        int count = 0;
        for (int j = 0; j < m; ++j)
            if (qGray(columns ? page.pixel(i, j) : page.pixel(j, i)) < 128) ++count;
        if (count > bestCount) {
            bestCount = count;
            best = i;
        }
    }
    return best;
}

class SheetTest : public PressTest,
                  public ::testing::WithParamInterface<std::tuple<const char*, int>> {
protected:
    QString queue() const override { return QString::fromLatin1(std::get<0>(GetParam())); }
    int orientation() const { return std::get<1>(GetParam()); }
};

}  // namespace

// Printing the sheet from the dialog: the axes cross in the middle of the paper
// (the page centre minus the physical offsets in the engine's coordinates), and
// a sheet printed without values leaves the stored values as they were.
TEST_P(SheetTest, AxesCrossAtThePaperCentre) {
    const QString file = qvpress::CalibrationFile::path(inst->programDir());
    int sheets = 0;
    onDialog([&](QDialog& dialog) {
        if (orientation() == 2) click(dialog, 212);
        for (int i = 0; i < 2; ++i) {
            click(dialog, 213);  // "Print calibrationsheet now"
            ++sheets;
        }
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("control218"))->text(),
                  QStringLiteral("The printer is calibrated with\nValue1=0.0 and Value2=0.0"));
        return press(dialog, 2);
    });
    engine->CalibPrinter();
    EXPECT_EQ(sheets, 2);
    EXPECT_EQ(notCalibratedAsked, 0);
    const qvpress::CalibrationList list = qvpress::CalibrationFile::load(file);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0],
              (qvpress::CalibrationRecord{queue().toLatin1(), std::uint8_t(orientation()), 0, 0}));

    const QImage page = lastJobPage(150);
    ASSERT_FALSE(page.isNull());
    const QString name = QStringLiteral("/qvpress-sheet-%1-%2.png")
                             .arg(queue(), orientation() == 2 ? QStringLiteral("landscape")
                                                              : QStringLiteral("portrait"));
    page.save(screenshotDir() + name);
    // The paper comes out upright; a landscape sheet is turned on it a quarter
    // counter-clockwise (its top edge along the paper's left edge), as printers do.
    EXPECT_LT(page.width(), page.height());
    const double x = pxToMm(darkestColumn(page, true) + 0.5, 150);
    const double y = pxToMm(darkestColumn(page, false) + 0.5, 150);
    EXPECT_NEAR(x, 105, 0.5);
    EXPECT_NEAR(y, 148.5, 0.5);
    // The title sits in the sheet's upper-left quarter, around (cx / 2, cy / 2).
    const QPointF title = orientation() == 2 ? QPointF(52.5, 297 - 74.25) : QPointF(52.5, 74.25);
    const auto mmToPx = [](double mm) { return int(mm * 150 / 25.4); };
    const QRect around(mmToPx(title.x() - 15), mmToPx(title.y() - 15), mmToPx(30), mmToPx(30));
    EXPECT_FALSE(inkBounds(page, around).isNull()) << "no title where the sheet puts it";
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetTest,
                         ::testing::Combine(::testing::Values("PDF", "PDF-margins"),
                                            ::testing::Values(1, 2)),
                         [](const auto& info) {
                             return std::string(std::string(std::get<0>(info.param)) == "PDF"
                                                    ? "EdgeToEdge"
                                                    : "WithMargins") +
                                    (std::get<1>(info.param) == 2 ? "Landscape" : "Portrait");
                         });
