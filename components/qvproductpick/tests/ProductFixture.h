#pragma once

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QDialog>
#include <QString>

#include "TempInstallation.h"
#include "interfaces/IWXB.h"
#include "platform/ComPtr.h"
#include "platformui/MessageLayer.h"

// A throw-away installation with the configuration store, the template helper
// and the product component registered; label templates are written into its
// label folder and the product dialog is shown and handed to `onDialog`.
class ProductTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes qvdata/drv/labels/<fileName> with a label-sheet item of kind 55
    // carrying code, description and group (text 3), size text, texts 1 and 2.
    void writeLabel(const QString& fileName, const QString& code, const QString& description,
                    const QString& group, const QString& sizeText = QString(),
                    const QString& text1 = QStringLiteral("t1"),
                    const QString& text2 = QStringLiteral("t2"));
    QString labelFolder() const;

    void onDialog(std::function<int(QDialog&)> handler) { onDialog_ = std::move(handler); }
    struct Shown {
        std::uint32_t result = 0;
        QString fileName;
    };
    Shown show();

    static int press(QDialog& dialog, int id);
    static QString screenshotDir();

    qv::testing::TempInstallation& installation() { return *inst_; }
    qv::ComPtr<IWXB> wxb;
    int dialogsShown = 0;
    QStringList messages;

private:
    std::unique_ptr<qv::testing::TempInstallation> inst_;
    std::unique_ptr<qv::ScopedMessageHandler> handler_;
    std::function<int(QDialog&)> onDialog_;
};
