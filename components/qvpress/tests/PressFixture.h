#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include "PressDiagnostics.h"
#include "TempInstallation.h"
#include "interfaces/IQVPressing.h"
#include "platform/ComPtr.h"
#include "platformui/MessageLayer.h"

// A throw-away installation with the configuration store, the message boxes and
// the printing engine registered; the engine is created through the component
// layer for the printer queue `queue` (made the default printer of the process).
// Every message box and dialog is recorded; message 9198 is answered "Yes"
// (print uncalibrated) unless the test says otherwise.
class PressTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The printer the engine is created for (the process's default destination).
    virtual QString queue() const { return QStringLiteral("PDF"); }
    void createEngine();

    // Answers dialogs other than message 9198 (calibration dialog, printer dialogs).
    void onDialog(std::function<int(QDialog&)> handler) { onDialog_ = std::move(handler); }
    // Clicks a control of a dialog by its number.
    static void click(QDialog& dialog, int id);
    static int press(QDialog& dialog, int id);

    // Prints one page with `paint` between StartPage and EndPage, waits for the
    // queue's PDF and rasterises it at `dpi`. Empty on failure (with a test failure).
    QImage printPage(const std::function<void(IQVPressing&)>& paint, int dpi = 300,
                     const QString& jobName = QStringLiteral("Lumetrion Druckvorlage"));
    // The PDF of the last job handed to the queue, rasterised (first page).
    QImage lastJobPage(int dpi = 300);
    // Rasterises a PDF file's first page.
    static QImage rasterise(const QString& pdf, int dpi);
    // The rectangle of dark pixels (all channels below `threshold`) inside `area`.
    static QRect inkBounds(const QImage& page, const QRect& area = QRect(), int threshold = 128);
    static double pxToMm(double px, int dpi = 300) { return px * 25.4 / dpi; }
    // Where the output of a job lands.
    static QString outputFolder();
    static QString screenshotDir();

    qv::ComPtr<IQVPressing> engine;
    qv::ComPtr<IQVPressDiagnostics> diagnostics;
    std::unique_ptr<qv::testing::TempInstallation> inst;
    int notCalibratedAsked = 0;
    std::uint32_t answerNotCalibrated = 1;  // "Yes"
    QStringList messages;                   // every message box: caption + "\t" + text

private:
    std::unique_ptr<qv::ScopedMessageHandler> handler_;
    std::function<int(QDialog&)> onDialog_;
    QByteArray previousPrinter_;
};
