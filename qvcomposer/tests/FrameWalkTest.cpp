// The wizard walked as a user walks it: real mouse clicks and keys on the
// frame's widgets, over a small installation of categories and templates.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>

#include <unistd.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "AppPaths.h"
#include "FrameFixture.h"
#include "TempInstallation.h"
#include "TestPaths.h"
#include "catalogue/QvcomposerView.h"
#include "commands/CommandIds.h"
#include "frame/HeaderBar.h"
#include "frame/MainFrame.h"
#include "frame/PageFormatDialog.h"
#include "frame/ProductPicker.h"
#include "frame/StepBar.h"
#include "frame/WindowIdentity.h"
#include "frame/WizardState.h"
#include "model/DesignCalendar.h"
#include "model/DesignText.h"
#include "platformui/MessageLayer.h"
#include "view/DesignView.h"
#include "view/ZoomBar.h"

namespace {

// A frame over the fixture, shown at 1024 × 768; every message is recorded
// and answered with `answer`, dialogs by `modal`.
class WizardWalk : public FrameFixture {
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
        *CAppPaths::PrinterWarningFlag() = 0;
        ASSERT_NO_FATAL_FAILURE(ShowFrame());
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

// Answers the product selection as a person would: a product, or Cancel.
class FakePicker final : public CProductPicker {
public:
    FakePicker(QString answer, QStringList* groups)
        : m_answer(std::move(answer)), m_groups(groups) {}
    Result Pick(QWidget*, const QString& group, QString* labelTemplate) override {
        *m_groups << group;
        if (m_answer.isEmpty()) return Result::Cancelled;
        *labelTemplate = m_answer;
        return Result::Chosen;
    }

private:
    QString m_answer;
    QStringList* m_groups;
};

TEST_F(WizardWalk, LabelsByProductLoadTheChosenSheet) {
    QStringList groups;
    frame->SetProductPicker(std::make_unique<FakePicker>(QString(), &groups));
    clickCell(3);
    next();
    expectStep(1, "choose topic");  // cancelled
    frame->SetProductPicker(std::make_unique<FakePicker>("LP4711.lqd", &groups));
    next();
    expectStep(3, "add text");
    EXPECT_EQ(groups, QStringList({QString(), QString()}));
    EXPECT_TRUE(document.Page().HasAdjustmentItem());
    // Step 6 by its tab is prepared as by continue: the labels drawn over the sheet.
    clickTab(6);
    expectStep(6, "print");
    EXPECT_TRUE(document.Page().GetMultiLabel());
    clickTab(5);
    EXPECT_FALSE(document.Page().GetMultiLabel());
    clickTab(3);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    // A product whose template is missing is reported and the wizard stays.
    back();
    frame->SetProductPicker(std::make_unique<FakePicker>("XX0000.lqd", &groups));
    next();
    expectStep(1, "choose topic");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("The template")) << messages[0].toStdString();
}

TEST_F(WizardWalk, LabelGroupPlacesThePictureInTheFirstLabel) {
    QStringList groups;
    frame->SetProductPicker(std::make_unique<FakePicker>("LP4711.lqd", &groups));
    clickCell(4);
    next();
    expectStep(2, "choose subject");
    ASSERT_EQ(catalogue()->GetItemCount(), 1);
    next();
    expectStep(3, "add text");
    EXPECT_EQ(groups, QStringList({"Visitenkarten"}));
    ASSERT_EQ(document.Page().GetSize(), 2);  // the sheet's text and the picture
    EXPECT_EQ(document.Page().GetAt(1)->GetX(), 15);
    EXPECT_EQ(document.Page().GetAt(1)->GetHeight(), 54);
    // Cancelling the product selection stays in step 2.
    back();
    frame->SetProductPicker(std::make_unique<FakePicker>(QString(), &groups));
    next();
    expectStep(2, "choose subject");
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
    // The command-line tool reads the saved design back.
    QProcess batch;
    batch.start(qv::testing::TempInstallation::built("qvbatch"), {"info", "--compact", saved});
    ASSERT_TRUE(batch.waitForFinished(30000));
    EXPECT_EQ(batch.exitCode(), 0) << batch.readAllStandardError().toStdString();
    const QByteArray info = batch.readAllStandardOutput();
    EXPECT_TRUE(info.contains("Gartenfest")) << info.toStdString();
    // Back to the categories, then the personal templates list it.
    clickTab(1);
    expectStep(1, "choose topic");
    clickCell(5);
    next();
    expectStep(2, "choose subject");
    QStringList captions;
    for (int i = 0; i < catalogue()->GetItemCount(); ++i) captions << catalogue()->GetCaption(i);
    EXPECT_EQ(captions, QStringList({"anmeldung", "Brief", "Mein Fest"}));
    clickCell(2);
    next();
    expectStep(3, "add text");
    EXPECT_EQ(firstText(), "Gartenfest");
}

// Answers the numbered prompts by number, file dialogs with `savePath`
// (empty: Cancel), and the page format with portrait.
struct Answers {
    std::map<int, int> prompts;
    QString savePath;
    int operator()(QDialog& dialog) const {
        const QString name = dialog.objectName();
        if (name.startsWith("qvnotices-")) {
            const int number = name.section('-', -1).toInt();
            const auto it = prompts.find(number);
            return it == prompts.end() ? 2 : it->second;
        }
        if (qobject_cast<QFileDialog*>(&dialog))
            return qv::MessageLayer::answerFileDialog(dialog, savePath);
        if (name == "dialog197") return QDialog::Accepted;
        return QDialog::Rejected;
    }
};

QString ScreenshotDir() {
    const QString dir = (qv::testing::binDir() + QStringLiteral("/../screenshots"));
    QDir().mkpath(dir);
    return dir;
}

// What a saved design file holds as its first text.
QString FirstTextIn(const QString& path) {
    qv::CDesignPage page;
    if (page.Load(path) != 0) return QStringLiteral("(unreadable)");
    for (int i = 0; i < page.GetSize(); ++i)
        if (auto* text = dynamic_cast<qv::CDesignText*>(page.GetAt(i))) return text->GetText();
    return {};
}

// Step 5 is "Save": its bar starts with "save design". A design from the
// installation's templates is saved under a new name in the personal folder;
// from then on "save design", Ctrl+S and the exit prompt's "Yes" write that
// file, and "save design as" (Ctrl+Shift+S) asks for another name.
TEST_F(WizardWalk, StepFiveSavesTheDesignIntoItsOwnFile) {
    ASSERT_TRUE(fixture.HasMessages());
    clickCell(0);
    next();
    next();
    next();
    next();
    expectStep(5, "save / e-mail");
    CStepBar* bar = frame->GetStepBar(5);
    QToolButton* save = bar->GetButton(cmd::ID_SAVE_DESIGN);
    QToolButton* saveAs = bar->GetButton(cmd::ID_SAVE_DESIGN_AS);
    QToolButton* picture = bar->GetButton(cmd::ID_SAVE_AS_IMAGE);
    ASSERT_NE(save, nullptr);
    ASSERT_NE(saveAs, nullptr);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(save->isVisible() && save->isEnabled());
    EXPECT_LT(bar->GetButton(cmd::ID_WIZBACK)->x(), save->x());
    EXPECT_LT(save->x(), saveAs->x()) << "save design comes first";
    EXPECT_LT(saveAs->x(), picture->x());
    EXPECT_EQ(save->accessibleName(), "save design");
    EXPECT_TRUE(save->toolTip().contains("Ctrl+S")) << save->toolTip().toStdString();
    EXPECT_TRUE(frame->grab().save(ScreenshotDir() + "/qvcomposer-step5-save.png"));

    // A template of the installation: the button asks, in the personal folder.
    const QString first = fixture.Path("qvdata/drv/userdrv/Fest.lqd");
    QString askedIn, proposed;
    modal = [&](QDialog& dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            askedIn = QDir(files->directory()).absolutePath();
            proposed = QFileInfo(files->selectedFiles().value(0)).fileName();
        }
        return qv::MessageLayer::answerFileDialog(dialog, first);
    };
    dialogs.clear();
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(dialogs, QStringList({"savedesign"}));
    EXPECT_EQ(askedIn, QDir(fixture.Path("qvdata/drv/userdrv")).absolutePath());
    EXPECT_EQ(FirstTextIn(first), "Gartenfest");
    EXPECT_EQ(document.GetTitle(), "qvcomposer - " + first);

    // Changed, then Ctrl+S: into the same file, no dialog.
    auto changeText = [&](const QString& text) {
        for (int i = 0; i < document.Page().GetSize(); ++i)
            if (auto* t = dynamic_cast<qv::CDesignText*>(document.Page().GetAt(i))) {
                t->SetText(text);
                break;
            }
        document.SetModifiedFlag(true);
    };
    changeText("Sommerfest");
    dialogs.clear();
    QTest::keyClick(frame.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join('|').toStdString();
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(FirstTextIn(first), "Sommerfest");

    // "save design as" asks again, proposing the file's own name and folder.
    const QString second = fixture.Path("qvdata/drv/userdrv/Fest 2.lqd");
    modal = [&](QDialog& dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            askedIn = QDir(files->directory()).absolutePath();
            proposed = QFileInfo(files->selectedFiles().value(0)).fileName();
        }
        return qv::MessageLayer::answerFileDialog(dialog, second);
    };
    changeText("Herbstfest");
    dialogs.clear();
    QTest::keyClick(frame.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(dialogs, QStringList({"savedesign"}));
    EXPECT_EQ(proposed, "Fest.lqd");
    EXPECT_EQ(askedIn, QDir(fixture.Path("qvdata/drv/userdrv")).absolutePath());
    EXPECT_EQ(FirstTextIn(second), "Herbstfest");
    EXPECT_EQ(FirstTextIn(first), "Sommerfest") << "save as left the first file alone";

    // Leaving with changes: the exit prompt's Yes saves into the file, no dialog.
    changeText("Winterfest");
    modal = Answers{{{9126, 6}}, QString()};
    dialogs.clear();
    frame->close();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(dialogs, QStringList({"qvnotices-222-9126"}));
    EXPECT_EQ(FirstTextIn(second), "Winterfest");
}

// A design opened from the personal folder is the user's own file: Ctrl+S
// writes it at once.
TEST_F(WizardWalk, ADesignFromThePersonalFolderSavesInPlace) {
    const QString mine = fixture.Path("qvdata/drv/userdrv/Brief.lqd");
    ASSERT_TRUE(frame->OpenTemplate(mine));
    for (int i = 0; i < document.Page().GetSize(); ++i)
        if (auto* t = dynamic_cast<qv::CDesignText*>(document.Page().GetAt(i))) {
            t->SetText("Lieber Max");
            break;
        }
    document.SetModifiedFlag(true);
    dialogs.clear();
    QTest::keyClick(frame.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join('|').toStdString();
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(FirstTextIn(mine), "Lieber Max");
}

TEST_F(WizardWalk, BackFromADesignAsksToSaveAndKeepsItWhenNotSaved) {
    ASSERT_TRUE(fixture.HasMessages());
    clickCell(0);
    next();
    next();
    document.SetModifiedFlag(true);
    // Yes, then the file dialog cancelled: the design stays in step 3.
    Answers answers{{{9139, 1}}, QString()};
    modal = answers;
    back();
    expectStep(3, "add text");
    EXPECT_TRUE(dialogs.contains("qvnotices-218-9139")) << dialogs.join('|').toStdString();
    EXPECT_TRUE(dialogs.contains("savedesign"));
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(firstText(), "Gartenfest");
    // Yes, and the save fails: reported with its reason, still step 3.
    answers.savePath = fixture.Path("no/such/folder/x.lqd");
    modal = answers;
    back();
    expectStep(3, "add text");
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.last().startsWith("The design could not be saved"))
        << messages.last().toStdString();
    EXPECT_TRUE(document.IsModified());
    // No: the design is dropped and the templates are shown again.
    modal = Answers{{{9139, 2}}, QString()};
    back();
    expectStep(2, "choose subject");
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(document.Page().GetSize(), 0);
}

TEST_F(WizardWalk, TabJumps) {
    ASSERT_TRUE(fixture.HasMessages());
    clickTab(1);  // the current step's tab: nothing
    expectStep(1, "choose topic");
    // Forward from step 1 to 4 does what continue does: template loaded, step 4.
    clickCell(0);
    clickTab(4);
    expectStep(4, "add images");
    EXPECT_EQ(firstText(), "Gartenfest");
    clickTab(5);
    expectStep(5, "save");
    clickTab(6);
    expectStep(6, "print");
    // Back to the categories with changes: 9126, Cancel keeps everything.
    document.SetModifiedFlag(true);
    modal = Answers{{{9126, 2}}, QString()};
    clickTab(1);
    expectStep(6, "print");
    EXPECT_TRUE(dialogs.last().endsWith("-9126")) << dialogs.last().toStdString();
    modal = Answers{{{9126, 7}}, QString()};
    clickTab(2);
    expectStep(2, "choose subject");
    EXPECT_EQ(document.Page().GetSize(), 0);
    // A jump to step 2 with the blank page chosen stays in step 1.
    clickTab(1);
    clickCell(1);
    clickTab(2);
    expectStep(1, "choose topic");
    // A forward jump whose flow is cancelled stays where it was.
    modal = {};
    clickTab(3);
    expectStep(1, "choose topic");
}

TEST_F(WizardWalk, EmptyDesignCannotBeSaved) {
    ASSERT_TRUE(fixture.HasMessages());
    modal = Answers{{{9140, 1}}, QString()};
    clickCell(1);
    next();
    next();
    next();
    expectStep(5, "save / e-mail");
    dialogs.clear();
    ASSERT_TRUE(frame->SendCommand(cmd::ID_SAVE_DESIGN));
    EXPECT_EQ(dialogs, QStringList({"qvnotices-219-9140"}));
}

TEST_F(WizardWalk, TemplateThatDoesNotLoadIsReportedAndTheStepStays) {
    ASSERT_TRUE(CatalogueFixture::WriteTemplate(fixture.Path("qvdata/drv/inv_garden.lqd"), "x"));
    QFile broken(fixture.Path("qvdata/drv/inv_garden.lqd"));
    ASSERT_TRUE(broken.resize(60));
    clickCell(0);
    next();
    next();
    expectStep(2, "choose subject");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("The template")) << messages[0].toStdString();
    EXPECT_EQ(document.Page().GetSize(), 0);
}

TEST_F(WizardWalk, NoCategoriesOrNothingChosenSayItAndStay) {
    // A category whose templates all lack thumbnails: nothing to choose in step 2.
    QFile cards(fixture.Path("qvdata/drvth/bc_wave_th.png"));
    ASSERT_TRUE(cards.remove());
    clickCell(4);
    next();
    expectStep(2, "choose subject");
    EXPECT_EQ(catalogue()->GetItemCount(), 0);
    next();
    expectStep(2, "choose subject");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], CWizardState::kNothingChosen);
    messages.clear();
    back();
    // No categories at all.
    ASSERT_TRUE(fixture.WriteCategoryList("[TEMPLATECATEGORY]\r\nCount=0\r\n"));
    catalogue()->ClearThumbnails();
    catalogue()->ShowCategories();
    EXPECT_EQ(catalogue()->GetItemCount(), 0);
    next();
    expectStep(1, "choose topic");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], CWizardState::kNoCategories);
}

TEST_F(WizardWalk, ExitAsksAboutChangesAndCancelKeepsTheWindow) {
    ASSERT_TRUE(fixture.HasMessages());
    clickCell(0);
    next();
    next();
    document.SetModifiedFlag(true);
    modal = Answers{{{9126, 2}}, QString()};
    press(3, cmd::ID_WIZEXIT);
    EXPECT_TRUE(frame->isVisible());
    modal = Answers{{{9126, 7}}, QString()};
    press(3, cmd::ID_WIZEXIT);
    EXPECT_FALSE(frame->isVisible());
}

// The exit prompt names the design in words, in a window titled with the
// program's name, and asks with the question icon.
TEST_F(WizardWalk, ExitPromptNamesTheDesign) {
    ASSERT_TRUE(fixture.HasMessages());
    ASSERT_TRUE(frame->OpenTemplate(fixture.Path("qvdata/drv/userdrv/Brief.lqd")));
    document.SetModifiedFlag(true);
    QString title, name, text;
    int icon = 0;
    bool nameShown = false;
    modal = [&](QDialog& d) {
        d.show();
        QApplication::processEvents();
        title = d.windowTitle();
        icon = d.property("qvIconType").toInt();
        if (auto* label = d.findChild<QLabel*>(QStringLiteral("control214"))) {
            name = label->text();
            nameShown = label->isVisible();
        }
        if (auto* label = d.findChild<QLabel*>(QStringLiteral("control204"))) text = label->text();
        d.grab().save(QStringLiteral(QV_SCREENSHOT_DIR "/exit-prompt.png"));
        return 2;
    };
    press(3, cmd::ID_WIZEXIT);
    EXPECT_EQ(dialogs, QStringList({"qvnotices-222-9126"}));
    EXPECT_TRUE(frame->isVisible()) << "Cancel keeps the program open";
    EXPECT_EQ(name, "Brief");
    EXPECT_TRUE(nameShown);
    EXPECT_FALSE(name.contains("qvcomposer") || name.contains('/')) << name.toStdString();
    EXPECT_TRUE(text.startsWith("You have made changes")) << text.toStdString();
    EXPECT_EQ(title, "lumetrion");
    EXPECT_EQ(icon, 3) << "a question";
}

// A template chosen in the catalogue is called by its caption there, not by its file.
TEST_F(WizardWalk, ExitPromptNamesATemplateByItsCaption) {
    ASSERT_TRUE(fixture.HasMessages());
    clickCell(0);
    next();
    clickCell(1);
    next();
    ASSERT_EQ(frame->GetStep(), 3);
    document.SetModifiedFlag(true);
    QString name;
    modal = [&](QDialog& d) {
        if (auto* label = d.findChild<QLabel*>(QStringLiteral("control214"))) name = label->text();
        return 2;
    };
    press(3, cmd::ID_WIZEXIT);
    EXPECT_EQ(name, "Party");
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(WizardWalk, WalkedWithTheKeyboardAlone) {
    catalogue()->setFocus();
    QTest::keyClick(catalogue(), Qt::Key_Home);
    QTest::keyClick(frame.get(), Qt::Key_Right, Qt::AltModifier);  // continue
    expectStep(2, "choose subject");
    catalogue()->setFocus();
    QTest::keyClick(catalogue(), Qt::Key_Right);
    QTest::keyClick(catalogue(), Qt::Key_Return);
    expectStep(3, "add text");
    EXPECT_EQ(firstText(), "Party");
    // Tab reaches the bar's buttons; Space presses the focused one.
    QToolButton* next = frame->GetStepBar(3)->GetButton(cmd::ID_WIZNEXT);
    for (int i = 0; i < 40 && QApplication::focusWidget() != next; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), next);
    QTest::keyClick(next, Qt::Key_Space);
    expectStep(4, "add images");
    QTest::keyClick(frame.get(), Qt::Key_Left, Qt::AltModifier);  // back
    expectStep(3, "add text");
    // The step tabs take arrow keys: the tab to the right is a jump.
    QTabBar* tabs = frame->GetHeaderBar()->GetTabs();
    tabs->setFocus();
    QTest::keyClick(tabs, Qt::Key_Right);
    expectStep(4, "add images");
}

TEST_F(WizardWalk, EveryControlHasAnAccessibleName) {
    for (int step : {1, 3}) {
        if (step == 3) {
            clickCell(0);
            next();
            next();
        }
        int checked = 0;
        for (QWidget* w : frame->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(frame.get()) || w->focusPolicy() == Qt::NoFocus) continue;
            if (qobject_cast<QScrollBar*>(w)) continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            ASSERT_NE(a, nullptr);
            EXPECT_FALSE(a->text(QAccessible::Name).isEmpty())
                << w->metaObject()->className() << " " << w->objectName().toStdString();
            ++checked;
        }
        EXPECT_GE(checked, step == 1 ? 5 : 11);
    }
    // In step 3 the hidden catalogue's cells are not reported as showing.
    QAccessibleInterface* hidden = QAccessible::queryAccessibleInterface(catalogue());
    ASSERT_NE(hidden, nullptr);
    ASSERT_GT(hidden->childCount(), 0);
    EXPECT_TRUE(hidden->child(0)->state().invisible);
    // The catalogue's cells are items of an accessible list; pressing one selects it.
    frame->OnTabJump(1);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(catalogue());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 7);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), "Einladungen");
    EXPECT_EQ(list->indexOfChild(list->child(3)), 3);
    QAccessibleActionInterface* action = list->child(2)->actionInterface();
    ASSERT_NE(action, nullptr);
    action->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(catalogue()->GetSelectedIndex(), 2);
    EXPECT_TRUE(list->child(2)->state().selected);
    EXPECT_FALSE(list->child(2)->state().invisible);
}

TEST_F(WizardWalk, NeverSmallerThan800By600) {
    EXPECT_EQ(frame->minimumSize(), QSize(800, 600));
    frame->resize(640, 480);
    EXPECT_EQ(frame->size(), QSize(800, 600));
    EXPECT_TRUE(frame->menuWidget() == nullptr);
}

TEST_F(WizardWalk, AnswersTheSuitesIdentityQuery) {
    EXPECT_EQ(frame->property("qvWindowUserData").toInt(), 41201);
    // Asked from another thread, as another program would, while this one serves.
    std::atomic<quint32> answer{0}, other{1};
    std::thread asker([&] {
        answer = CWindowIdentity::Ask(0x130E);
        other = CWindowIdentity::Ask(0x1234);
    });
    QElapsedTimer timer;
    timer.start();
    while ((answer == 0 || other == 1) && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    asker.join();
    EXPECT_EQ(answer, 241u);
    EXPECT_EQ(other, 0u);
}

// Asks from another thread, as another program would, while this one serves.
quint32 AskServed(quint32 query) {
    std::atomic<bool> done{false};
    std::atomic<quint32> answer{0};
    std::thread asker([&] {
        answer = CWindowIdentity::Ask(query, 2000);
        done = true;
    });
    while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    asker.join();
    return answer;
}

// A socket file left behind by a program that ended without closing it is
// taken over, for this user only; the socket goes with the program.
TEST(WindowIdentity, TakesOverALeftSocketAndRemovesItsOwn) {
    const QByteArray registry = qgetenv("QV_MACHINE_REGISTRY");
    qputenv("QV_MACHINE_REGISTRY", QByteArray("identity-test-") + QByteArray::number(getpid()));
    const QString path = QDir::tempPath() + QLatin1Char('/') + CWindowIdentity::SocketName();
    {
        QFile left(path);  // not a socket at all: nothing answers there
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    }
    QWidget first;
    {
        CWindowIdentity running(first);
        EXPECT_TRUE(running.IsListening());
        EXPECT_EQ(QFileInfo(path).permissions() &
                      (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
                  QFile::Permissions());
        EXPECT_EQ(AskServed(CWindowIdentity::kQuery), CWindowIdentity::kAnswer);
        EXPECT_EQ(AskServed(0x1234), 0u);
    }
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(CWindowIdentity::Ask(CWindowIdentity::kQuery, 300), 0u);
    if (registry.isNull())
        qunsetenv("QV_MACHINE_REGISTRY");
    else
        qputenv("QV_MACHINE_REGISTRY", registry);
}

TEST_F(WizardWalk, DoubleClickContinuesAndOpenTemplateGoesToStepThree) {
    QTest::mouseDClick(catalogue()->viewport(), Qt::LeftButton, {},
                       catalogue()->GetCellRect(0).center());
    expectStep(2, "choose subject");
    // The command line's way in: a template straight into step 3.
    EXPECT_TRUE(frame->OpenTemplate(fixture.Path("qvdata/drv/inv_party.lqd")));
    expectStep(3, "add text");
    EXPECT_EQ(firstText(), "Party");
    EXPECT_FALSE(frame->OpenTemplate(fixture.Path("qvdata/drv/none.lqd")));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("The template")) << messages[0].toStdString();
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
