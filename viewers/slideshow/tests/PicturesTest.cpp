/*
 * Checks the building blocks of a show without any dialog: choosing the route, fitting, composing
 * the canvas, failed loading and the transition frames. Inputs are small solid pictures, so the
 * expected pixels follow from simple arithmetic. The loading test answers message boxes through a
 * handler, which keeps it from waiting for a user.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>

#include "platformui/MessageLayer.h"
#include "slideshow/SlideLoader.h"
#include "slideshow/Transition.h"

using namespace qv::slideshow;

namespace {

// Covers names with ".gif" or ".tif" in a folder part, which must not count, and ".tiff", which
// does not end in ".tif". The tone is checked through the route, as the two belong together.
TEST(SlideLoader, RouteByTheEndOfTheName) {
    struct Case {
        const char* path;
        LoadRoute route;
        int beepHz;
    };
    const Case cases[] = {
        {"/p/x.gif", LoadRoute::Gif, 1000},
        {"/p/x.tif", LoadRoute::Tiff, 500},
        {"/p/x.GIF", LoadRoute::Imaging, 0},  // names are compared as written
        {"/pictures.gif/holiday.jpg", LoadRoute::Imaging, 0},
        {"/scans.tif/page.png", LoadRoute::Imaging, 0},
        {"/p/x.tiff", LoadRoute::Imaging, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(loadRouteFor(QString::fromUtf8(c.path)), c.route);
        EXPECT_EQ(beepFrequencyFor(loadRouteFor(QString::fromUtf8(c.path))), c.beepHz);
    }
}

TEST(SlideLoader, FitKeepsProportionsAndCentres) {
    struct Case {
        QSize canvas, picture;
        QRect expected;
    };
    // The square is limited by the height: 768 x 768 at x = (1004 - 768) / 2 = 118. The wide
    // picture is limited by the width: 1004 x 502 at y = 133. For 4000 x 3000 the exact width is
    // 997.33, expected as 998. An empty picture or canvas gives an empty rectangle.
    const Case cases[] = {
        {{1004, 768}, {100, 100}, {118, 0, 768, 768}},
        {{1004, 768}, {2000, 1000}, {0, 133, 1004, 502}},
        {{1004, 748}, {4000, 3000}, {3, 0, 998, 748}},  // offsets truncated towards zero
        {{100, 100}, {0, 10}, {}},
        {{0, 0}, {10, 10}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fitRect(c.canvas, c.picture), c.expected)
            << c.canvas.width() << "x" << c.picture.width();
    }
}

TEST(SlideLoader, CanvasHasTheGreyGradientAndThePicture) {
    // On 300 x 100 the square grows to 100 x 100 at x = 100 to 199, so (150, 50) lies inside it
    // and (10, 50) on the gradient.
    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QImage canvas = composeCanvas(QSize(300, 100), red);
    ASSERT_EQ(canvas.size(), QSize(300, 100));
    EXPECT_EQ(QColor(canvas.pixel(0, 0)), QColor(180, 180, 180));
    EXPECT_LT(qGray(canvas.pixel(299, 99)), 12);
    EXPECT_EQ(QColor(canvas.pixel(150, 50)), QColor(Qt::red));
    EXPECT_NE(QColor(canvas.pixel(10, 50)), QColor(Qt::red));  // beside the fitted picture
}

TEST(SlideLoader, FilesThatDoNotLoadGiveAReason) {
    // The raster libraries say so in their own boxes as well.
    int boxes = 0;
    qv::ScopedMessageHandler answers([&boxes](const qv::MessageRequest&) {
        ++boxes;
        return int(qv::IDOK);
    });
    const QString dir = QDir::tempPath();
    for (const char* name : {"missing.jpg", "missing.gif", "missing.tif"}) {
        const Slide slide = prepareSlide(dir + "/qvslideshow-" + name, QSize(20, 20));
        EXPECT_FALSE(slide.ok()) << name;
        EXPECT_TRUE(slide.canvas.isNull());
    }
    // One box each for the GIF and the TIFF name; the JPEG goes through the imaging route and
    // shows none.
    EXPECT_EQ(boxes, 2);
}

// The size of 120 x 80 is the basis of the pixel positions checked below.
QImage solid(QColor color) {
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

TEST(Transition, EveryEffectRunsFromTheOldToTheNewPicture) {
    const QImage from = solid(Qt::blue);
    const QImage to = solid(Qt::green);
    for (int effect : {6000, 2002, 4000, 15000, 3001, 12004, 5003}) {
        SCOPED_TRACE(effect);
        EXPECT_TRUE(isTransitionEffect(effect));
        EXPECT_EQ(transitionFrame(from, to, effect, 0.0), from);
        EXPECT_EQ(transitionFrame(from, to, effect, 1.0), to);
        // Halfway, both pictures must still be visible. The random effect, for example, has 6 x 4
        // = 24 cells here and shows 12.
        const QImage middle = transitionFrame(from, to, effect, 0.5);
        EXPECT_EQ(middle.size(), to.size());
        EXPECT_NE(middle, from);
        EXPECT_NE(middle, to);
    }
    EXPECT_FALSE(isTransitionEffect(0));
    EXPECT_EQ(transitionFrame(from, to, 0, 0.3), to);  // unknown effects change at once
}

TEST(Transition, WipesDrawTheYellowWand) {
    // The half width of 60 is opened by 30 to each side, so the left wand covers x = 25 to 29 and
    // 27 is its middle.
    const QImage frame = transitionFrame(solid(Qt::blue), solid(Qt::green), 2002, 0.5);
    // The curtain has opened to x = 30 … 89; the wand stands just outside.
    EXPECT_EQ(QColor(frame.pixel(27, 40)), QColor(255, 255, 0));
    EXPECT_EQ(QColor(frame.pixel(60, 40)), QColor(Qt::green));
    EXPECT_EQ(QColor(frame.pixel(5, 40)), QColor(Qt::blue));
}

TEST(Transition, ANullOldPictureStartsFromBlack) {
    // The offset is 120 x 0.25 = 30, so white starts at x = 90, the wand covers 85 to 89 and black
    // remains to the left of it.
    const QImage frame = transitionFrame(QImage(), solid(Qt::white), 5003, 0.25);
    EXPECT_EQ(QColor(frame.pixel(2, 40)), QColor(Qt::black));
    EXPECT_EQ(QColor(frame.pixel(110, 40)), QColor(Qt::white));
}

}  // namespace
