/*
 * Gives each test its own installation, component and dialog handler, and takes them down in
 * reverse. While the handler is in place, a dialog goes to the test's onDialog function, whose
 * return value serves as its answer; message boxes and unannounced dialogs fail the test without
 * blocking it.
 */
#include "PickersFixture.h"

#include <QDir>
#include <QPushButton>
#include <QTest>

#include "TestPaths.h"
#include "platform/Components.h"

void PickersTest::SetUp() {
    using qv::testing::TempInstallation;
    inst_ = std::make_unique<TempInstallation>();
    ASSERT_TRUE(inst_->registerComponent(TempInstallation::built("qvsettings.so")));
    ASSERT_TRUE(inst_->registerComponent(TempInstallation::built("qvpickers.so")));
    // Installed before the component is created, so that a message box during its start is caught
    // as well.
    handler_ = std::make_unique<qv::ScopedMessageHandler>(
        [](const qv::MessageRequest& r) -> int {
            ADD_FAILURE() << "unexpected message box: " << r.text.toStdString();
            return r.defaultAnswer();
        },
        [this](QDialog& dialog) -> int {
            // Counted before the handler is looked for, so unexpected dialogs are included.
            ++dialogsShown;
            if (!onDialog_) {
                ADD_FAILURE() << "unexpected dialog " << dialog.objectName().toStdString();
                return 2;
            }
            dialog.show();
            // Mouse clicks and visibility checks need a window that is really on screen.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            const int r = onDialog_(dialog);
            dialog.hide();
            return r;
        });
    ASSERT_EQ(qv::Components::create(QString::fromLatin1(IQVSelectDlg::kProgId), dlg), qv::S_OK)
        << qv::Components::lastLoaderError().toStdString();
    ASSERT_TRUE(dlg);
}

void PickersTest::TearDown() {
    // The object goes first, while the installation its library came from still exists.
    dlg = {};
    handler_.reset();
    inst_.reset();
}

int PickersTest::press(QDialog& dialog, int id) {
    auto* button = dialog.findChild<QPushButton*>(QStringLiteral("control%1").arg(id));
    if (!button) {
        ADD_FAILURE() << "no button " << id << " in " << dialog.objectName().toStdString();
        // Differs from the 1 and 2 the tests expect, so a missing button cannot pass for an
        // answer.
        return -1000;
    }
    QTest::mouseClick(button, Qt::LeftButton);
    return dialog.result();
}

QString PickersTest::screenshotDir() {
    QDir dir((qv::testing::binDir() + QStringLiteral("/../screenshots")));
    dir.mkpath(QStringLiteral("."));
    return dir.absolutePath();
}
