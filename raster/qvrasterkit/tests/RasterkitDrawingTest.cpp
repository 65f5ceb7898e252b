// Drawing onto painters, the progress window and its dialog procedure.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QPainter>

#include "DeviceBitmap.h"
#include "DibTestSupport.h"
#include "ProgressWindow.h"
#include "TestPaths.h"
#include "qvrasterkit.h"

using namespace qv;
using namespace qv::rktest;

namespace {

// The fill (1, 2, 3) marks untouched pixels. The drawing test reads it back just outside the drawn
// area to prove that nothing spilled over.
QImage canvas() {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    return image;
}

Colour at(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return Colour{std::uint8_t(qRed(p)), std::uint8_t(qGreen(p)), std::uint8_t(qBlue(p))};
}

}  // namespace

TEST(RasterkitDrawing, DibsAndDdbsDrawAtTheirSizeOrStretched) {
    for (int bits : {1, 4, 8, 24}) {
        // The depth doubles as the seed. A conversion reads the 24-bit block first; only then does
        // the assignment put the new block in its place.
        GlobalMemory dib = photoDib(7, 5, std::uint32_t(bits));
        if (bits == 1) dib = GlobalMemory(DIB24To1(dib.get()));
        if (bits == 4) dib = GlobalMemory(DIB24To4(dib.get()));
        if (bits == 8) dib = GlobalMemory(ReduceColors(dib.get(), 8, 2));
        ASSERT_TRUE(dib);
        // The expected colours come from the converted DIB, not from the photo, so colours lost by
        // the depth conversion do not count as drawing errors.
        const std::vector<Colour> pixels = rgbTopDown(dib.get());
        QImage plain = canvas(), stretched = canvas(), ddbPlain = canvas(), ddbStretched = canvas();
        {
            // Each painter lives in its own block because it has to end before the image under it
            // is read.
            QPainter p(&plain);
            EXPECT_EQ(DrawDIB(&p, dib.get(), nullptr, 3, 4), 1);
        }
        {
            QPainter p(&stretched);
            // 14 × 15 for a 7 × 5 picture means each source pixel covers 2 columns and 3 rows.
            EXPECT_EQ(StretchDIB(&p, dib.get(), nullptr, 2, 1, 14, 15), 1);
        }
        std::unique_ptr<DeviceBitmap> ddb(DIBtoDDB(dib.get(), nullptr));
        ASSERT_TRUE(ddb);
        {
            QPainter p(&ddbPlain);
            EXPECT_EQ(DrawDDB(&p, ddb.get(), nullptr, 3, 4), 1);
        }
        {
            QPainter p(&ddbStretched);
            EXPECT_EQ(StretchDDB(&p, ddb.get(), nullptr, 2, 1, 14, 15), 1);
        }
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x) {
                // Pixel (3, 2) is expected at (6, 6) when drawn plainly. Stretched, it covers
                // columns 8 and 9 and rows 7 to 9; the DIB check samples column 9, the DDB check
                // column 8.
                const Colour want = pixels[std::size_t(y * 7 + x)];
                EXPECT_EQ(at(plain, 3 + x, 4 + y), want) << bits;
                EXPECT_EQ(at(ddbPlain, 3 + x, 4 + y), want) << bits;
                for (int dy = 0; dy < 3; ++dy) {
                    EXPECT_EQ(at(stretched, 2 + 2 * x + 1, 1 + 3 * y + dy), want) << bits;
                    EXPECT_EQ(at(ddbStretched, 2 + 2 * x, 1 + 3 * y + dy), want) << bits;
                }
            }
        // The plain picture covers columns 3 to 9, so 2 and 10 are its direct neighbours.
        EXPECT_EQ(at(plain, 2, 4), (Colour{1, 2, 3}));
        EXPECT_EQ(at(plain, 10, 4), (Colour{1, 2, 3}));
    }
    MessageLog log;
    // With a bitmap present, the null painter is what gets refused. When both are null, the text
    // is about the DDB instead.
    DeviceBitmap bitmap(QImage(2, 2, QImage::Format_RGB32));
    EXPECT_EQ(DrawDDB(nullptr, &bitmap, nullptr, 0, 0), 0);
    EXPECT_EQ(StretchDDB(nullptr, &bitmap, nullptr, 0, 0, 4, 4), 0);
    EXPECT_EQ(
        log.texts(),
        (QStringList{QString::fromUtf8("DrawDDB: Kein Speicherausgabekontext verfügbar!"),
                     QString::fromUtf8("StretchDDB: Kein Speicherausgabekontext verfügbar!")}));
}

TEST(RasterkitDrawing, ProgressWindowShowsVersionPercentAndSteps) {
    QWidget owner;
    owner.show();
    owner.activateWindow();
    owner.setFocus();
    QStringList seen;
    QWidget* window = nullptr;
    bool waitCursorShown = false;
    // The observer captures locals of this test by reference, so it has to be taken out again
    // before they go away.
    rasterkit::ProgressWindow::setObserver([&](int item, const QString& text) {
        seen << QStringLiteral("%1=%2").arg(item).arg(text);
        // The cursor is sampled during the calls because the override is already gone when
        // ReduceColors returns.
        if (const QCursor* cursor = QGuiApplication::overrideCursor())
            waitCursorShown = waitCursorShown || cursor->shape() == Qt::WaitCursor;
        // The window is looked up by object name until found. Later the pointer is only compared
        // with null, as the window no longer exists then.
        if (!window) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QStringLiteral("QvConversionProgress")) window = w;
        }
        // A picture of the window for a person to look at.
        if (window && item == kProgressPercentItem && text == QStringLiteral("60"))
            window->grab().save(
                (qv::testing::binDir() + QStringLiteral("/../rasterkit-progress.png")));
    });
    GlobalMemory dib = photoDib(50, 40);
    GlobalMemory out(ReduceColors(dib.get(), 8, 3));
    rasterkit::ProgressWindow::setObserver({});
    ASSERT_TRUE(out);
    EXPECT_TRUE(waitCursorShown);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The count is asserted first because the next checks index into the list.
    ASSERT_GE(seen.size(), 6);
    EXPECT_EQ(seen[0], QStringLiteral("101=1.4"));
    EXPECT_EQ(seen[1], QStringLiteral("102=0"));
    EXPECT_TRUE(seen.contains(QStringLiteral("103=Schritt 4 von 4: DIB anpassen")));
    EXPECT_TRUE(seen.contains(QStringLiteral("102=97")));
    EXPECT_NE(window, nullptr);
    // The window is gone afterwards.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), QStringLiteral("QvConversionProgress"));

    // The dialog procedure answers only the initialising message.
    QWidget dialog;
    auto* version = new QLabel(&dialog);
    version->setObjectName(QStringLiteral("item101"));
    auto* percent = new QLabel(&dialog);
    percent->setObjectName(QStringLiteral("item102"));
    // The preset 55 shows whether a message touched the label: the first call must leave it alone,
    // WM_INITDIALOG must reset it to 0.
    percent->setText(QStringLiteral("55"));
    EXPECT_EQ(DlgConversion(&dialog, 0x000F, 0, 0), 0);
    EXPECT_EQ(percent->text(), QStringLiteral("55"));
    EXPECT_EQ(DlgConversion(&dialog, WM_INITDIALOG, 0, 0), 1);
    EXPECT_EQ(version->text(), QStringLiteral("1.4"));
    EXPECT_EQ(percent->text(), QStringLiteral("0"));
}
