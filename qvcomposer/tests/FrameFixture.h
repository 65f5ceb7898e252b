#pragma once

#include <functional>
#include <memory>

#include <QDialog>
#include <QStringList>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "CatalogueFixture.h"
#include "ComposerDocument.h"
#include "commands/CommandIds.h"
#include "frame/MainFrame.h"
#include "frame/StepBar.h"
#include "platformui/MessageLayer.h"

// The main frame on a new document in a throw-away catalogue, with no printer
// installed: the tests answer its message boxes and dialogs and walk it with
// the step bars' buttons.
class FrameFixture : public ::testing::Test {
protected:
    // Catches the messages (their first lines) and dialogs (their message
    // number, else their object name), shows the frame and opens the template.
    void OpenFrame(const QString& templatePath) {
        handler = std::make_unique<qv::ScopedMessageHandler>(
            [this](const qv::MessageRequest& m) {
                messages << m.text.section(QLatin1Char('\n'), 0, 0);
                return answer;
            },
            [this](QDialog& dialog) {
                const int id = dialog.property("qvMessageId").toInt();
                dialogs << (id ? QString::number(id) : dialog.objectName());
                return modal ? modal(dialog) : int(QDialog::Rejected);
            });
        ASSERT_NO_FATAL_FAILURE(ShowFrame());
        ASSERT_TRUE(frame->OpenTemplate(templatePath));
    }
    // The frame on a new document, shown at 1024 x 768.
    void ShowFrame() {
        document.OnNewDocument();
        document.Model().SetPrinterInfo({[] { return false; }, {}});
        frame = std::make_unique<CMainFrame>(document);
        ASSERT_TRUE(frame->Create());
        frame->resize(1024, 768);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }

    void Press(int id) {
        QToolButton* button = frame->GetStepBar(frame->GetStep())->GetButton(id);
        ASSERT_NE(button, nullptr) << id;
        ASSERT_TRUE(button->isVisible()) << id;
        ASSERT_TRUE(button->isEnabled()) << id;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void GoTo(int step) {
        while (frame->GetStep() < step) Press(cmd::ID_WIZNEXT);
        while (frame->GetStep() > step) Press(cmd::ID_WIZBACK);
    }

    CatalogueFixture fixture;
    CComposerDocument document;
    std::unique_ptr<CMainFrame> frame;
    std::unique_ptr<qv::ScopedMessageHandler> handler;
    QStringList messages;
    QStringList dialogs;
    int answer = qv::IDOK;
    std::function<int(QDialog&)> modal;
};
