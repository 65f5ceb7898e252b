// The wizard walked as a user walks it: real mouse clicks and keys on the
// frame's widgets, over a small installation of categories and templates.
#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "AppPaths.h"
#include "CatalogueFixture.h"
#include "ComposerDocument.h"
#include "catalogue/QvcomposerView.h"
#include "frame/CommandIds.h"
#include "frame/HeaderBar.h"
#include "frame/MainFrame.h"
#include "frame/PageFormatDialog.h"
#include "frame/ProductPicker.h"
#include "frame/StepBar.h"
#include "frame/WizardState.h"
#include "model/DesignCalendar.h"
#include "model/DesignText.h"
#include "platformui/MessageLayer.h"
#include "view/DesignView.h"
#include "view/ZoomBar.h"

namespace {

// A frame over the fixture, shown at 1024 × 768; every message is recorded
// and answered with `answer`, dialogs by `modal`.
class WizardWalk : public ::testing::Test {
protected:
    void SetUp() override {
        handler = std::make_unique<qv::ScopedMessageHandler>(
            [this](const qv::MessageRequest& m) {
                messages << m.text;
                return answer;
            },
            [this](QDialog& dialog) {
                dialogs << dialog.objectName();
                return modal ? modal(dialog) : int(QDialog::Rejected);
            });
        document.OnNewDocument();
        document.Model().SetPrinterInfo({[] { return false; }, {}});
        *CAppPaths::PrinterWarningFlag() = 0;
        frame = std::make_unique<CMainFrame>(document);
        ASSERT_TRUE(frame->Create());
        frame->resize(1024, 768);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }

    CQvcomposerView* catalogue() const { return frame->GetCatalogueView(); }
    CDesignView* view() const { return frame->GetDesignView(); }

    void clickCell(int index) {
        const QRect cell = catalogue()->GetCellRect(index);
        QTest::mouseClick(catalogue()->viewport(), Qt::LeftButton, {}, cell.center());
    }
    void press(int step, int id) {
        QToolButton* button = frame->GetStepBar(step)->GetButton(id);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible()) << id;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void next() { press(frame->GetStep(), cmd::ID_WIZNEXT); }
    void back() { press(frame->GetStep(), cmd::ID_WIZBACK); }
    void clickTab(int step) {
        QTabBar* tabs = frame->GetHeaderBar()->GetTabs();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(step - 1).center());
    }
    // Step, visible bar, subtitle, tab and view agree.
    void expectStep(int step, const char* subtitle) {
        EXPECT_EQ(frame->GetStep(), step);
        for (int s = 1; s <= 6; ++s) EXPECT_EQ(frame->GetStepBar(s)->isVisible(), s == step) << s;
        EXPECT_EQ(frame->GetHeaderBar()->GetSubtitle(), QString::fromLatin1(subtitle));
        EXPECT_EQ(frame->GetHeaderBar()->GetCurrentTab(), step - 1);
        EXPECT_EQ(frame->IsDesignViewActive(), step >= 3);
        EXPECT_EQ(frame->GetZoomBar()->isVisible(), step >= 3);
    }
    QString firstText() const {
        const qv::CDesignPage& page = document.Page();
        for (int i = 0; i < page.GetSize(); ++i)
            if (auto* text = dynamic_cast<qv::CDesignText*>(page.GetAt(i))) return text->GetText();
        return {};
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

TEST_F(WizardWalk, OrdinaryTemplateThereAndBack) {
    expectStep(1, "choose topic");
    EXPECT_EQ(frame->GetPromoText(), 1001);
    ASSERT_EQ(catalogue()->GetItemCount(), 7);
    EXPECT_EQ(catalogue()->GetCaption(0), "Einladungen");
    clickCell(0);
    next();
    expectStep(2, "choose subject");
    EXPECT_EQ(frame->GetPromoText(), 1003);
    // The entry without a thumbnail is not listed; the clicked cell opens its own template.
    ASSERT_EQ(catalogue()->GetItemCount(), 2);
    EXPECT_EQ(catalogue()->GetCaption(1), "Party");
    clickCell(1);
    next();
    expectStep(3, "add text");
    EXPECT_EQ(frame->GetPromoText(), 1102);
    EXPECT_EQ(firstText(), "Party");
    EXPECT_EQ(document.Page().GetPageWidth(), 297);
    EXPECT_FALSE(view()->GetPageBitmap().isNull());
    next();
    expectStep(4, "add images");
    next();
    expectStep(5, "save / e-mail");
    next();
    expectStep(6, "print");
    next();  // nothing after the last step
    expectStep(6, "print");
    back();
    expectStep(5, "save / e-mail");
    back();
    back();
    expectStep(3, "add text");
    back();
    expectStep(2, "choose subject");
    EXPECT_EQ(document.Page().GetSize(), 0);
    back();
    expectStep(1, "choose topic");
    back();  // nothing before the first step
    expectStep(1, "choose topic");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

TEST_F(WizardWalk, BlankPagePortraitAndLandscape) {
    for (bool landscape : {false, true}) {
        clickCell(1);
        modal = [landscape](QDialog& dialog) {
            auto* format = dynamic_cast<CPageFormatDialog*>(&dialog);
            if (!format) return int(QDialog::Rejected);
            QTest::mouseClick(
                format->findChild<QRadioButton*>(landscape ? "landscape" : "portrait"),
                Qt::LeftButton);
            return int(QDialog::Accepted);
        };
        next();
        expectStep(3, "add text");
        EXPECT_EQ(document.Page().GetPageWidth(), landscape ? 297 : 210);
        EXPECT_EQ(document.Page().GetSize(), 0);
        back();
        // Blank pages have no template step: back goes to the categories.
        expectStep(1, "choose topic");
    }
    // Cancelling the format question stays in step 1.
    modal = {};
    clickCell(1);
    next();
    expectStep(1, "choose topic");
    EXPECT_EQ(dialogs.last(), "dialog197");
}

TEST_F(WizardWalk, CalendarGoesStraightToStepThree) {
    clickCell(2);
    next();
    expectStep(3, "add text");
    ASSERT_EQ(document.Page().GetSize(), 1);
    auto* calendar = dynamic_cast<qv::CDesignCalendar*>(document.Page().GetAt(0));
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->GetHeight(), 125);
    back();
    expectStep(1, "choose topic");
    EXPECT_EQ(frame->GetPromoText(), 1001);
    EXPECT_EQ(document.Page().GetSize(), 0);
}

TEST_F(WizardWalk, LabelsWithoutTheProductSelectionSayItAndStay) {
    clickCell(3);
    next();
    expectStep(1, "choose topic");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], CWizardState::kNoProductSelection);
}

TEST_F(WizardWalk, SavedDesignComesBackFromThePersonalFolder) {
    clickCell(0);
    next();
    next();
    const QString saved = fixture.Path("qvdata/drv/userdrv/Mein Fest.lqd");
    modal = [&](QDialog& dialog) { return qv::MessageLayer::answerFileDialog(dialog, saved); };
    document.SetModifiedFlag(true);
    ASSERT_TRUE(frame->SendCommand(cmd::ID_SAVE_DESIGN));
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(dialogs.last(), "savedesign");
    EXPECT_EQ(document.GetTitle(), "qvcomposer - " + saved);
    EXPECT_EQ(view()->GetZoom(), -1.0);
    // Back to the categories, then the personal templates list it.
    clickTab(1);
    expectStep(1, "choose topic");
    clickCell(5);
    next();
    expectStep(2, "choose subject");
    QStringList captions;
    for (int i = 0; i < catalogue()->GetItemCount(); ++i) captions << catalogue()->GetCaption(i);
    EXPECT_EQ(captions, QStringList({"anmeldung.lqd", "Brief.lqd", "Mein Fest.lqd"}));
    clickCell(2);
    next();
    expectStep(3, "add text");
    EXPECT_EQ(firstText(), "Gartenfest");
}

TEST_F(WizardWalk, GrabsEveryStep) {
    const QString out = QStringLiteral(QV_SCREENSHOT_DIR);
    frame->grab().save(out + "/walk-step1.png");
    clickCell(0);
    next();
    frame->grab().save(out + "/walk-step2.png");
    next();
    frame->grab().save(out + "/walk-step3.png");
}

}  // namespace
