/*
 * Runs the slideshow component from its built library, with a ScopedMessageHandler answering the
 * dialogs in place of a user. The handler gets the dialog itself and returns its result code,
 * mostly by clicking a button through press(). Each handler lives in the scope of the calls it has
 * to answer.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "interfaces/IQVMessageBox.h"
#include "interfaces/ISimpleSlideShow.h"
#include "platform/ComPtr.h"
#include "platform/Components.h"
#include "platformui/MessageLayer.h"
#include "testing/TempInstallation.h"

namespace {

class SimpleSlideShowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The slideshow takes its messages from another component, so qvnotices.so has to be
        // registered too, or the question after a show could not appear.
        ASSERT_TRUE(inst.registerComponent(qv::testing::TempInstallation::built("qvshowbasic.so")));
        ASSERT_TRUE(inst.registerComponent(qv::testing::TempInstallation::built("qvnotices.so")));
        ASSERT_EQ(qv::Components::create(QString::fromLatin1(ISimpleSlideShow::kProgId), show),
                  qv::S_OK)
            << qv::Components::lastLoaderError().toStdString();
    }
    qv::testing::TempInstallation inst;
    qv::ComPtr<ISimpleSlideShow> show;
};

// Buttons are found by object name, "control1" for id 1. The click runs the dialog's own handling
// first, and only then is its result read; a missing button fails the test and gives -1.
int press(QDialog& dialog, int id) {
    auto* button = dialog.findChild<QPushButton*>(QStringLiteral("control%1").arg(id));
    if (!button) {
        ADD_FAILURE() << "no button " << id;
        return -1;
    }
    button->click();
    return dialog.result();
}

TEST_F(SimpleSlideShowTest, SetupAnswersOneOrTwo) {
    std::uint32_t result = 0;
    {
        qv::ScopedMessageHandler answers({}, [](QDialog& d) { return press(d, 2); });
        EXPECT_EQ(show->SetupSlideShow(QString(), &result), qv::S_OK);
    }
    EXPECT_EQ(result, ISimpleSlideShow::kCancelled);
    {
        qv::ScopedMessageHandler answers({}, [](QDialog& d) { return press(d, 1); });
        EXPECT_EQ(show->SetupSlideShow(QString(), &result), qv::S_OK);
    }
    EXPECT_EQ(result, ISimpleSlideShow::kStarted);
    // Checked before a dialog is asked for, so no handler is needed here.
    EXPECT_EQ(show->SetupSlideShow(QString(), nullptr), qv::E_POINTER);
}

TEST_F(SimpleSlideShowTest, AFinishedShowAsksWhetherToStartAgain) {
    QTemporaryDir folder;
    // Opening the temporary QFile creates an empty a.jpg, and the file is closed again at the end
    // of the statement.
    QFile(folder.filePath("a.jpg")).open(QIODevice::WriteOnly);
    QStringList dialogs;
    int shows = 0;
    qv::ScopedMessageHandler answers({}, [&](QDialog& d) -> int {
        dialogs << d.objectName();
        if (d.objectName() == QLatin1String("qvslideshow-show")) {
            // The first show ends as accepted, which leads to the question; the second ends as
            // rejected and asks nothing. That makes three dialogs: show, question, show.
            return ++shows == 1 ? QDialog::Accepted : QDialog::Rejected;
        }
        return press(d, 1);  // "Yes" of 9110
    });
    std::uint32_t unused = 0;
    EXPECT_EQ(show->StartSlideShow(folder.path(), &unused), qv::S_OK);
    ASSERT_EQ(dialogs.size(), 3);
    EXPECT_EQ(dialogs[0], QStringLiteral("qvslideshow-show"));
    EXPECT_TRUE(dialogs[1].startsWith("qvnotices-") && dialogs[1].endsWith("-9110"))
        << dialogs[1].toStdString();
    EXPECT_EQ(dialogs[2], QStringLiteral("qvslideshow-show"));
}

}  // namespace
