// The image-effect stand-in through the component layer: registered by its
// program, effects 3, 4 and 8 visible in the pixels, bad calls refused.
#include <gtest/gtest.h>

#include <QProcess>

#include "TempInstallation.h"
#include "imaging/Bitmap.h"
#include "interfaces/IImageEffect.h"
#include "platform/Components.h"

namespace {

using qv::testing::TempInstallation;

// Each test gets its own installation, registers the component there and creates it by class id,
// so the calls take the same route as those of a real client.
class ImageEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registration has to come first, since create() finds the class through it; a failed
        // ASSERT here also skips the test body.
        ASSERT_EQ(QProcess::execute(TempInstallation::built(QStringLiteral("qvfxenlist")), {}), 0);
        ASSERT_EQ(qv::Components::create(IImageEffect::kClsid, fx), qv::S_OK)
            << qv::Components::lastLoaderError().toStdString();
    }
    // Releases the component while the temporary installation still exists.
    void TearDown() override { fx = {}; }

    static qv::Bitmap filled(int w, int h, qv::COLORREF c) {
        qv::Bitmap b;
        EXPECT_TRUE(b.create(w, h, 24).ok());
        b.fill(c);
        return b;
    }
    // Runs the whole call sequence and returns the first failure, skipping the calls after it.
    qv::HRESULT apply(qv::Bitmap& b, std::uint32_t effect, const void* block) {
        qv::HRESULT hr = fx->SetBitmap(&b);
        if (qv::succeeded(hr)) hr = fx->SetParameters(effect, block);
        if (qv::succeeded(hr)) hr = fx->SelectEffect(effect);
        // Starts at -1 so that the 0 checked below must have been written by Apply.
        std::int32_t result = -1;
        if (qv::succeeded(hr)) hr = fx->Apply(0, &result);
        if (qv::succeeded(hr)) {
            EXPECT_EQ(result, 0);
        }
        return hr;
    }

    // Declared before fx, so it is built first and destroyed last.
    TempInstallation inst;
    qv::ComPtr<IImageEffect> fx;
};

TEST_F(ImageEffectTest, BrightnessLiftsEveryPixelAndDevignettingTheCorners) {
    qv::Bitmap b = filled(101, 81, qv::rgb(100, 100, 100));
    const ImageEffectBrightnessDevignetting block{50.0, 0.98};
    ASSERT_EQ(apply(b, IImageEffect::kBrightnessDevignetting, &block), qv::S_OK);
    // (50, 40) is the exact centre of 101x81, where the distance is 0 and the gain 1, so the
    // brightness step shows alone.
    EXPECT_EQ(b.pixel(50, 40), qv::rgb(228, 228, 228));  // 100 + 50 % of 255
    qv::Bitmap v = filled(101, 81, qv::rgb(100, 100, 100));
    const ImageEffectBrightnessDevignetting corners{0.0, 0.1};
    ASSERT_EQ(apply(v, IImageEffect::kBrightnessDevignetting, &corners), qv::S_OK);
    EXPECT_EQ(v.pixel(50, 40), qv::rgb(100, 100, 100));
    // The corner has distance 1 and gain 1.6, about 160. The middle of the left edge has distance
    // 50 / 64.03 = 0.78, which gives a gain of about 1.34 and a value near 134.
    EXPECT_GT(qv::redOf(v.pixel(0, 0)), qv::redOf(v.pixel(0, 40)));
    EXPECT_GT(qv::redOf(v.pixel(0, 40)), 100);
}

TEST_F(ImageEffectTest, MotionBlurSmearsAlongItsDirectionOnly) {
    for (double angle : {0.0, 90.0}) {
        qv::Bitmap b = filled(21, 21, qv::rgb(0, 0, 0));
        // A white vertical line, one pixel wide, on black.
        for (int y = 0; y < 21; ++y) b.setPixel(10, y, qv::rgb(255, 255, 255));
        const ImageEffectMotionBlur block{5, 0, angle};
        ASSERT_EQ(apply(b, IImageEffect::kMotionBlur, &block), qv::S_OK);
        if (angle == 0.0) {
            // Of the five samples one hits the line, and 255 / 5 = 51; from x = 7 the samples
            // reach only to 9.
            for (int x = 8; x <= 12; ++x) EXPECT_EQ(b.pixel(x, 10), qv::rgb(51, 51, 51)) << x;
            EXPECT_EQ(b.pixel(7, 10), qv::rgb(0, 0, 0));
        } else {
            // Blurring along the line averages white with white, and the columns beside it stay
            // black.
            EXPECT_EQ(b.pixel(10, 10), qv::rgb(255, 255, 255));
            EXPECT_EQ(b.pixel(9, 10), qv::rgb(0, 0, 0));
        }
    }
}

TEST_F(ImageEffectTest, ColouriseTonesGreysAndKeepsBlackAndWhite) {
    qv::Bitmap b;
    ASSERT_TRUE(b.create(3, 1, 8).ok());  // a palette picture comes back as true colour
    b.setImage(QImage(3, 1, QImage::Format_RGB32), 24);
    // A QImage made from a size alone has undefined contents, so all three pixels are set.
    b.setPixel(0, 0, qv::rgb(0, 0, 0));
    b.setPixel(1, 0, qv::rgb(128, 128, 128));
    b.setPixel(2, 0, qv::rgb(255, 255, 255));
    const ImageEffectColourise block{qv::rgb(200, 40, 0)};
    ASSERT_EQ(apply(b, IImageEffect::kColourise, &block), qv::S_OK);
    EXPECT_EQ(b.pixel(0, 0), qv::rgb(0, 0, 0));
    // Grey 128 has luma 128, the point where the ramp yields the tone itself.
    EXPECT_EQ(b.pixel(1, 0), qv::rgb(200, 40, 0));
    EXPECT_EQ(b.pixel(2, 0), qv::rgb(255, 255, 255));
}

TEST_F(ImageEffectTest, BadCallsAreRefused) {
    std::int32_t r = 0;
    EXPECT_EQ(fx->SelectEffect(3), qv::S_OK);
    // An effect is already selected, so the missing picture is what gets refused.
    EXPECT_EQ(fx->Apply(0, &r), qv::E_POINTER);  // no picture
    EXPECT_EQ(fx->SelectEffect(5), qv::E_INVALIDARG);
    EXPECT_EQ(fx->SetParameters(3, nullptr), qv::E_POINTER);
    const ImageEffectBrightnessDevignetting tooBright{150.0, 0.5};
    EXPECT_EQ(fx->SetParameters(3, &tooBright), qv::E_INVALIDARG);
    const ImageEffectMotionBlur backwards{-4, 0, 0.0};
    EXPECT_EQ(fx->SetParameters(4, &backwards), qv::E_INVALIDARG);
    // Here the effect number is at fault; the block merely has to be non-null to get past the
    // pointer check.
    EXPECT_EQ(fx->SetParameters(9, &tooBright), qv::E_INVALIDARG);
}

TEST_F(ImageEffectTest, UnregisteringRemovesTheClass) {
    // Lets go of the instance SetUp made before its class is unregistered.
    fx = {};
    ASSERT_EQ(QProcess::execute(TempInstallation::built(QStringLiteral("qvfxenlist")),
                                {QStringLiteral("0")}),
              0);
    qv::ComPtr<IImageEffect> again;
    // SetUp proved that creation worked, so this error shows the effect of the unregistering run.
    EXPECT_EQ(qv::Components::create(IImageEffect::kClsid, again), qv::REGDB_E_CLASSNOTREG);
}

}  // namespace
