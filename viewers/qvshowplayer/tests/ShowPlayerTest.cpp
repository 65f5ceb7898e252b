/*
 * Loads the built library and calls both functions by ordinal, as a host would. Scoped handlers
 * answer the settings dialog, the show and the closing question, so the test runs without a
 * person.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include "platform/PlainLibrary.h"
#include "platformui/MessageLayer.h"
#include "qvshowplayer.h"
#include "testing/TempInstallation.h"

namespace {

TEST(ShowPlayer, ExportsByOrdinalAndItsOwnMessages) {
    qv::PlainLibrary library;
    ASSERT_TRUE(library.load(qv::testing::TempInstallation::built("qvshowplayer.so")));
    auto setup = reinterpret_cast<decltype(&QVShowPlayer_SetupSlideShow)>(library.procAddress(1));
    auto start = reinterpret_cast<decltype(&QVShowPlayer_StartSlideShow)>(library.procAddress(2));
    ASSERT_TRUE(setup);
    ASSERT_TRUE(start);

    std::uint32_t result = 0;
    {
        // This handler lives only inside the block, so it is gone before the one for the show is
        // installed.
        qv::ScopedMessageHandler answers({}, [](QDialog& d) {
            d.findChild<QPushButton*>(QStringLiteral("control1"))->click();
            return d.result();
        });
        EXPECT_EQ(setup(nullptr, &result), 0);
    }
    EXPECT_EQ(result, 1u);

    QTemporaryDir folder;
    QStringList messages;
    qv::ScopedMessageHandler answers(
        [&](const qv::MessageRequest& r) {
            messages << r.text;
            // Answering No declines another round. The closing question must be the only message,
            // so a load error for the empty folder would fail the test.
            return int(qv::IDNO);
        },
        [](QDialog&) { return int(QDialog::Accepted); });  // the show finished
    EXPECT_EQ(start(folder.path().toUtf8().constData(), nullptr), 1);
    EXPECT_EQ(messages,
              QStringList{QString::fromUtf8(
                  "Die Diashow ist beendet.\nWollen Sie die Bilder nochmals anschauen ?")});
}

}  // namespace
