// The browser's rules without a window: address list, favourites, tip menus,
// deletion choices.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include "AddressList.h"
#include "DeleteDialog.h"
#include "Favorites.h"
#include "TipMenus.h"

namespace qvbrowser {
namespace {

// Creates missing parent folders, so callers can write "Reisen/flug.url" directly. The file is
// closed when f goes out of scope, so its bytes can be read once this returns.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // ASSERT_TRUE needs a function returning void and leaves only this helper; the calling test
    // goes on after a failure.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Puts a [DEFAULT] section with a BASEURL line first. A reader that merely searched for "URL="
// would find the x there instead of the address.
void writeShortcut(const QString& path, const char* url) {
    writeFile(path,
              QByteArray("[DEFAULT]\r\nBASEURL=x\r\n[InternetShortcut]\r\nURL=") + url + "\r\n");
}

TEST(AddressList, RemembersTypedAddressesOnceIgnoringCaseAndSavesThem) {
    QTemporaryDir dir;
    const QString path = dir.filePath("qvbrowserurl.dat");
    AddressList list(path);
    list.load();  // no file: empty
    EXPECT_TRUE(list.entries().isEmpty());
    EXPECT_TRUE(list.remember("www.lumetrion.example"));
    EXPECT_TRUE(list.remember("qrc:/qvabc/index.htm"));
    EXPECT_FALSE(list.remember("WWW.Lumetrion.Example"));  // differs only in case
    EXPECT_FALSE(list.remember("   "));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // No save() was called: remember() itself writes the file, one address per line in the order
    // typed, with the first spelling kept.
    EXPECT_EQ(file.readAll(), "www.lumetrion.example\nqrc:/qvabc/index.htm\n");
    file.close();

    AddressList again(path);
    again.load();
    EXPECT_EQ(again.entries(), list.entries());
    // Capped: the oldest addresses go.
    for (int i = 0; i < AddressList::kMaxEntries + 5; ++i)
        again.remember(QStringLiteral("http://seite%1.example/").arg(i));
    // The loop ends at i = kMaxEntries + 4, which is 104 below, so the cap is 100. Two loaded and
    // 105 new addresses make 107; the seven oldest go, namely the two loaded ones and seite0 to
    // seite4.
    EXPECT_EQ(again.entries().size(), AddressList::kMaxEntries);
    EXPECT_EQ(again.entries().last(), "http://seite104.example/");
    EXPECT_FALSE(again.contains("www.lumetrion.example"));
    // No stray temporary files beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"qvbrowserurl.dat"});
    // A list that cannot be written stays in memory, nothing breaks.
    AddressList nowhere(dir.filePath("missing/folder/list.dat"));
    // True means that the address was new, not that it reached the disk; only save() tells of the
    // failed write.
    EXPECT_TRUE(nowhere.remember("www.a.example"));
    EXPECT_FALSE(nowhere.save());
}

TEST(AddressList, WebAddressesStayWebAddressesEvenBesideAFileOfThatName) {
    QTemporaryDir dir;
    writeFile(dir.filePath("www.lumetrion.example"), "a file named like an address");
    writeFile(dir.filePath("seite.htm"), "<html></html>");
    const struct {
        const char* text;
        QString url;
    } cases[] = {
        {"www.lumetrion.example", "http://www.lumetrion.example"},
        {"https://www.lumetrion.example/x?a=1", "https://www.lumetrion.example/x?a=1"},
        {"qrc:/qvabc/index.htm", "qrc:/qvabc/index.htm"},
        {"seite.htm", QUrl::fromLocalFile(dir.filePath("seite.htm")).toString()},
        {"lumetrion.example", "http://lumetrion.example"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AddressList::toUrl(c.text, dir.path()).toString(), c.url) << c.text;
}

TEST(Favorites, FoldersAndEntriesSortedWithoutCaseNumberedFrom3584) {
    QTemporaryDir dir;
    writeShortcut(dir.filePath("zeitung.url"), "https://zeitung.example/");
    writeShortcut(dir.filePath("Apfel.URL"), "https://apfel.example/");
    writeShortcut(dir.filePath("banane.url"), "https://banane.example/");
    writeFile(dir.filePath("notiz.txt"), "no shortcut");
    writeFile(dir.filePath("leer.url"), "[InternetShortcut]\r\n");  // no address
    writeShortcut(dir.filePath("Reisen/flug.url"), "https://flug.example/");
    writeShortcut(dir.filePath("arbeit/mail.url"), "https://mail.example/");
    // A link back to the top folder must not make the walk go round.
    ASSERT_TRUE(QFile::link(dir.path(), dir.filePath("Reisen/zurueck")));

    const std::vector<FavoriteEntry> entries = Favorites::read(dir.path());
    // Two folders and three shortcuts. notiz.txt has the wrong suffix and leer.url has no address,
    // so neither is listed, while "Apfel.URL" shows that the suffix is matched without case.
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_TRUE(entries[0].folder);
    EXPECT_EQ(entries[0].title, "arbeit");
    EXPECT_EQ(entries[1].title, "Reisen");
    // Only flug; the link back to the top folder is not listed as a child.
    ASSERT_EQ(entries[1].children.size(), 1u);
    EXPECT_EQ(entries[2].title, "Apfel");
    EXPECT_EQ(entries[3].title, "banane");
    EXPECT_EQ(entries[4].title, "zeitung");
    // Numbers go to shortcuts alone, depth first in menu order: mail 3584, flug 3585, Apfel 3586,
    // banane 3587, zeitung 3588. Folders use up none, so a folder's children come before the
    // shortcuts that stand after it.
    EXPECT_EQ(entries[0].children[0].command, 3584);
    EXPECT_EQ(entries[1].children[0].command, 3585);
    EXPECT_EQ(entries[2].command, 3586);
    EXPECT_EQ(Favorites::find(entries, 3585).toString(), "https://flug.example/");
    EXPECT_EQ(Favorites::find(entries, 3588).toString(), "https://zeitung.example/");
    // 3589 is one past the last number given out; an unknown command yields an empty URL.
    EXPECT_TRUE(Favorites::find(entries, 3589).isEmpty());

    QMenu menu;
    Favorites::fillMenu(&menu, entries);
    const QList<QAction*> actions = menu.actions();
    // Two fixed commands, a separator, two submenus and three shortcuts.
    ASSERT_EQ(actions.size(), 8);
    EXPECT_EQ(actions[0]->text(), "Zu Favoriten hinzufügen");
    EXPECT_EQ(actions[0]->data().toInt(), 3000);
    EXPECT_EQ(actions[1]->text(), "Favoriten verwalten");
    EXPECT_EQ(actions[1]->data().toInt(), 3001);
    EXPECT_TRUE(actions[2]->isSeparator());
    EXPECT_TRUE(actions[3]->menu());
}

TEST(Favorites, EmptyFolderGivesTheFixedEntriesAndTheCommandRangeIsKept) {
    QTemporaryDir dir;
    QMenu menu;
    Favorites::fillMenu(&menu, Favorites::read(dir.path()));
    EXPECT_EQ(menu.actions().size(), 3);
    // A folder that does not exist reads like an empty one. The count stays 3 because fillMenu
    // replaces what the menu held instead of adding to it.
    Favorites::fillMenu(&menu, Favorites::read(dir.filePath("none")));
    EXPECT_EQ(menu.actions().size(), 3);

    // The names are padded to three digits, s000 to s519, so that sorting by name keeps the order
    // of the loop.
    for (int i = 0; i < 520; ++i)
        writeShortcut(dir.filePath(QStringLiteral("s%1.url").arg(i, 3, 10, QLatin1Char('0'))),
                      "https://x.example/");
    const std::vector<FavoriteEntry> entries = Favorites::read(dir.path());
    // 4095 - 3584 + 1 = 512 numbers are available, so the last 8 of the 520 shortcuts are left
    // out.
    EXPECT_EQ(entries.size(), 512u);  // 3584 ... 4095
    EXPECT_EQ(entries.back().command, 4095);

    const QString written =
        Favorites::addShortcut(dir.filePath("neu"), "Seite: A/B?", QUrl("https://seite.example/a"));
    // The colon, the slash and the question mark each become an underscore, while the space stays.
    // The folder "neu" did not exist before, so addShortcut creates it.
    EXPECT_TRUE(written.endsWith("/neu/Seite_ A_B_.url")) << written.toStdString();
    EXPECT_EQ(Favorites::readShortcut(written).toString(), "https://seite.example/a");
}

TEST(TipMenus, ButtonsEntriesTextsAndPages) {
    const struct {
        int command;
        int category, entry;
        const char* text;
        const char* library;
        const char* page;
    } cases[] = {
        {801, 1, 1, "Rund um das Internet", "qvtipp0101",
         "dasmuessensiewissen_rundumsinternet.htm"},
        {823, 3, 3, "Spezielle Suchmaschinen", "qvtipp0301", "suchen_spezialsuchmaschinen.htm"},
        {824, 3, 4, "Portale", "qvtipp0301", "suchen_portale.htm"},
        {845, 5, 5, "Schnäppchen", "qvtipp0501", "shopping_schnaeppchen.htm"},
        {873, 8, 3, "Börse", "qvtipp0801", "finanzen_boerse.htm"},
        {885, 9, 5, "Freizeitgestaltung", "qvtipp0901", "reisen_freizeitgestaltung.htm"},
    };
    // Takes each command apart and puts it together again. For 823: 23 past 800 is category 3,
    // entry 3, and 800 + 10 * 2 + 3 gives 823 back.
    for (const auto& c : cases) {
        int category = 0, entry = 0;
        ASSERT_TRUE(TipMenus::split(c.command, &category, &entry)) << c.command;
        EXPECT_EQ(category, c.category);
        EXPECT_EQ(entry, c.entry);
        EXPECT_EQ(TipMenus::command(category, entry), c.command);
        EXPECT_EQ(TipMenus::text(category, entry), QString::fromUtf8(c.text));
        EXPECT_EQ(TipMenus::library(category), c.library);
        EXPECT_EQ(TipMenus::page(category, entry), c.page);
    }
    // A check of the outer bounds would not be enough: 806 would be entry 6 of category 1 and 810
    // entry 0 of category 2, both between valid commands. 886 and 896 lie past the last category's
    // entry 5, and 500 is a button's number.
    for (int bad : {800, 806, 810, 886, 896, 500, 0}) {
        int category = 0, entry = 0;
        EXPECT_FALSE(TipMenus::split(bad, &category, &entry)) << bad;
    }
}

TEST(DeleteDialog, CookiesGoOnlyWithTheTemporaryFiles) {
    const struct {
        bool history, temporary, cookies, addresses;
        DeleteDialog::Choice expected;
    } cases[] = {
        {true, true, true, true, {true, true, true, true}},
        {false, false, true, false, {false, false, false, false}},  // only cookies: nothing
        {false, true, false, false, {false, true, false, false}},
        {false, true, true, false, {false, true, true, false}},
        {false, false, false, true, {false, false, false, true}},
    };
    for (const auto& c : cases) {
        // A new dialog for each row, because the check of the initial ticks below needs untouched
        // boxes.
        DeleteDialog dialog;
        EXPECT_EQ(dialog.windowTitle(), "Löschen von temporären Internetdateien");
        // Finds a check box by its object name, for example "control1002".
        const auto box = [&](int id) {
            return dialog.findChild<QCheckBox*>(QStringLiteral("control%1").arg(id));
        };
        for (int id : {1002, 1003, 1005, 1006}) EXPECT_TRUE(box(id)->isChecked()) << id;
        EXPECT_FALSE(box(1004)->isEnabled());
        // isHidden() rather than isVisible(): the dialog is never shown, so isVisible() would be
        // false for all the boxes and prove nothing.
        EXPECT_TRUE(box(1004)->isHidden());
        box(1002)->setChecked(c.history);
        box(1003)->setChecked(c.temporary);
        box(1005)->setChecked(c.cookies);
        box(1006)->setChecked(c.addresses);
        // choice() reads the boxes directly, so the dialog need not be run. In the second row the
        // cookie box is ticked but the temporary files are not, and cookies comes back false.
        const DeleteDialog::Choice got = dialog.choice();
        EXPECT_EQ(got.history, c.expected.history);
        EXPECT_EQ(got.temporaryFiles, c.expected.temporaryFiles);
        EXPECT_EQ(got.cookies, c.expected.cookies);
        EXPECT_EQ(got.addressList, c.expected.addressList);
    }
}

}  // namespace
}  // namespace qvbrowser
