// The holder as callers see it: created by ProgID from the registered library.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "TempInstallation.h"
#include "imaging/Bitmap.h"
#include "interfaces/IAdvImgHolder.h"
#include "platform/ComPtr.h"
#include "platform/Components.h"

namespace {

// Gives each test its own temporary installation with the library registered in it and a new
// holder.
class AdvImgHolderTest : public ::testing::Test {
protected:
    // Registration has to come first, because the holder is looked up by its ProgID. A failed
    // assertion here keeps the test body from running with a null holder.
    void SetUp() override {
        ASSERT_TRUE(inst_.registerComponent(
            qv::testing::TempInstallation::built(QStringLiteral("qvpromoimages.so"))));
        ASSERT_EQ(qv::Components::create(QString::fromLatin1(IAdvImgHolder::kProgId), holder),
                  qv::S_OK)
            << qv::Components::lastLoaderError().toStdString();
    }

    // A picture file of one colour in the program folder.
    QString pictureFile(const QString& name, QSize size, QRgb colour) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = inst_.path(name);
        // QImage picks the file format from the suffix, so the name decides whether a test feeds
        // in a PNG or a BMP.
        EXPECT_TRUE(image.save(path));
        return path;
    }

    std::uint32_t count() {
        // Starts from an unlikely number, so a call that reports success without writing a count
        // is noticed.
        std::uint32_t n = 0xDEAD;
        EXPECT_EQ(holder->GetImgCount(&n), qv::S_OK);
        return n;
    }

    // The return code is not checked; if the call sets nothing, the text stays empty and the tests
    // that expect a reason fail.
    QString lastError() {
        QString text;
        holder->GetLastErrorText(&text);
        return text;
    }

    // Declared before the holder, so it is destroyed after it: the holder is released while the
    // installation still exists.
    qv::testing::TempInstallation inst_;
    qv::ComPtr<IAdvImgHolder> holder;
};

// The three pictures differ in size and colour, so a wrong order shows up in both.
TEST_F(AdvImgHolderTest, AddSaveLoadAndGetPicturesInOrder) {
    const QString red = pictureFile(QStringLiteral("red.png"), {8, 6}, qRgb(255, 0, 0));
    const QString green = pictureFile(QStringLiteral("green.bmp"), {3, 9}, qRgb(0, 255, 0));
    const QString blue = pictureFile(QStringLiteral("blue.png"), {2, 2}, qRgb(0, 0, 255));
    EXPECT_EQ(holder->AddToEnd(red), qv::S_OK);
    EXPECT_EQ(holder->AddToEnd(green), qv::S_OK);
    EXPECT_EQ(holder->AddHead(blue), qv::S_OK);  // blue, red, green
    EXPECT_EQ(count(), 3u);

    const QString container = inst_.path(QStringLiteral("qvdata/advimg.dat"));
    ASSERT_EQ(holder->SaveImgFile(container), qv::S_OK) << lastError().toStdString();
    // Emptying the list first proves that the three pictures counted after loading come from the
    // file.
    EXPECT_EQ(holder->ResetContent(), qv::S_OK);
    EXPECT_EQ(count(), 0u);
    ASSERT_EQ(holder->LoadImgFile(container), qv::S_OK) << lastError().toStdString();
    EXPECT_EQ(count(), 3u);

    // GetImage reads from the file named here, not from the list in memory.
    EXPECT_EQ(holder->SetAdvFileName(container), qv::S_OK);
    const struct {
        std::uint32_t index;
        QSize size;
        QRgb colour;
    } expected[] = {{0, {2, 2}, qRgb(0, 0, 255)},
                    {1, {8, 6}, qRgb(255, 0, 0)},
                    {2, {3, 9}, qRgb(0, 255, 0)},
                    {3, {2, 2}, qRgb(0, 0, 255)},  // beyond the pictures: the first
                    {250, {2, 2}, qRgb(0, 0, 255)}};
    for (const auto& e : expected) {
        qv::Bitmap picture;
        ASSERT_EQ(holder->GetImage(e.index, &picture), qv::S_OK) << e.index;
        EXPECT_EQ(picture.size(), e.size) << e.index;
        // Pixel (1, 1) exists even in the smallest picture, which is 2 by 2.
        EXPECT_EQ(picture.image().pixel(1, 1), e.colour) << e.index;
    }
}

// Saving an empty list counts as success but creates no file.
TEST_F(AdvImgHolderTest, EmptyListWritesNothing) {
    const QString container = inst_.path(QStringLiteral("qvdata/advimg.dat"));
    EXPECT_EQ(holder->SaveImgFile(container), qv::S_OK);
    EXPECT_FALSE(QFile::exists(container));
}

TEST_F(AdvImgHolderTest, HundredAndFirstPictureIsRefused) {
    const QString one = pictureFile(QStringLiteral("one.png"), {1, 1}, qRgb(1, 2, 3));
    // The same file is added a hundred times, and each addition counts as a picture of its own.
    // The limit then holds at both ends of the list.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(holder->AddToEnd(one), qv::S_OK) << i;
    EXPECT_EQ(holder->AddToEnd(one), qv::E_FAIL);
    EXPECT_FALSE(lastError().isEmpty());
    EXPECT_EQ(holder->AddHead(one), qv::E_FAIL);
    EXPECT_EQ(count(), 100u);
}

TEST_F(AdvImgHolderTest, FailuresKeepTheListAndSayWhy) {
    const QString one = pictureFile(QStringLiteral("one.png"), {1, 1}, qRgb(1, 2, 3));
    ASSERT_EQ(holder->AddToEnd(one), qv::S_OK);

    const QString broken = inst_.path(QStringLiteral("broken.dat"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 900 bytes are enough for the 825-byte front part, so the contents and not the length must
    // cause the refusal.
    file.write(QByteArray(900, '\x7F'));
    file.close();
    const QString notAPicture = inst_.path(QStringLiteral("notes.txt"));
    QFile text(notAPicture);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture here");
    text.close();

    EXPECT_EQ(holder->LoadImgFile(broken), qv::E_FAIL);
    EXPECT_FALSE(lastError().isEmpty());
    EXPECT_EQ(holder->LoadImgFile(inst_.path(QStringLiteral("missing.dat"))), qv::E_FAIL);
    EXPECT_EQ(holder->AddToEnd(notAPicture), qv::E_FAIL);
    EXPECT_EQ(count(), 1u);

    qv::Bitmap picture;
    // Naming a damaged file succeeds; the failure appears when a picture is asked for, although
    // the list still holds one.
    EXPECT_EQ(holder->SetAdvFileName(broken), qv::S_OK);
    EXPECT_EQ(holder->GetImage(0, &picture), qv::E_FAIL);
    EXPECT_FALSE(picture.isAllocated());
    EXPECT_EQ(holder->GetImage(0, nullptr), qv::E_POINTER);
    EXPECT_EQ(holder->GetImgCount(nullptr), qv::E_POINTER);
}

}  // namespace
