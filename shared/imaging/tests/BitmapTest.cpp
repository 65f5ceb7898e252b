#include "imaging/Bitmap.h"

#include <gtest/gtest.h>

namespace {

TEST(Bitmap, CreateReportsSizeAndDepth) {
    qv::Bitmap bitmap;
    ASSERT_TRUE(bitmap.create(30, 20, 24).ok());
    EXPECT_EQ(bitmap.width(), 30);
    EXPECT_EQ(bitmap.height(), 20);
    EXPECT_EQ(bitmap.bitsPerPixel(), 24);
}

}  // namespace
