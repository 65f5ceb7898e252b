// The product dialog on label templates written into a throw-away installation,
// driven with mouse and keys: sort order, group switch, Select / Cancel /
// double-click results, the file name returned, hostile product codes, help.
#include <QDesktopServices>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include "ProductFixture.h"
#include "platform/Components.h"

namespace {

// The tests find widgets by object name, so renaming a control in the dialog makes these lookups
// return null.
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
// Gives a line only when the current item is also selected, so a comparison with it checks both
// states at once.
QString highlighted(QDialog& d) {
    QListWidgetItem* item = products(d)->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}
// Clicks the one line with exactly this text. A failed ASSERT leaves this helper but not the
// calling test, which goes on and reports its own failures.
void clickLine(QListWidget* list, const QString& text, bool twice = false) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    // The rectangle is in viewport coordinates, so a line scrolled out of view would be clicked
    // outside the visible area.
    list->scrollToItem(found.first());
    const QPoint at = list->visualItemRect(found.first()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    // The double click follows a plain click on the same spot, as a real mouse delivers it.
    if (twice) QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

const QString kLabels = QStringLiteral("Etiketten und Karten");

}  // namespace

class ProductDialogTest : public ProductTest {
protected:
    // Five products written out of order, with upper and lower case mixed in the codes. Two of the
    // groups differ only in the case of their first letter, which lets the tests tell exact group
    // matching from matching without case.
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

// Sorting by character code would give 1234H, A100, C300, a150, b200; the expected order puts a150
// and b200 before C300.
TEST_F(ProductDialogTest, AllProductsSortedWithoutCaseAndTheFirstLineIsSelected) {
    onDialog([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Select Parvin Product"));
        EXPECT_EQ(lines(products(d)),
                  (QStringList{"1234H; Visitenkarten hochweiß", "A100; Adressetiketten",
                               "a150; Fotopapier matt", "b200; Ordner schmal",
                               "C300; Visitenkarten klein"}));
        // Our six groups after "All products", then the other groups the
        // templates name (the makers of the label database), without case.
        EXPECT_EQ(lines(groups(d)),
                  (QStringList{"All products", "Visitenkarten", "Glückwunschkarten",
                               "Ordneretiketten und Schilder", "CD/DVD/Video Etiketten",
                               "Adressetiketten", "Universaletiketten", "Etiketten und Karten",
                               "Fotopapiere", "visitenkarten"}));
        // Without a preselected group the dialog opens on the full list, and its first line is
        // already highlighted, so Select works without a prior click.
        EXPECT_EQ(groups(d)->currentItem()->text(), QStringLiteral("All products"));
        EXPECT_EQ(highlighted(d), QStringLiteral("1234H; Visitenkarten hochweiß"));
        EXPECT_EQ(description(d), QStringLiteral("Visitenkarten hochweiß"));
        EXPECT_EQ(d.findChild<QWidget*>(QStringLiteral("control212"))->accessibleDescription(),
                  QStringLiteral("preview of the label sheet"));
        d.grab().save(screenshotDir() + QStringLiteral("/qvproductpick-208.png"));
        return press(d, 1);
    });
    // The callback given to onDialog is set up first and drives the dialog while show() has it
    // open; the result and the file name are checked after it has closed.
    const Shown s = show();
    EXPECT_EQ(s.result, IWXB::kSelected);
    EXPECT_EQ(s.fileName, QStringLiteral("1234H.lqd"));
}

// Covers a group with two products and then one that no template of the fixture names. The second
// has to clear highlight, description and file name together, or Select could return a product
// that is no longer listed.
TEST_F(ProductDialogTest, GroupSwitchNarrowsTheListAndAnEmptyGroupDisablesSelect) {
    onDialog([](QDialog& d) {
        clickLine(groups(d), kLabels);
        EXPECT_EQ(lines(products(d)),
                  (QStringList{"A100; Adressetiketten", "b200; Ordner schmal"}));
        EXPECT_EQ(highlighted(d), QStringLiteral("A100; Adressetiketten"));
        auto* select = d.findChild<QPushButton*>(QStringLiteral("control1"));
        EXPECT_TRUE(select->isEnabled());
        clickLine(groups(d), QStringLiteral("Universaletiketten"));
        EXPECT_EQ(products(d)->count(), 0);
        EXPECT_FALSE(select->isEnabled());
        EXPECT_EQ(description(d), QString());
        QTest::keyClick(&d, Qt::Key_Return);  // nothing happens without a product
        EXPECT_TRUE(d.isVisible());
        return press(d, 2);
    });
    // The name is empty here because nothing was highlighted at the end, not because of Cancel;
    // with a highlighted line Cancel still returns its name.
    const Shown s = show();
    EXPECT_EQ(s.result, IWXB::kCancelled);
    EXPECT_EQ(s.fileName, QString());
}

// C300 belongs to "visitenkarten" in lower case and must stay out, so the group is compared with
// case. The group list shrinks to the preselected one, which leaves no way to switch to the
// others.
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

TEST_F(ProductTest, SearchFiltersAtOnceByCodeMakerSizeAndWords) {
    // Three products as the label database's import writes them, and one of ours.
    writeLabel(QStringLiteral("Zweckform 3474.lqd"), QStringLiteral("3474"),
               QStringLiteral("Zweckform Address Labels"), QStringLiteral("Zweckform"),
               QString::fromUtf8("70 × 37 mm"), QStringLiteral("Zweckform 3474"),
               QStringLiteral("A4, 24 je Bogen; Adressetiketten, address labels"));
    writeLabel(QStringLiteral("Avery L7160.lqd"), QStringLiteral("L7160"),
               QStringLiteral("Avery Address Labels"), QStringLiteral("Avery"),
               QString::fromUtf8("63,5 × 38,1 mm"), QStringLiteral("Avery L7160"),
               QStringLiteral("A4, 21 je Bogen; Adressetiketten, address labels"));
    writeLabel(QStringLiteral("Herma 4471.lqd"), QStringLiteral("4471"),
               QStringLiteral("Herma CD Labels"), QStringLiteral("Herma"),
               QString::fromUtf8("Ø 116 mm"), QStringLiteral("Herma 4471"),
               QStringLiteral("A4, 2 je Bogen; CD/DVD-Etiketten, disc"));
    // The file name contains 3474 but the code is 5104. The search for "3474" must not find it,
    // which shows that file names are not searched.
    writeLabel(QStringLiteral("3474x.lqd"), QStringLiteral("5104"),
               QStringLiteral("Adressetiketten transparent"), QStringLiteral("Adressetiketten"),
               QString::fromUtf8("70 × 37 mm"), QStringLiteral("25 Bogen, 600 Etiketten"));
    struct Case {
        const char* typed;
        QStringList lines;
    };
    const QString zweckform = QStringLiteral("3474; Zweckform Address Labels");
    const QString avery = QStringLiteral("L7160; Avery Address Labels");
    const QString herma = QStringLiteral("4471; Herma CD Labels");
    const QString ours = QStringLiteral("5104; Adressetiketten transparent");
    // Every typed word has to match, so "3474 avery" finds nothing. Case and extra blanks do not
    // count, x stands for ×, and point and comma are equal in sizes. "address" misses the product
    // that has just the German spelling with one d, while "Adresse" finds the two makers' products
    // through their second text. The expected lines are in list order, by code.
    const Case cases[] = {
        {"3474", {zweckform}},
        {"zweckform 3474", {zweckform}},
        {"  ZWECKFORM   3474 ", {zweckform}},
        {"3474 avery", {}},
        {"70 x 37", {zweckform, ours}},
        {"70x37", {zweckform, ours}},
        {"70 × 37 mm", {zweckform, ours}},
        {"63.5 x 38,1", {avery}},
        {"address", {zweckform, avery}},
        {"Adresse", {zweckform, ours, avery}},
        {"adressetiketten", {zweckform, ours, avery}},
        {"herma", {herma}},
        {"dvd", {herma}},
        {"", {zweckform, herma, ours, avery}},
    };
    onDialog([&](QDialog& d) {
        auto* search = d.findChild<QLineEdit*>(QStringLiteral("productSearch"));
        // ASSERT macros return without a value and cannot be used in a callback that returns int,
        // so the failure is added by hand and 2 ends the dialog as Cancel does.
        if (!search) {
            ADD_FAILURE() << "no search field";
            return 2;
        }
        EXPECT_EQ(d.focusWidget(), search);  // typing goes there at once
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            search->clear();
            // The keys arrive one by one, so the list is filtered after each character; just the
            // final state is compared.
            QTest::keyClicks(search, QString::fromUtf8(c.typed));
            EXPECT_EQ(lines(products(d)), c.lines);
            // value(0) is an empty string for an empty list, which equals what highlighted() gives
            // when no line is current.
            EXPECT_EQ(highlighted(d), c.lines.value(0));
        }
        // A maker's group narrows the search too.
        search->clear();
        // Avery is not one of our groups; it is in the list because a template names it.
        clickLine(groups(d), QStringLiteral("Avery"));
        EXPECT_EQ(lines(products(d)), QStringList{avery});
        // Back to the full list, or the following search would run within Avery and find nothing.
        clickLine(groups(d), QStringLiteral("All products"));
        // Down in the search field moves the highlight; Enter selects it.
        search->setFocus();
        QTest::keyClicks(search, QStringLiteral("70 x 37"));
        // "70 x 37" leaves two lines with the first highlighted, so one step down reaches the
        // second, 5104.
        QTest::keyClick(search, Qt::Key_Down);
        EXPECT_EQ(highlighted(d), ours);
        EXPECT_EQ(d.focusWidget(), search);
        QTest::keyClick(search, Qt::Key_Return);
        // Enter has already closed the dialog, so its result is passed on and no further button is
        // pressed.
        return d.result();
    });
    const Shown s = show();
    EXPECT_EQ(s.result, IWXB::kSelected);
    // The name is that of the template file and not one made from the code 5104.
    EXPECT_EQ(s.fileName, QStringLiteral("3474x.lqd"));
}

// The two products differ in the last digit of the code, so typing 3474 has to drop 3475 and leave
// a single line. The picture shows the dialog with a filled search field.
TEST_F(ProductTest, SearchScreenshotWithTheHighlightedPreview) {
    writeLabel(QStringLiteral("Zweckform 3474.lqd"), QStringLiteral("3474"),
               QStringLiteral("Zweckform Address Labels"), QStringLiteral("Zweckform"),
               QString::fromUtf8("70 × 37 mm"), QStringLiteral("Zweckform 3474"));
    writeLabel(QStringLiteral("Zweckform 3475.lqd"), QStringLiteral("3475"),
               QStringLiteral("Zweckform Address Labels"), QStringLiteral("Zweckform"),
               QString::fromUtf8("70 × 36 mm"), QStringLiteral("Zweckform 3475"));
    onDialog([&](QDialog& d) {
        QTest::keyClicks(d.findChild<QLineEdit*>(QStringLiteral("productSearch")),
                         QStringLiteral("3474"));
        EXPECT_EQ(lines(products(d)), QStringList{"3474; Zweckform Address Labels"});
        EXPECT_EQ(description(d), QStringLiteral("Zweckform Address Labels"));
        d.grab().save(screenshotDir() + QStringLiteral("/qvproductpick-208-search.png"));
        return press(d, 2);
    });
    show();
}

// b200 is not the line highlighted at the start, so the file name proves that the double click
// both moved the highlight and selected.
TEST_F(ProductDialogTest, DoubleClickSelectsThatLine) {
    onDialog([](QDialog& d) {
        clickLine(products(d), QStringLiteral("b200; Ordner schmal"), true);
        return d.result();
    });
    const Shown s = show();
    EXPECT_EQ(s.result, IWXB::kSelected);
    EXPECT_EQ(s.fileName, QStringLiteral("b200.lqd"));
}

// From 1234H two steps down pass A100 and reach a150. The description is checked before Enter,
// which shows that keys update the display just as a click does.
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

// A cancelled dialog still hands out the highlighted file name, so a caller must look at the
// result before using the name. Escape and the Cancel button have to behave alike.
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

// The codes hold path separators and a tab and are listed exactly as they are. What comes back is
// the name of the template file that was found in the folder, so a code such as "../../x" does not
// reach the caller as a path.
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
        // A new dialog starts on the first line again, so one step down reaches the second
        // product.
        QTest::keyClick(products(d), Qt::Key_Down);
        return press(d, 1);
    });
    s = show();
    EXPECT_EQ(s.fileName, QStringLiteral("tab.lqd"));
}

// Both lines start with 5555, so a lookup by code alone could return the first template. The
// expected 5555b.lqd shows that the highlighted line leads to its own entry.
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

// With no templates there is no current product: the list is empty, Select stays disabled and the
// file name is empty.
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
    // Closed before the dialog opens, so that the buffered bytes are on disk when the templates
    // are read.
    broken.close();
    onDialog([](QDialog& d) {
        // An entry without code and description ("; ") could not be chosen sensibly.
        EXPECT_EQ(lines(products(d)), QStringList{QStringLiteral("7000; Gut")});
        // Choosing the remaining product shows that the line still leads to the right file after
        // the other was left out.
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
    // Called by its name through setUrlHandler, so it has to stay a slot with this name and a
    // single QUrl parameter.
    void open(const QUrl& url) { urls.append(url); }
};

}  // namespace

// Presses Help once with the page in place and once after removing it. The first press must open
// the address and the second must show a message naming the page, which is why exactly one of each
// is expected at the end.
TEST_F(ProductTest, HelpOpensTheShippedPageOrSaysWhyNot) {
    UrlCatcher catcher;
    // Catches file addresses in the test; otherwise the desktop would open a browser.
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
            // 214 is the Help button. Unlike Select and Cancel it leaves the dialog open, so the
            // dialog still has to be ended with 2.
            press(d, 214);
            EXPECT_TRUE(d.isVisible());
            return press(d, 2);
        });
        show();
    }
    // The catcher is a local object, so the handler is taken back before it goes out of scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls.first(), QUrl::fromLocalFile(page));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(QStringLiteral("rurorodadoro/index.htm")));
}

// A readable template is present, so the empty list can come only from the helper that is no
// longer registered. The reason takes the place of the product description.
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

// Creating the object starts the module, which needs the configuration store. With the store
// unregistered the start fails, createWXB returns E_FAIL, and the caller's pointer stays null.
TEST_F(ProductTest, WithoutTheConfigurationStoreNoObjectIsMade) {
    wxb = {};
    ASSERT_TRUE(installation().unregisterComponent(
        qv::testing::TempInstallation::built(QStringLiteral("qvsettings.so"))));
    qv::ComPtr<IWXB> other;
    EXPECT_TRUE(qv::failed(qv::Components::create(QString::fromLatin1(IWXB::kProgId), other)));
    EXPECT_FALSE(other);
    // last() must not be called on an empty list, so the test stops here if no message came.
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.last(),
              QStringLiteral("fatal error\tlumetrion.exe : CreateInstance failed"));
}

#include "ProductDialogTest.moc"
