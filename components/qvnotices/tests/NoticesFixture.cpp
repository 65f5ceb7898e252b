/*
 * Gives each test a newly created message box component with two hooks: one fails the test on a
 * message box, the other counts each dialog and passes it to the handler the test has set.
 */
#include "NoticesFixture.h"

#include <QDir>
#include <QPushButton>

#include "TestPaths.h"
#include "platform/Components.h"

void NoticesTest::SetUp() {
    inst_ = std::make_unique<qv::testing::TempInstallation>();
    ASSERT_TRUE(inst_->registerComponent(qv::testing::TempInstallation::built("qvnotices.so")));
    ASSERT_EQ(qv::Components::create(QString::fromLatin1(IQVMessageBox::kProgId), box), qv::S_OK)
        << qv::Components::lastLoaderError().toStdString();
    ASSERT_TRUE(box);
    handler_ = std::make_unique<qv::ScopedMessageHandler>(
        [](const qv::MessageRequest& r) -> int {
            ADD_FAILURE() << "unexpected message box: " << r.text.toStdString();
            return r.defaultAnswer();
        },
        [this](QDialog& dialog) -> int {
            // Looked up at each call, so a test can change its handler between two calls. A dialog
            // opened from within another one is counted too.
            ++dialogsShown;
            if (!onDialog_) {
                ADD_FAILURE() << "unexpected dialog " << dialog.objectName().toStdString();
                return dialog.property("qvDefaultResult").toInt();
            }
            return onDialog_(dialog);
        });
}

void NoticesTest::TearDown() {
    // The component goes first, while the hooks and the installation it was registered in still
    // exist.
    box = {};
    handler_.reset();
    inst_.reset();
}

void NoticesTest::onDialog(std::function<int(QDialog&)> handler) {
    onDialog_ = std::move(handler);
}

int NoticesTest::press(QDialog& dialog, int id) {
    auto* button = dialog.findChild<QPushButton*>(QStringLiteral("control%1").arg(id));
    if (!button) {
        ADD_FAILURE() << "no button " << id << " in " << dialog.objectName().toStdString();
        // Differs from 1 and 2, the results the tests expect from the buttons.
        return -1000;
    }
    button->click();
    return dialog.result();
}

QString screenshotDir() {
    QDir dir((qv::testing::binDir() + QStringLiteral("/../screenshots")));
    dir.mkpath(QStringLiteral("."));
    return dir.absolutePath();
}
