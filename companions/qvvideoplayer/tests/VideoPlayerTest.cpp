// The video stand-in plays our sponsor video in its window.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QMediaPlayer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "PlayerWindow.h"
#include "VideoPlayer.h"
#include "platform/ComPtr.h"
#include "platformui/MessageLayer.h"

namespace qvvideoplayer {
namespace {

// The path is put together at compile time from the content directory that the build passes in.
const QString kVideo = QStringLiteral(QV_PROMO_CONTENT_DIR "/qvdata/vids/farbklecks.avi");

// Uses the window directly, without the component around it.
TEST(VideoPlayer, OurSponsorVideoLoadsAndPlaysInTheWindow) {
    // Play() would set this, but it is not called here; Qt reads the variable when it loads its
    // media backend, so it must be set before the window makes its player.
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    PlayerWindow window(QStringLiteral("Vesko's Lumetrion Sponsoren Video"),
                        QStringLiteral("Videopräsentation"), kVideo);
    window.show();
    window.start();
    // Loading is asynchronous, so the test polls for up to ten seconds. EndOfMedia counts too,
    // because the short video may be over before a poll sees the earlier states.
    QTRY_VERIFY_WITH_TIMEOUT(window.player()->mediaStatus() == QMediaPlayer::LoadedMedia ||
                                 window.player()->mediaStatus() == QMediaPlayer::BufferedMedia ||
                                 window.player()->mediaStatus() == QMediaPlayer::EndOfMedia,
                             10000);
    EXPECT_EQ(window.player()->error(), QMediaPlayer::NoError)
        << window.player()->errorString().toStdString();
    // 24 frames at 8 frames a second.
    EXPECT_NEAR(window.player()->duration(), 3000, 300);
    EXPECT_TRUE(window.player()->hasVideo());
    EXPECT_EQ(window.windowTitle(), "Vesko's Lumetrion Sponsoren Video");
    EXPECT_EQ(window.findChild<QLabel*>("title")->text(), "Videopräsentation");
    // The click runs accept(), which hides the dialog at once.
    QTest::mouseClick(window.findChild<QPushButton*>("close"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

TEST(VideoPlayer, ComponentPlaysModallyInTheCallersOrderAndRefusesAMissingFile) {
    qv::ComPtr<IQVVideoPlayer> player;
    ASSERT_EQ(createVideoPlayer(IQVVideoPlayer::kIid, reinterpret_cast<void**>(player.put())),
              qv::S_OK);
    QString shownCaption;
    int dialogs = 0;
    // The second function takes the place of the modal run: it counts the dialog, notes its
    // caption and returns Accepted, so Play() comes back without a user.
    qv::ScopedMessageHandler handler([](const qv::MessageRequest& r) { return r.defaultAnswer(); },
                                     [&](QDialog& dialog) {
                                         ++dialogs;
                                         shownCaption = dialog.windowTitle();
                                         return int(QDialog::Accepted);
                                     });
    EXPECT_EQ(player->SetModal(1), qv::S_OK);
    EXPECT_EQ(player->SetTitle(QStringLiteral("Videopräsentation")), qv::S_OK);
    EXPECT_EQ(player->SetCaption(QStringLiteral("Vesko's Lumetrion Sponsoren Video")), qv::S_OK);
    // QDir only makes the path absolute here; the suffix then names a file that does not exist.
    EXPECT_EQ(player->SetVideoFile(QDir(kVideo).absolutePath() + "-missing"), qv::S_OK);
    EXPECT_EQ(player->Play(), qv::E_FAIL);
    // Play() checks the file before it makes a window, so the handler has seen no dialog.
    EXPECT_EQ(dialogs, 0);
    // Only the file is set again: the refused call left the modal flag, title and caption in
    // place.
    EXPECT_EQ(player->SetVideoFile(kVideo), qv::S_OK);
    EXPECT_EQ(player->Play(), qv::S_OK);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(shownCaption, "Vesko's Lumetrion Sponsoren Video");
}

}  // namespace
}  // namespace qvvideoplayer
