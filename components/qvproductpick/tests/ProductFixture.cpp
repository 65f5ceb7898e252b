/*
 * Gives each test a temporary installation, opens the product dialog in it and records what the
 * dialog and its messages do. SetUp registers the components, installs the message handler and
 * only then creates `wxb`, so the handler is in place for everything that object does. A test
 * stores a callback with onDialog and calls show(), and the handler's second lambda runs that
 * callback on the dialog and returns its number as the dialog's answer.
 */
#include "ProductFixture.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include "ProductIndex.h"
#include "TestPaths.h"
#include "model/DesignPage.h"
#include "model/SheetItemText.h"
#include "model/TemplateCodes.h"
#include "platform/Components.h"

void ProductTest::SetUp() {
    using qv::testing::TempInstallation;
    inst_ = std::make_unique<TempInstallation>();
    // A failed assertion ends SetUp and the test body is skipped, but TearDown still runs, which
    // is why `inst_` is set before anything can fail.
    for (const char* lib : {"qvsettings.so", "qvlayoutaid.so", "qvproductpick.so"})
        ASSERT_TRUE(inst_->registerComponent(TempInstallation::built(QString::fromLatin1(lib))));
    handler_ = std::make_unique<qv::ScopedMessageHandler>(
        [this](const qv::MessageRequest& r) -> int {
            messages.append(r.caption + QLatin1Char('\t') + r.text);
            // Answering with the default keeps a test from waiting for a user; the tab separates
            // caption from text in `messages`.
            return r.defaultAnswer();
        },
        [this](QDialog& dialog) -> int {
            ++dialogsShown;
            if (!onDialog_) {
                ADD_FAILURE() << "unexpected dialog " << dialog.objectName().toStdString();
                return 2;
            }
            dialog.show();
            // The callback may click or take pictures, so it runs only after the window is really
            // on screen.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            const int r = onDialog_(dialog);
            dialog.hide();
            return r;
        });
    ASSERT_EQ(qv::Components::create(QString::fromLatin1(IWXB::kProgId), wxb), qv::S_OK)
        << qv::Components::lastLoaderError().toStdString();
}

void ProductTest::TearDown() {
    // The dialog's index of this throw-away folder in the user's cache goes with it.
    QFile::remove(qvproductpick::ProductIndex::defaultFile(labelFolder()));
    // The order matters: labelFolder() above still needs `inst_`, and `wxb` is released while its
    // handler and installation exist.
    wxb = {};
    handler_.reset();
    inst_.reset();
}

QString ProductTest::labelFolder() const {
    return inst_->path(QStringLiteral("qvdata/drv/labels"));
}

void ProductTest::writeLabel(const QString& fileName, const QString& code,
                             const QString& description, const QString& group,
                             const QString& sizeText, const QString& text1, const QString& text2) {
    qv::CDesignPage page;
    page.AddText(QStringLiteral("Etikett"), QStringLiteral("Arial"), 0, 5, 10, 10, 0, 0, 0);
    auto item = qv::CLayoutItem::Create(qv::CLayoutItem::kSheetItemText);
    ASSERT_TRUE(item);
    auto& sheet = dynamic_cast<qv::CSheetItemText&>(*item);
    ASSERT_TRUE(sheet.m_para.setProductCode(code));
    ASSERT_TRUE(sheet.m_para.setProductDescription(description));
    ASSERT_TRUE(sheet.m_para.setProductSizeText(sizeText));
    sheet.m_strText1 = text1;
    sheet.m_strText2 = text2;
    sheet.m_strText3 = group;
    page.AddItem(std::move(item));
    ASSERT_EQ(page.Save(labelFolder() + QLatin1Char('/') + fileName), qv::TemplateCode::kOk);
}

ProductTest::Shown ProductTest::show() {
    Shown s;
    // A marker value, so a test can tell a file name the dialog wrote from one it left alone.
    s.fileName = QStringLiteral("untouched");
    EXPECT_EQ(wxb->ShowWXBDialog(&s.result, &s.fileName), qv::S_OK);
    return s;
}

// The click is handled before mouseClick returns, so result() already reflects what the button did
// and a callback can return it directly.
int ProductTest::press(QDialog& dialog, int id) {
    auto* button = dialog.findChild<QPushButton*>(QStringLiteral("control%1").arg(id));
    if (!button) {
        ADD_FAILURE() << "no button " << id;
        return -1000;
    }
    QTest::mouseClick(button, Qt::LeftButton);
    return dialog.result();
}

QString ProductTest::screenshotDir() {
    QDir dir((qv::testing::binDir() + QStringLiteral("/../screenshots")));
    dir.mkpath(QStringLiteral("."));
    return dir.absolutePath();
}
