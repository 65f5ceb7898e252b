// The whole wizard walked with the keyboard alone, as a user without a mouse
// walks it: a category, a template, one of its texts changed, a new text, a
// photo, the design saved and printed on the printing system's PDF queue
// (label "printer": needs the CUPS service of scripts/services/cups.sh).
// Not one mouse button is pressed. The targets in German and in English
// (QV_LANGUAGE) also find no untranslated text on any step reached.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QToolButton>

#include "AppPaths.h"
#include "CalibrationFile.h"
#include "CatalogueFixture.h"
#include "ComposerDocument.h"
#include "TranslatedTextCheck.h"
#include "catalogue/QvcomposerView.h"
#include "commands/CommandIds.h"
#include "editing/PageEditing.h"
#include "editing/TextEntryDialog.h"
#include "frame/MainFrame.h"
#include "frame/StepBar.h"
#include "model/DesignImage.h"
#include "model/DesignPage.h"
#include "model/DesignText.h"
#include "platform/Language.h"
#include "platformui/MessageLayer.h"
#include "testing/PdfQueueJobs.h"
#include "testing/PdfQueueOutput.h"
#include "testing/TempInstallation.h"
#include "view/DesignView.h"

namespace {

using qv::CDesignObject;

// Counts the mouse buttons pressed anywhere in the program.
class MouseWatch : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick ||
            e->type() == QEvent::MouseButtonRelease)
            ++presses;
        return false;
    }
};

// The photo's ink: a purple no other printer test uses.
bool IsPurple(QRgb p) {
    return qRed(p) > 120 && qBlue(p) > 120 && qGreen(p) < 80;
}

// Waits for a new job whose page shows the photo's ink.
bool WaitForJob(const QSet<QString>& before) {
    return !qv::testing::WaitForPdfQueueJob(before, 30, IsPurple).isNull();
}

class KeyboardWalk : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The target's language ("C": the program's own texts), as the program installs it.
        qv::Language::install();
    }
    void SetUp() override {
        const QString asked = qEnvironmentVariable("QV_LANGUAGE");
        ASSERT_EQ(qv::Language::current(), asked == QStringLiteral("C") ? QString() : asked);
        if (!qv::Language::current().isEmpty()) {
            changed = walk::ChangedSources(qv::Language::current());
            ASSERT_FALSE(changed.isEmpty());
        }
        previousDest = qgetenv("LPDEST");
        qputenv("LPDEST", "PDF");
        for (const char* lib : {"qvsettings.so", "qvpress.so"})
            ASSERT_TRUE(fixture.Installation().registerComponent(
                qv::testing::TempInstallation::built(QString::fromLatin1(lib))))
                << lib;
        ASSERT_TRUE(qvpress::CalibrationFile::save(qvpress::CalibrationFile::path(fixture.Dir()),
                                                   {{"PDF", 1, 0, 0}, {"PDF", 2, 0, 0}}));
        handler = std::make_unique<qv::ScopedMessageHandler>(
            [this](const qv::MessageRequest& m) {
                messages << m.text;
                return m.defaultAnswer();
            },
            [this](QDialog& dialog) {
                dialogs << dialog.objectName();
                return modal ? modal(dialog) : int(QDialog::Rejected);
            });
        document = std::make_unique<CComposerDocument>();
        document->OnNewDocument();
        *CAppPaths::PrinterWarningFlag() = 0;
        frame = std::make_unique<CMainFrame>(*document);
        ASSERT_TRUE(frame->Create());
        frame->resize(1024, 768);
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        qApp->installEventFilter(&mouse);
    }
    void TearDown() override {
        qApp->removeEventFilter(&mouse);
        qputenv("LPDEST", previousDest);
    }

    QWidget* focus() const {
        return QApplication::focusWidget() ? QApplication::focusWidget() : frame.get();
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(focus(), Qt::Key(key), modifiers);
    }
    // Tab until `target` has the keyboard focus; the number of presses.
    int TabTo(QWidget* target) {
        for (int presses = 0; presses < 80; ++presses) {
            if (QApplication::focusWidget() == target) return presses;
            Key(Qt::Key_Tab);
        }
        ADD_FAILURE() << "Tab never reached " << target->objectName().toStdString();
        return -1;
    }
    // The step reached shows no text in the program's own words where the
    // language's catalogue has another.
    void ExpectTranslated() {
        if (changed.isEmpty()) return;
        QTest::qWait(50);
        const walk::Findings found = walk::Inspect(*frame, changed);
        EXPECT_TRUE(found.untranslated.isEmpty())
            << "step " << frame->GetStep() << ": " << found.untranslated.join(u'\n').toStdString();
    }
    QWidget* Button(int id) const { return frame->GetStepBar(frame->GetStep())->GetButton(id); }
    qv::CDesignPage& Page() const { return document->Page(); }

    CatalogueFixture fixture;
    QByteArray previousDest;
    std::unique_ptr<CComposerDocument> document;
    std::unique_ptr<CMainFrame> frame;
    std::unique_ptr<qv::ScopedMessageHandler> handler;
    MouseWatch mouse;
    QStringList messages, dialogs;
    std::function<int(QDialog&)> modal;
    QSet<QString> changed;  // empty under the program's own texts
};

TEST_F(KeyboardWalk, FromCategoryToPrintWithoutTheMouse) {
    // Step 1: the first category, continue.
    ExpectTranslated();
    TabTo(frame->GetCatalogueView());
    Key(Qt::Key_Home);
    Key(Qt::Key_Right, Qt::AltModifier);
    ASSERT_EQ(frame->GetStep(), 2);
    ExpectTranslated();
    // Step 2: the template to the right, Enter takes it.
    TabTo(frame->GetCatalogueView());
    Key(Qt::Key_Right);
    Key(Qt::Key_Return);
    ASSERT_EQ(frame->GetStep(), 3);
    ASSERT_EQ(Page().GetSize(), 1);
    ExpectTranslated();
    CDesignObject* templateText = Page().GetAt(0);

    // Step 3: the page is a few Tabs away; Tab into it selects the template's text.
    CDesignView* view = frame->GetDesignView();
    const int start = TabTo(view);
    EXPECT_LE(start, 10);
    qv::CPageEditing* editing = qv::EditingOf(*frame);
    ASSERT_NE(editing, nullptr);
    if (!editing->Editor().Selected()) Key(Qt::Key_Tab);
    ASSERT_EQ(editing->Editor().Selected(), templateText);
    // Enter opens its properties; the new words are typed.
    modal = [](QDialog& d) {
        auto* edit = d.findChild<QPlainTextEdit*>();
        if (!edit) return int(QDialog::Rejected);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QStringLiteral("Sommerfest"));
        d.accept();
        return d.result();
    };
    Key(Qt::Key_Return);
    EXPECT_EQ(static_cast<qv::CDesignText*>(templateText)->GetText(), QStringLiteral("Sommerfest"));
    // A new text from the text bar's first button: Tab leaves the page after its last object.
    TabTo(Button(cmd::ID_NEW_TEXT));
    modal = [](QDialog& d) {
        auto* entry = dynamic_cast<qv::CTextEntryDialog*>(&d);
        if (!entry) return int(QDialog::Rejected);
        QTest::keyClicks(entry->Edit(), QStringLiteral("Anna"));
        d.accept();
        return d.result();
    };
    Key(Qt::Key_Space);
    ASSERT_EQ(Page().GetSize(), 2);

    // Step 4: a photo through the open-image dialog.
    Key(Qt::Key_Right, Qt::AltModifier);
    ASSERT_EQ(frame->GetStep(), 4);
    ExpectTranslated();
    QImage photo(300, 200, QImage::Format_RGB32);
    photo.fill(qRgb(160, 30, 200));
    const QString photoPath = fixture.Path(QStringLiteral("temp/photo.png"));
    ASSERT_TRUE(photo.save(photoPath));
    modal = [&photoPath](QDialog& d) { return qv::MessageLayer::answerFileDialog(d, photoPath); };
    TabTo(Button(cmd::ID_LOAD_IMAGE));
    Key(Qt::Key_Space);
    ASSERT_EQ(Page().GetSize(), 3);
    EXPECT_EQ(Page().GetAt(2)->GetType(), CDesignObject::kImage);

    // Ctrl+S saves the design.
    const QString saved = fixture.Path(QStringLiteral("qvdata/drv/userdrv/Sommerfest.lqd"));
    modal = [&saved](QDialog& d) { return qv::MessageLayer::answerFileDialog(d, saved); };
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFileInfo::exists(saved));
    EXPECT_FALSE(document->IsModified());

    // Steps 5 and 6; Ctrl+P prints on the PDF queue.
    Key(Qt::Key_Right, Qt::AltModifier);
    ASSERT_EQ(frame->GetStep(), 5);
    ExpectTranslated();
    Key(Qt::Key_Right, Qt::AltModifier);
    ASSERT_EQ(frame->GetStep(), 6);
    ExpectTranslated();
    modal = {};
    const QSet<QString> before = qv::testing::PdfQueueJobFiles();
    Key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(WaitForJob(before))
        << "no job with the photo in " << qv::testing::PdfQueueOutputFolder().toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(mouse.presses, 0);
}

}  // namespace
