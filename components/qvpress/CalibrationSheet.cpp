/*
 * Prints the calibration sheet as a complete one-page job on the engine: it chooses the
 * orientation, opens job and page, draws the axes and scales, adds the instructions and pictures,
 * and closes both. Positions are in millimetres, and most are derived from cx and cy, the middle
 * of the paper less the engine's offsets. The page size is read after the page format has been
 * set, since the layout is computed from it.
 */
#include "CalibrationSheet.h"

#include "QVPressing.h"
#include "Strings.h"
#include "imaging/Bitmap.h"
#include "imaging/ImageFile.h"
#include "platform/FileNames.h"

namespace qvpress {

namespace {

const QString kFont = QStringLiteral("Arial");
constexpr std::uint32_t kCentreTop = 6;
constexpr std::uint32_t kCentreBaseline = 30;

void printPicture(QVPressing& engine, const QString& name, double x, double y) {
    const QString path = qv::FileNames::resolveNoCase(
        qv::FileNames::join(engine.programDir(), QStringLiteral("qvdata/") + name));
    qv::Bitmap picture;
    if (!qv::ImageFile::load(path, picture).ok())
        return;  // a picture that cannot be loaded is left out
    engine.PrintBitmap(&picture, x, y, 20, 20, 0, 0);
}

}  // namespace

void CalibrationSheet::print(QVPressing& engine, int orientation) {
    const bool landscape = orientation == 2;
    engine.put_PageFormat(std::int16_t(landscape ? 2 : 1));
    engine.StartPrintJob(kDocumentName);
    engine.StartPage();

    std::uint32_t widthPx = 0, heightPx = 0;
    engine.GetPhysicalPageSize(&widthPx, &heightPx);
    // Falls back to 300 when the engine reports no resolution, so the divisions below are not by
    // zero.
    const double dpi = engine.dpi() > 0 ? engine.dpi() : 300.0;
    const double pw = widthPx * 25.4 / dpi;
    const double ph = heightPx * 25.4 / dpi;
    double ox = 0, oy = 0;
    engine.get_dblOffsetX(&ox);
    engine.get_dblOffsetY(&oy);
    // Half the paper less the offset: a width of 210 mm and an offset of 5 give cx = 100. The axes
    // end at the size less twice the offset, here 200.
    const double cx = pw / 2 - ox;
    const double cy = ph / 2 - oy;

    engine.PrintText(text(landscape ? 300 : 200), kFont, kCentreTop, 8, cx / 2, cy / 2, 0);
    engine.PrintLine(cx, 10, cx, ph - 2 * oy);
    engine.PrintLine(10, cy, pw - 2 * ox, cy);
    // One tick per millimetre, 30 to either side; zero is skipped because the axes cross there.
    // Multiples of 5 get a 4 mm tick and a number, the others 2 mm. The remainder test holds for
    // negative m too, as -10 % 5 is 0.
    for (int m = -30; m <= 30; ++m) {
        if (m == 0) continue;
        const bool major = m % 5 == 0;
        const double tick = major ? 2 : 1;
        engine.PrintLine(cx + m, cy + tick, cx + m, cy - tick);
        if (major)
            engine.PrintText(QString::number(m), kFont, kCentreBaseline, 1.6, cx + m, cy - 2.5, 0);
    }
    for (int m = -30; m <= 30; ++m) {
        if (m == 0) continue;
        const bool major = m % 5 == 0;
        const double tick = major ? 2 : 1;
        engine.PrintLine(cx - tick, cy + m, cx + tick, cy + m);
        if (major)
            engine.PrintText(QString::number(m), kFont, kCentreBaseline, 1.6, cx - 2.5, cy + m, 0);
    }
    if (landscape) {
        engine.PrintText(text(201), kFont, 0, 3, cx - 4, cy / 2, 90);
        engine.PrintText(text(202), kFont, 0, 3, cx * 3 / 2, cy - 4, 0);
    } else {
        engine.PrintText(text(201), kFont, 0, 3, cx - 4, 105, 90);
        engine.PrintText(text(202), kFont, 0, 3, 166, cy - 4, 0);
    }
    // The step texts are 203 to 208 for portrait and 303 to 308 for landscape, whereas 201 and 202
    // above serve both.
    const int base = landscape ? 300 : 200;
    const QString prefix = landscape ? QStringLiteral("A4Q_") : QStringLiteral("A4H_");
    engine.PrintText(text(base + 3), kFont, 0, 3, 8, cy + 9, 0);
    printPicture(engine, prefix + QStringLiteral("001.bmp"), cx / 2, cy + 30);
    engine.PrintText(text(base + 4), kFont, 0, 3, 8, cy + 50, 0);
    printPicture(engine, prefix + QStringLiteral("002.bmp"), cx / 2, cy + 60);
    engine.PrintText(text(base + 5), kFont, 0, 3, 8, cy + 90, 0);
    printPicture(engine, prefix + QStringLiteral("003.bmp"), cx * 3 / 2, cy + 22);
    engine.PrintText(text(base + 6), kFont, 0, 3, cx + 8, cy + 9, 0);
    printPicture(engine, prefix + QStringLiteral("004.bmp"), cx * 3 / 2, cy + 60);
    engine.PrintText(text(base + 7), kFont, 0, 3, cx + 8, cy + 50, 0);
    engine.PrintText(text(base + 8), kFont, 0, 3, cx + 8, cy + 90, 0);

    engine.EndPage();
    engine.EndPrintJob();
    engine.reapply();
}

}  // namespace qvpress
