// Address labels in step 6: choosing a list (file dialog, preview of its first
// records), the page showing one address after another, the merged print into
// a PDF file of as many pages as needed, and the design's texts as written
// once the step is left.
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "AddressLabels.h"
#include "AddressLabelsExtension.h"
#include "FrameFixture.h"
#include "OutputTestSupport.h"
#include "PrintBar.h"
#include "commands/CommandIds.h"
#include "editing/PageEditing.h"
#include "editing/TextEntryDialog.h"
#include "frame/MainFrame.h"
#include "frame/StepBar.h"
#include "model/DesignPage.h"
#include "model/DesignText.h"
#include "model/TemplateCodes.h"
#include "platformui/MessageLayer.h"
#include "testing/SheetBuilders.h"
#include "view/DesignView.h"

namespace {

using namespace addresslabels;

const QString kWritten = QString::fromUtf8("«Name»\r\n«Strasse»\r\n«PLZ» «Ort»");

class AddressLabelsFrameTest : public FrameFixture {
protected:
    void SetUp() override {
        WriteSheet(fixture.Path("qvdata/drv/labels/address.lqd"));
        WriteList(fixture.Path("addresses.csv"), 30);
        ASSERT_NO_FATAL_FAILURE(OpenFrame(fixture.Path("qvdata/drv/labels/address.lqd")));
    }

    // The list remembered for this test's template goes with it (tests run
    // side by side share the user's settings: each touches its own key only).
    void TearDown() override {
        QSettings(QStringLiteral("tirvan_ag"), QStringLiteral("lumetrion"))
            .remove(CAddressLabels::SettingsKey(fixture.Path("qvdata/drv/labels/address.lqd")));
    }

    // A 3 x 8 sheet of 70 x 37 mm labels, the address text in the first.
    static void WriteSheet(const QString& path) {
        qv::CDesignPage page;
        qv::testing::AddAddressSheet(page);
        page.AddText(kWritten, QStringLiteral("Arial"), 0, 5, 4, 6, 0, 0, 0);
        ASSERT_EQ(page.Save(path), qv::TemplateCode::kOk);
    }
    static void WriteList(const QString& path, int records) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Name;Strasse;PLZ;Ort\r\n");
        for (int i = 1; i <= records; ++i)
            f.write(QStringLiteral("Person %1;Weg %1;%2;%3\r\n")
                        .arg(i)
                        .arg(10000 + i)
                        .arg(i == 2 ? QString() : QStringLiteral("Ort %1").arg(i))
                        .toUtf8());
    }

    bool Enabled(int id) { return frame->GetStepBar(6)->GetButton(id)->isEnabled(); }
    QString Text() {
        for (int i = 0; i < document.Page().GetSize(); ++i)
            if (auto* t = dynamic_cast<qv::CDesignText*>(document.Page().GetAt(i)))
                return t->GetText();
        return {};
    }
    // The text the page view shows when it draws the page once: its cell
    // content answers for it while a list is in use.
    QString Shown() {
        for (int i = 0; i < document.Page().GetSize(); ++i)
            if (auto* t = dynamic_cast<qv::CDesignText*>(document.Page().GetAt(i))) {
                const qv::CellContent& content = frame->GetDesignView()->GetCellContent();
                if (!content) return t->GetText();
                const qv::CellObject cell = content(*t, 0);
                return cell.object ? static_cast<const qv::CDesignText*>(cell.object)->GetText()
                                   : QString();
            }
        return {};
    }
    // Answers the list's file dialog and accepts its preview.
    void AnswerWithList(const QString& list) {
        modal = [this, list](QDialog& d) {
            if (d.objectName() == QLatin1String(CAddressLabels::kOpenDialogName))
                return qv::MessageLayer::answerFileDialog(d, list);
            if (d.objectName() == QLatin1String("qvcomposer-addresslist")) {
                auto* table = d.findChild<QTableWidget*>(QStringLiteral("preview"));
                EXPECT_EQ(table->rowCount(), 10);
                EXPECT_EQ(table->columnCount(), 4);
                EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("Person 1"));
                EXPECT_TRUE(d.findChild<QLabel*>(QStringLiteral("summary"))
                                ->text()
                                .contains(QStringLiteral("30 addresses")));
                d.resize(640, 360);
                d.show();
                d.grab().save(ScreenshotDir() + QStringLiteral("/qvcomposer-addresslist.png"));
                return int(QDialog::Accepted);
            }
            if (d.objectName() == QLatin1String("qvcomposer-printpdf"))
                return qv::MessageLayer::answerFileDialog(d, pdf);
            return int(QDialog::Accepted);
        };
    }

    QString pdf = fixture.Path("labels.pdf");
};

TEST_F(AddressLabelsFrameTest, ChooseStepThroughPrintAndLeave) {
    GoTo(6);
    EXPECT_TRUE(Enabled(ID_ADDRESS_LIST));
    EXPECT_FALSE(Enabled(ID_NEXT_ADDRESS));
    AnswerWithList(fixture.Path("addresses.csv"));
    dialogs.clear();  // the missing printer, said when the page was first shown
    Press(ID_ADDRESS_LIST);
    EXPECT_EQ(dialogs, QStringList({"qvcomposer-openaddresses", "qvcomposer-addresslist"}));
    EXPECT_EQ(Shown(), QStringLiteral("Person 1\r\nWeg 1\r\n10001 Ort 1"));
    EXPECT_EQ(Text(), kWritten);  // only the drawing shows addresses: a save keeps the fields
    EXPECT_FALSE(Enabled(ID_PREVIOUS_ADDRESS));
    EXPECT_TRUE(
        frame->grab().save(ScreenshotDir() + QStringLiteral("/qvcomposer-step6-merge.png")));

    Press(ID_NEXT_ADDRESS);
    EXPECT_EQ(Shown(), QStringLiteral("Person 2\r\nWeg 2\r\n10002"));  // no «Ort»: no blank
    Press(ID_PREVIOUS_ADDRESS);
    EXPECT_EQ(Shown(), QStringLiteral("Person 1\r\nWeg 1\r\n10001 Ort 1"));

    // Without a printer, into a PDF file: 30 addresses from label 5, two pages.
    if (fixture.HasMessages()) {
        auto* bar = dynamic_cast<CPrintBar*>(
            frame->GetStepBar(6)->findChild<QWidget*>(QStringLiteral("printBarFields")));
        ASSERT_NE(bar, nullptr);
        bar->StartField()->setValue(5);
        answer = qv::IDYES;
        Press(cmd::ID_START_PRINTING);
        ASSERT_TRUE(QFile::exists(pdf)) << dialogs.join('|').toStdString();
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        ASSERT_TRUE(info.waitForFinished(30000));
        EXPECT_TRUE(
            QString::fromUtf8(info.readAllStandardOutput()).simplified().contains("Pages: 2"));
        EXPECT_EQ(Shown(), QStringLiteral("Person 1\r\nWeg 1\r\n10001 Ort 1"));  // shown again
        QProcess raster;
        raster.start(QStringLiteral("pdftoppm"),
                     {"-r", "40", "-png", "-f", "2", "-l", "2", "-singlefile", pdf,
                      ScreenshotDir() + QStringLiteral("/qvcomposer-merge-page2")});
        EXPECT_TRUE(raster.waitForFinished(60000));
    }

    // Leaving the step gives the texts back as written; coming back uses the
    // list remembered for the template.
    GoTo(5);
    EXPECT_EQ(Text(), kWritten);
    GoTo(6);
    EXPECT_EQ(Shown(), QStringLiteral("Person 1\r\nWeg 1\r\n10001 Ort 1"));
    Press(ID_NO_ADDRESS_LIST);
    EXPECT_EQ(Text(), kWritten);
    EXPECT_FALSE(Enabled(ID_NO_ADDRESS_LIST));
}

// The page view shows the sheet that holds the shown address, each label with
// its own record as printing fills it: from the start label on the first sheet.
TEST_F(AddressLabelsFrameTest, TheSheetOnViewShowsEachLabelItsOwnAddress) {
    GoTo(6);
    auto* bar = dynamic_cast<CPrintBar*>(
        frame->GetStepBar(6)->findChild<QWidget*>(QStringLiteral("printBarFields")));
    ASSERT_NE(bar, nullptr);
    bar->StartField()->setValue(5);
    AnswerWithList(fixture.Path("addresses.csv"));
    Press(ID_ADDRESS_LIST);
    const qv::CellContent content = frame->GetDesignView()->GetCellContent();
    ASSERT_TRUE(content);
    qv::CDesignText* text = nullptr;
    for (int i = 0; i < document.Page().GetSize() && !text; ++i)
        text = dynamic_cast<qv::CDesignText*>(document.Page().GetAt(i));
    ASSERT_NE(text, nullptr);
    const auto shown = [&](int label) {
        const qv::CellObject cell = content(*text, label);
        if (!cell.object) return QStringLiteral("(empty)");
        return static_cast<const qv::CDesignText*>(cell.object)->GetText().section('\r', 0, 0);
    };
    const struct {
        int label;
        const char* first;   // with the first address shown
        const char* second;  // with address 21 shown
    } cases[] = {{1, "(empty)", "Person 21"},   {4, "(empty)", "Person 24"},
                 {5, "Person 1", "Person 25"},  {6, "Person 2", "Person 26"},
                 {10, "Person 6", "Person 30"}, {11, "Person 7", "(empty)"},
                 {24, "Person 20", "(empty)"}};
    for (const auto& c : cases) EXPECT_EQ(shown(c.label), QString::fromUtf8(c.first)) << c.label;
    frame->GetDesignView()->setFocus();
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(frame->GetDesignView(), Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_EQ(Shown().section('\r', 0, 0), QStringLiteral("Person 21"));
    for (const auto& c : cases) EXPECT_EQ(shown(c.label), QString::fromUtf8(c.second)) << c.label;
    EXPECT_TRUE(
        frame->grab().save(ScreenshotDir() + QStringLiteral("/qvcomposer-step6-merge-sheet2.png")));
    // Putting the list away ends the filling of the labels.
    Press(ID_NO_ADDRESS_LIST);
    EXPECT_FALSE(frame->GetDesignView()->GetCellContent());
}

// "insert field" in the text step: without a list its menu offers to choose
// one; then it lists the list's fields, and the one chosen goes into the
// selected text, where the text dialog's own "insert field" adds more at the
// cursor.
TEST_F(AddressLabelsFrameTest, InsertFieldPutsFieldsOfTheListIntoTheText) {
    ASSERT_EQ(frame->GetStep(), 3);
    QToolButton* button = frame->GetStepBar(3)->GetButton(cmd::ID_INSERT_FIELD);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->accessibleName().compare(QStringLiteral("insert field"), Qt::CaseInsensitive),
              0);
    EXPECT_FALSE(button->toolTip().isEmpty());
    EXPECT_EQ(button->focusPolicy(), Qt::StrongFocus);
    qv::CPageEditing* editing = qv::EditingOf(*frame);
    ASSERT_NE(editing, nullptr);
    qv::CDesignText* text = nullptr;
    for (int i = 0; i < document.Page().GetSize() && !text; ++i)
        text = dynamic_cast<qv::CDesignText*>(document.Page().GetAt(i));
    ASSERT_NE(text, nullptr);
    editing->Editor().Select(text);
    EXPECT_TRUE(
        frame->grab().save(ScreenshotDir() + QStringLiteral("/qvcomposer-step3-insertfield.png")));

    // Each menu as its field names, "(off)" for an entry that cannot be
    // chosen and "(choose)" for the offer to choose a list.
    QList<QStringList> menus;
    editing->SetMenuRunner([&menus](QMenu& menu, QPoint) -> QAction* {
        QStringList entries;
        QAction* choose = nullptr;
        QAction* ort = nullptr;
        for (QAction* a : menu.actions()) {
            if (a->isSeparator()) continue;
            const QString field = a->data().toString();
            if (!a->isEnabled())
                entries << QStringLiteral("(off)");
            else if (field.isEmpty())
                entries << QStringLiteral("(choose)");
            else
                entries << field;
            if (a->isEnabled() && field.isEmpty()) choose = a;
            if (field == QStringLiteral("Ort")) ort = a;
        }
        menus << entries;
        return menus.size() == 1 ? choose : ort;
    });
    AnswerWithList(fixture.Path("addresses.csv"));
    const auto chooseList = modal;
    QStringList offered;
    modal = [&](QDialog& d) {
        if (d.objectName() != QLatin1String("qvcomposer-2631")) return chooseList(d);
        auto* entry = dynamic_cast<qv::CTextEntryDialog*>(&d);
        EXPECT_NE(entry, nullptr);
        if (!entry || !entry->FieldButton()) return int(QDialog::Rejected);
        for (QAction* a : entry->FieldButton()->menu()->actions()) {
            offered << a->text();
            if (a->text() == QStringLiteral("PLZ")) a->trigger();
        }
        EXPECT_FALSE(entry->FieldButton()->accessibleName().isEmpty());
        EXPECT_FALSE(entry->FieldButton()->toolTip().isEmpty());
        return int(QDialog::Accepted);
    };
    QTest::keyClick(frame.get(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0], QStringList({"(off)", "(choose)"}));
    EXPECT_EQ(menus[1], QStringList({"Name", "Strasse", "PLZ", "Ort", "(choose)"}));
    EXPECT_EQ(offered, QStringList({"Name", "Strasse", "PLZ", "Ort"}));
    EXPECT_EQ(text->GetText(), kWritten + QString::fromUtf8("«Ort»«PLZ»"));
    // The list chosen is the template's: the print step takes it up.
    GoTo(6);
    EXPECT_TRUE(Enabled(ID_NO_ADDRESS_LIST));
}

TEST_F(AddressLabelsFrameTest, AListThatCannotBeUsedIsSaidAndChangesNothing) {
    GoTo(6);
    QFile empty(fixture.Path("empty.csv"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.write("Name;Ort\r\n");
    empty.close();
    AnswerWithList(empty.fileName());
    Press(ID_ADDRESS_LIST);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(QStringLiteral("no address")))
        << messages.first().toStdString();
    EXPECT_EQ(Text(), kWritten);
    EXPECT_FALSE(Enabled(ID_NO_ADDRESS_LIST));
}

}  // namespace

// While a list is in use it decides how many labels print: the bar's count
// field and its caption are disabled and say why; they come back with the
// list put away, as "Arrange" leaves them.
TEST_F(AddressLabelsFrameTest, TheLabelCountWaitsWhileAListIsInUse) {
    GoTo(6);
    auto* bar = dynamic_cast<CPrintBar*>(
        frame->GetStepBar(6)->findChild<QWidget*>(QStringLiteral("printBarFields")));
    ASSERT_NE(bar, nullptr);
    auto* caption = bar->findChild<QLabel*>(QStringLiteral("control1040"));
    ASSERT_NE(caption, nullptr);
    const auto expectCount = [&](bool enabled, const char* when) {
        EXPECT_EQ(bar->CountField()->isEnabled(), enabled) << when;
        EXPECT_EQ(caption->isEnabled(), enabled) << when;
        EXPECT_EQ(bar->CountField()->toolTip().isEmpty(), enabled) << when;
        EXPECT_TRUE(bar->StartField()->isEnabled()) << when;  // the list starts there
    };
    expectCount(true, "no list yet");

    AnswerWithList(fixture.Path("addresses.csv"));
    Press(ID_ADDRESS_LIST);
    expectCount(false, "list chosen");
    EXPECT_TRUE(bar->CountField()->toolTip().contains(QStringLiteral("address list")));
    // Typing into the disabled field does nothing.
    const int count = bar->CountField()->value();
    QTest::keyClicks(bar->CountField(), QStringLiteral("3"));
    QTest::keyClick(bar->CountField(), Qt::Key_Return);
    EXPECT_EQ(bar->CountField()->value(), count);
    EXPECT_TRUE(
        bar->grab().save(ScreenshotDir() + QStringLiteral("/qvcomposer-printbar-list.png")));

    GoTo(5);
    GoTo(6);  // the remembered list is taken up again
    expectCount(false, "list remembered");

    Press(ID_NO_ADDRESS_LIST);
    expectCount(true, "list put away");

    // "Arrange" off keeps both fields off, list or not.
    QTest::mouseClick(bar->ArrangeBox(), Qt::LeftButton);
    EXPECT_FALSE(bar->CountField()->isEnabled());
    Press(ID_ADDRESS_LIST);
    Press(ID_NO_ADDRESS_LIST);
    EXPECT_FALSE(bar->CountField()->isEnabled());
    QTest::mouseClick(bar->ArrangeBox(), Qt::LeftButton);
    EXPECT_TRUE(bar->CountField()->isEnabled());
}
