#pragma once

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QDialog>
#include <QString>

#include "TempInstallation.h"
#include "interfaces/IQVSelectDlg.h"
#include "platform/ComPtr.h"
#include "platformui/MessageLayer.h"

// A registered qvpickers (with the configuration store it starts from) in a
// throw-away installation; its dialogs are shown and handed to `onDialog`.
class PickersTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void onDialog(std::function<int(QDialog&)> handler) { onDialog_ = std::move(handler); }
    // Clicks the button named "control<id>" and returns what the dialog ended with.
    static int press(QDialog& dialog, int id);
    // The component's widget of that name (its class lives in the component's
    // library, so a qobject_cast from here would fail).
    template <class T>
    static T* widget(QDialog& dialog, const QString& name) {
        auto* w = dialog.findChild<QWidget*>(name);
        EXPECT_TRUE(w) << name.toStdString();
        return static_cast<T*>(w);
    }
    static QString screenshotDir();

    qv::testing::TempInstallation& installation() { return *inst_; }

    qv::ComPtr<IQVSelectDlg> dlg;
    int dialogsShown = 0;

private:
    std::unique_ptr<qv::testing::TempInstallation> inst_;
    std::unique_ptr<qv::ScopedMessageHandler> handler_;
    std::function<int(QDialog&)> onDialog_;
};
