// The product dialog on label templates written into a throw-away installation,
// driven with mouse and keys: sort order, group switch, Select / Cancel /
// double-click results, the file name returned, hostile product codes, help.
#include <QDesktopServices>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include "ProductFixture.h"
#include "platform/Components.h"

namespace {

QListWidget* products(QDialog& d) {
    return d.findChild<QListWidget*>(QStringLiteral("control209"));
}
QListWidget* groups(QDialog& d) {
    return d.findChild<QListWidget*>(QStringLiteral("control210"));
}
QStringList lines(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out.append(list->item(i)->text());
    return out;
}
QString description(QDialog& d) {
    return d.findChild<QWidget*>(QStringLiteral("control211"))->accessibleDescription();
}
QString highlighted(QDialog& d) {
    QListWidgetItem* item = products(d)->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}
void clickLine(QListWidget* list, const QString& text, bool twice = false) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    const QPoint at = list->visualItemRect(found.first()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (twice) QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

const QString kLabels = QStringLiteral("Etiketten und Karten");

}  // namespace

class ProductDialogTest : public ProductTest {
protected:
    void SetUp() override {
        ProductTest::SetUp();
        writeLabel(QStringLiteral("b200.lqd"), QStringLiteral("b200"),
                   QStringLiteral("Ordner schmal"), kLabels);
        writeLabel(QStringLiteral("A100.lqd"), QStringLiteral("A100"),
                   QStringLiteral("Adressetiketten"), kLabels);
        writeLabel(QStringLiteral("a150.lqd"), QStringLiteral("a150"),
                   QStringLiteral("Fotopapier matt"), QStringLiteral("Fotopapiere"));
        writeLabel(QStringLiteral("1234H.lqd"), QStringLiteral("1234H"),
                   QStringLiteral("Visitenkarten hochweiß"), QStringLiteral("Visitenkarten"));
        writeLabel(QStringLiteral("C300.lqd"), QStringLiteral("C300"),
                   QStringLiteral("Visitenkarten klein"), QStringLiteral("visitenkarten"));
    }
};

TEST_F(ProductDialogTest, AllProductsSortedWithoutCaseAndTheFirstLineIsSelected) {
    onDialog([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Select Parvin Product"));
        EXPECT_EQ(lines(products(d)),
                  (QStringList{"1234H; Visitenkarten hochweiß", "A100; Adressetiketten",
                               "a150; Fotopapier matt", "b200; Ordner schmal",
                               "C300; Visitenkarten klein"}));
        EXPECT_EQ(groups(d)->count(), 7);
        EXPECT_EQ(groups(d)->currentItem()->text(), QStringLiteral("All products"));
        EXPECT_EQ(highlighted(d), QStringLiteral("1234H; Visitenkarten hochweiß"));
        EXPECT_EQ(description(d), QStringLiteral("Visitenkarten hochweiß"));
        EXPECT_EQ(d.findChild<QWidget*>(QStringLiteral("control212"))->accessibleDescription(),
                  QStringLiteral("preview of the label sheet"));
        d.grab().save(screenshotDir() + QStringLiteral("/qvproductpick-208.png"));
        return press(d, 1);
    });
    const Shown s = show();
    EXPECT_EQ(s.result, IWXB::kSelected);
    EXPECT_EQ(s.fileName, QStringLiteral("1234H.lqd"));
}

TEST_F(ProductDialogTest, GroupSwitchNarrowsTheListAndAnEmptyGroupDisablesSelect) {
    onDialog([](QDialog& d) {
        clickLine(groups(d), kLabels);
        EXPECT_EQ(lines(products(d)),
                  (QStringList{"A100; Adressetiketten", "b200; Ordner schmal"}));
        EXPECT_EQ(highlighted(d), QStringLiteral("A100; Adressetiketten"));
        auto* select = d.findChild<QPushButton*>(QStringLiteral("control1"));
        EXPECT_TRUE(select->isEnabled());
        clickLine(groups(d), QStringLiteral("Textildruck"));
        EXPECT_EQ(products(d)->count(), 0);
        EXPECT_FALSE(select->isEnabled());
        EXPECT_EQ(description(d), QString());
        QTest::keyClick(&d, Qt::Key_Return);  // nothing happens without a product
        EXPECT_TRUE(d.isVisible());
        return press(d, 2);
    });
    const Shown s = show();
    EXPECT_EQ(s.result, IWXB::kCancelled);
    EXPECT_EQ(s.fileName, QString());
}

TEST_F(ProductDialogTest, PreselectedGroupListsOnlyItsExactTemplates) {
    wxb->PreSelectProductGroup(QStringLiteral("Visitenkarten"));
    for (int round = 0; round < 2; ++round) {  // the group holds for later dialogs
        onDialog([](QDialog& d) {
            EXPECT_EQ(lines(groups(d)), QStringList{QStringLiteral("Visitenkarten")});
            EXPECT_EQ(lines(products(d)),
                      QStringList{QStringLiteral("1234H; Visitenkarten hochweiß")});
            return press(d, 1);
        });
        const Shown s = show();
        EXPECT_EQ(s.result, IWXB::kSelected);
        EXPECT_EQ(s.fileName, QStringLiteral("1234H.lqd"));
    }
}

TEST_F(ProductDialogTest, DoubleClickSelectsThatLine) {
    onDialog([](QDialog& d) {
        clickLine(products(d), QStringLiteral("b200; Ordner schmal"), true);
        return d.result();
    });
    const Shown s = show();
    EXPECT_EQ(s.result, IWXB::kSelected);
    EXPECT_EQ(s.fileName, QStringLiteral("b200.lqd"));
}

TEST_F(ProductDialogTest, KeysMoveTheHighlightAndEnterSelects) {
    onDialog([](QDialog& d) {
        products(d)->setFocus();
        QTest::keyClick(products(d), Qt::Key_Down);
        QTest::keyClick(products(d), Qt::Key_Down);
        EXPECT_EQ(description(d), QStringLiteral("Fotopapier matt"));
        QTest::keyClick(products(d), Qt::Key_Return);
        return d.result();
    });
    const Shown s = show();
    EXPECT_EQ(s.result, IWXB::kSelected);
    EXPECT_EQ(s.fileName, QStringLiteral("a150.lqd"));
}

TEST_F(ProductDialogTest, CancelAndEscapeReturnTwoWithTheHighlightedName) {
    for (bool escape : {false, true}) {
        onDialog([&](QDialog& d) {
            clickLine(products(d), QStringLiteral("C300; Visitenkarten klein"));
            if (escape) {
                QTest::keyClick(&d, Qt::Key_Escape);
                return d.result();
            }
            return press(d, 2);
        });
        const Shown s = show();
        EXPECT_EQ(s.result, IWXB::kCancelled);
        EXPECT_EQ(s.fileName, QStringLiteral("C300.lqd"));
    }
}

TEST_F(ProductTest, HostileCodeIsListedButNeverBecomesAFileName) {
    writeLabel(QStringLiteral("evil.lqd"), QStringLiteral("../../x"), QStringLiteral("Böse"),
               QStringLiteral("Fotopapiere"));
    writeLabel(QStringLiteral("tab.lqd"), QStringLiteral("a\tb/c"), QStringLiteral("Steuerzeichen"),
               QStringLiteral("Fotopapiere"));
    onDialog([](QDialog& d) {
        EXPECT_EQ(lines(products(d)), (QStringList{"../../x; Böse", "a\tb/c; Steuerzeichen"}));
        return press(d, 1);
    });
    Shown s = show();
    EXPECT_EQ(s.result, IWXB::kSelected);
    EXPECT_EQ(s.fileName, QStringLiteral("evil.lqd"));
    onDialog([](QDialog& d) {
        QTest::keyClick(products(d), Qt::Key_Down);
        return press(d, 1);
    });
    s = show();
    EXPECT_EQ(s.fileName, QStringLiteral("tab.lqd"));
}

TEST_F(ProductTest, SameCodeTwiceReturnsTheHighlightedTemplate) {
    writeLabel(QStringLiteral("5555.lqd"), QStringLiteral("5555"), QStringLiteral("Erste"),
               kLabels);
    writeLabel(QStringLiteral("5555b.lqd"), QStringLiteral("5555"), QStringLiteral("Zweite"),
               kLabels);
    onDialog([](QDialog& d) {
        clickLine(products(d), QStringLiteral("5555; Zweite"));
        EXPECT_EQ(description(d), QStringLiteral("Zweite"));
        return press(d, 1);
    });
    EXPECT_EQ(show().fileName, QStringLiteral("5555b.lqd"));
}

TEST_F(ProductTest, EmptyFolderReturnsAnEmptyName) {
    onDialog([](QDialog& d) {
        EXPECT_EQ(products(d)->count(), 0);
        EXPECT_FALSE(d.findChild<QPushButton*>(QStringLiteral("control1"))->isEnabled());
        return press(d, 2);
    });
    const Shown s = show();
    EXPECT_EQ(s.result, IWXB::kCancelled);
    EXPECT_EQ(s.fileName, QString());
}

TEST_F(ProductTest, UnreadableTemplateIsLeftOutAndOthersStillWork) {
    writeLabel(QStringLiteral("ok.lqd"), QStringLiteral("7000"), QStringLiteral("Gut"), kLabels);
    QFile broken(labelFolder() + QStringLiteral("/broken.LQD"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a template at all");
    broken.close();
    onDialog([](QDialog& d) {
        // An entry without code and description ("; ") could not be chosen sensibly.
        EXPECT_EQ(lines(products(d)), QStringList{QStringLiteral("7000; Gut")});
        clickLine(products(d), QStringLiteral("7000; Gut"));
        return press(d, 1);
    });
    EXPECT_EQ(show().fileName, QStringLiteral("ok.lqd"));
}

namespace {

// Receives the addresses the desktop would open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

}  // namespace

TEST_F(ProductTest, HelpOpensTheShippedPageOrSaysWhyNot) {
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    const QString page = installation().path(QStringLiteral("bin/help/rurorodadoro/index.htm"));
    for (bool present : {true, false}) {
        if (present) {
            QDir().mkpath(QFileInfo(page).absolutePath());
            QFile f(page);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("<html><body>Hilfe</body></html>");
        } else {
            QFile::remove(page);
        }
        onDialog([](QDialog& d) {
            press(d, 214);
            EXPECT_TRUE(d.isVisible());
            return press(d, 2);
        });
        show();
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls.first(), QUrl::fromLocalFile(page));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(QStringLiteral("rurorodadoro/index.htm")));
}

TEST_F(ProductTest, WithoutTheTemplateHelperNothingIsListedAndTheDialogSaysWhy) {
    writeLabel(QStringLiteral("7000.lqd"), QStringLiteral("7000"), QStringLiteral("Gut"),
               QStringLiteral("Fotopapiere"));
    ASSERT_TRUE(installation().unregisterComponent(
        qv::testing::TempInstallation::built(QStringLiteral("qvlayoutaid.so"))));
    onDialog([](QDialog& d) {
        EXPECT_EQ(products(d)->count(), 0);
        EXPECT_EQ(description(d), QStringLiteral("The label templates cannot be read."));
        return press(d, 2);
    });
    const Shown s = show();
    EXPECT_EQ(s.result, IWXB::kCancelled);
    EXPECT_EQ(s.fileName, QString());
}

TEST_F(ProductTest, WithoutTheConfigurationStoreNoObjectIsMade) {
    wxb = {};
    ASSERT_TRUE(installation().unregisterComponent(
        qv::testing::TempInstallation::built(QStringLiteral("qvsettings.so"))));
    qv::ComPtr<IWXB> other;
    EXPECT_TRUE(qv::failed(qv::Components::create(QString::fromLatin1(IWXB::kProgId), other)));
    EXPECT_FALSE(other);
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.last(),
              QStringLiteral("fatal error\tlumetrion.exe : CreateInstance failed"));
}

#include "ProductDialogTest.moc"
