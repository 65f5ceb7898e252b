#pragma once

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QDialog>
#include <QString>

#include "TempInstallation.h"
#include "interfaces/IQVMessageBox.h"
#include "platform/ComPtr.h"
#include "platformui/MessageLayer.h"

// A registered qvnotices in a throw-away installation, created through the
// component layer; the dialogs it runs are handed to `onDialog`.
class NoticesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Answers every modal dialog of the component through `handler`.
    void onDialog(std::function<int(QDialog&)> handler);

    // Clicks the button with control id `id` and returns what the dialog ended with.
    static int press(QDialog& dialog, int id);

    qv::ComPtr<IQVMessageBox> box;
    int dialogsShown = 0;

private:
    std::unique_ptr<qv::testing::TempInstallation> inst_;
    std::unique_ptr<qv::ScopedMessageHandler> handler_;
    std::function<int(QDialog&)> onDialog_;
};

// Where the screenshots of the tests go (inside the build tree).
QString screenshotDir();
