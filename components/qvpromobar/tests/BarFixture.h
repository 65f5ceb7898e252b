#pragma once

#include <memory>
#include <mutex>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "PromoBarWidget.h"
#include "TestHost.h"
#include "interfaces/IAdvImgHolder.h"
#include "platform/ComPtr.h"

// A program folder with four sponsor pictures (red, green, blue, yellow), the
// sponsor settings given, and a bar in a host window.
class BarTest : public ::testing::Test {
protected:
    static const QRgb kColours[4];

    void SetUp() override;
    void TearDown() override;

    // Writes the sponsor settings file and makes the bar (shown, 600 pixels high).
    void makeBar(const QByteArray& ini);
    // Changes the picture now and waits for the transition to end; the picture number.
    int changeAndWait();
    // Colour in the middle of the picture area as painted on screen.
    QRgb shownColour();
    QString programDir() const { return dir_.path(); }

    QTemporaryDir dir_;
    qv::ComPtr<IAdvImgHolder> holder;
    std::shared_ptr<std::timed_mutex> lock = std::make_shared<std::timed_mutex>();
    std::unique_ptr<TestHost> host;
    qvpromobar::PromoBarWidget* bar = nullptr;
};

QString screenshotPath(const QString& name);
