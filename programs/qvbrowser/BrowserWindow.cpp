/*
 * Surrounds a web view with menus, tool bars, an address box, a status bar and an optional extra
 * bar. Commands are numbers: action() files a handler under its number in commands_, and menus,
 * shortcuts and buttons reach it through SendCommand(), which also resolves the number ranges of
 * the tip menus and the favourites. The address box, the favourites and the tip pages load through
 * navigate(), and the view's signals then bring the address, title, progress and status text up to
 * date. The set-up steps in the constructor depend on each other's order, and the destructor takes
 * the bar and the view down before the profile.
 */
#include "BrowserWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineCookieStore>
#include <QWebEngineHistory>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include "DeleteDialog.h"
#include "Throbber.h"
#include "TipMenus.h"
#include "interfaces/IAdvBar.h"
#include "interfaces/IQVMessageBox.h"
#include "platform/Components.h"
#include "platform/FileNames.h"
#include "platformui/MessageLayer.h"
#include "web/AppLinkPage.h"
#include "web/PageLibrary.h"

namespace qvbrowser {
namespace {

// Command numbers of the frame.
enum Command : int {
    // The numbers also form object names: action() calls the action of kOpen "command57601", and
    // createMenus() finds it again by that name.
    kOpen = 57601,
    kPrint = 57607,
    kClose = 57665,
    kToolbar = 59392,
    kStatusBar = 59393,
    kHideBar = 32821,
    // The five text sizes occupy 32782 to 32786 without a gap. createActions() counts up from
    // kLargest and createMenus() loops to kSmallest, so the numbers in between must not be given
    // to another command.
    kLargest = 32782,
    kSmallest = 32786,
    kStop = 32778,
    kReload = 32779,
    kFullView = 32780,
    kBack = 32787,
    kForward = 32788,
    kHome = 32789,
    kSearch = 32790,
    kFavorites = 32792,
    kFont = 32793,
    kMail = 32794,
    kSelection = 32800,
    kHistory = 32801,
    kDelete = 32802,
    kInternetSettings = 32819,
    kRestoreView = 32820,
    kHelp = 33800,
    kAbout = 57664,
};

// Zoom factors indexed by text size; size 2 is the unscaled page. The menu counts the other way
// round, from largest to smallest.
const double kTextSizes[] = {0.7, 0.85, 1.0, 1.2, 1.45};  // smallest (0) ... largest (4)

// A small round picture with the entry's number, for the tip-page menus.
QIcon numberIcon(int number, const QColor& colour) {
    QPixmap pixmap(18, 18);
    // A new pixmap has undefined content, so without this fill the corners around the circle could
    // show garbage.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The circle leaves one pixel free on each side of the 18-pixel square, which gives the
    // smoothed edge room. Its centre is that of the whole square, so the number can be centred in
    // the full rectangle below.
    p.drawEllipse(1, 1, 16, 16);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 0, 18, 18), Qt::AlignCenter, QString::number(number));
    return QIcon(pixmap);
}

}  // namespace

// Builds the window in dependency order: profile, view with page, address list, actions, bars and
// menus, and then the signal connections, which use widgets made in the steps before.
BrowserWindow::BrowserWindow(Options options, QWidget* parent)
    : QMainWindow(parent), options_(std::move(options)) {
    setObjectName(QStringLiteral("qvbrowser"));
    setWindowTitle(QString::fromUtf8(kTitle));
    profile_ = options_.profile;
    // A profile handed in through the options is used as it is; just the one created here is held
    // by ownProfile_ and ends with the window.
    if (!profile_) {
        ownProfile_ = std::make_unique<QWebEngineProfile>(QStringLiteral("qvbrowser"));
        profile_ = ownProfile_.get();
    }
    qv::web::PageLibrary::openAll(options_.programDir);

    view_ = new QWebEngineView(this);
    view_->setObjectName(QStringLiteral("view"));
    // The page has the view as its parent and so is deleted together with it.
    auto* page = new qv::web::AppLinkPage(profile_, view_);
    view_->setPage(page);
    setCentralWidget(view_);

    // Without a program directory the path is empty. load() then finds nothing and save() returns
    // false, so typed addresses last as long as the window.
    addresses_ = AddressList(
        options_.programDir.isEmpty()
            ? QString()
            : qv::FileNames::join(options_.programDir, QStringLiteral("qvdata/qvbrowserurl.dat")));
    // Must run before createToolBars(), which copies the entries into the address box once.
    addresses_.load();

    // Actions come first because createMenus() looks them up by name, and a lookup before they
    // exist would yield null. rebuildFavorites() comes after createMenus(), which creates the menu
    // it fills.
    createActions();
    createToolBars();
    createMenus();
    createStatusBar();
    rebuildFavorites();

    // Changes just the text in the edit field. The box reports neither a choice nor a pressed
    // Enter for this, so showing the new address does not start another load.
    connect(view_, &QWebEngineView::urlChanged, this,
            [this](const QUrl& url) { address_->setEditText(url.toDisplayString()); });
    connect(view_, &QWebEngineView::titleChanged, this, [this](const QString& title) {
        setWindowTitle(title.isEmpty() ? QString::fromUtf8(kTitle)
                                       : title + QStringLiteral(" - ") + QString::fromUtf8(kTitle));
    });
    // Started and finished form a pair: what is switched on here is switched off in the
    // loadFinished handler, whether the load succeeded or not.
    connect(view_, &QWebEngineView::loadStarted, this, [this] {
        throbber_->setRunning(true);
        progress_->setValue(0);
        progress_->show();
    });
    connect(view_, &QWebEngineView::loadProgress, progress_, &QProgressBar::setValue);
    connect(view_, &QWebEngineView::loadFinished, this, [this](bool ok) {
        throbber_->setRunning(false);
        progress_->hide();
        message(ok ? QCoreApplication::translate("BrowserWindow", "Fertig")
                   : QCoreApplication::translate("BrowserWindow",
                                                 "Die Seite konnte nicht geladen werden."));
    });
    // When the mouse leaves a link the signal comes with an empty string, which clears the status
    // text.
    connect(page, &QWebEnginePage::linkHovered, this,
            [this](const QString& link) { message(link); });

    createPromotionBar();
}

// The order here is deliberate. Left to Qt, the view would be deleted as a child widget in a base
// class destructor, which runs after the members, ownProfile_ among them, are already gone; the
// page would then outlive its profile.
BrowserWindow::~BrowserWindow() {
    // The bar goes first: it stops its timers and joins its worker.
    WaitForAdvBarPaintingLock(bar_.get());
    bar_ = {};
    // The page belongs to the view, which must go before the profile.
    delete view_;
    view_ = nullptr;
}

// Creates an action and files its handler under the number. Triggering the action does not call
// the handler directly but goes through SendCommand(), so a menu click, a shortcut and a call by
// number run the same code and all report commandDone. A second call with the same number would
// replace the handler for both actions.
QAction* BrowserWindow::action(int id, const QString& text, std::function<void()> run,
                               const QKeySequence& key) {
    auto* a = new QAction(text, this);
    a->setObjectName(QStringLiteral("command%1").arg(id));
    if (!key.isEmpty()) a->setShortcut(key);
    commands_[id] = std::move(run);
    connect(a, &QAction::triggered, this, [this, id] { SendCommand(id); });
    // Adding the action to the window makes its shortcut work even without a menu entry, as with
    // full view, and keeps it working while the menu bar is hidden.
    addAction(a);
    return a;
}

// Runs a command by number. The ranges for tip buttons, tip pages and favourites are tested first,
// and what is left is looked up in commands_. Returns false, without a signal, for an unknown
// number or a favourite whose address is empty.
bool BrowserWindow::SendCommand(int id) {
    if (id >= TipMenus::kFirstButton && id <= TipMenus::kLastButton) {
        // Turns the button number into a category counted from 1: kFirstButton gives 1,
        // kFirstButton + 1 gives 2.
        showTipMenu(id - TipMenus::kFirstButton + 1);
    } else if (int c = 0, k = 0; TipMenus::split(id, &c, &k)) {
        openTipPage(id);
    } else if (id >= Favorites::kFirstCommand && id <= Favorites::kLastCommand) {
        const QUrl url = Favorites::find(favoriteEntries_, id);
        if (url.isEmpty()) return false;
        navigate(url);
    } else {
        const auto it = commands_.find(id);
        if (it == commands_.end()) return false;
        it->second();
    }
    // Tells that the handler has returned, not that its work is complete: a page may still be
    // loading, and a dialog may have been cancelled.
    emit commandDone(id);
    return true;
}

void BrowserWindow::OpenAddress(const QString& address) {
    navigate(QUrl(address));
}

// A start address from the options wins; otherwise the index page of the "qvabc" library is used.
// The home command asks again each time.
QUrl BrowserWindow::startPage() const {
    if (!options_.startAddress.isEmpty()) return QUrl(options_.startAddress);
    return qv::web::PageLibrary::openPage(options_.programDir, QStringLiteral("qvabc"),
                                          QStringLiteral("index.htm"));
}

// An empty address is ignored and the current page stays, so callers can pass on the result of a
// lookup without checking it first.
void BrowserWindow::navigate(const QUrl& url) {
    if (url.isEmpty()) return;
    view_->load(url);
}

QString BrowserWindow::launcherPath() const {
    return qv::FileNames::join(options_.programDir, QStringLiteral("bin/qvlaunch"));
}

QString BrowserWindow::mailerPath() const {
    return qv::FileNames::join(options_.programDir, QStringLiteral("bin/qvmailer"));
}

// Registers the fixed commands. In the texts, the part after the tab is merely what a menu shows
// in its shortcut column; the key that works is the separate key argument, so the two have to be
// changed together.
void BrowserWindow::createActions() {
    QStyle* s = style();
    action(
        kOpen, QCoreApplication::translate("BrowserWindow", "Öffnen\tStrg+O"),
        [this] { openFile(); }, QKeySequence::Open);
    action(
        kPrint, QCoreApplication::translate("BrowserWindow", "&Drucken...\tStrg+P"),
        [this] { print(); }, QKeySequence(Qt::CTRL | Qt::Key_P));
    action(kClose, QCoreApplication::translate("BrowserWindow", "&Schließen"), [this] { close(); });
    auto* toolbar =
        action(kToolbar, QCoreApplication::translate("BrowserWindow", "&Symbolleiste"), [this] {
            // The new state is taken from one bar and applied to both, so the tool bar and the
            // address bar appear and disappear together.
            const bool show = !tools_->isVisible();
            tools_->setVisible(show);
            addressBar_->setVisible(show);
        });
    toolbar->setCheckable(true);
    toolbar->setChecked(true);
    auto* status =
        action(kStatusBar, QCoreApplication::translate("BrowserWindow", "S&tatus Leiste"),
               [this] { statusBar()->setVisible(!statusBar()->isVisible()); });
    status->setCheckable(true);
    status->setChecked(true);
    action(kHideBar, QCoreApplication::translate("BrowserWindow", "ep Linksammlung ausschalten"),
           [this] {
               // The bar is an optional component, so the pointer is empty when it could not be
               // created.
               if (bar_) bar_->ShowAdvBar(0);
           });
    // The macro just marks the texts for translation; they are looked up in the loop below, when
    // the translator can be asked.
    const char* sizes[] = {
        QT_TRANSLATE_NOOP("BrowserWindow", "Ganz groß"), QT_TRANSLATE_NOOP("BrowserWindow", "Groß"),
        QT_TRANSLATE_NOOP("BrowserWindow", "Mittel"), QT_TRANSLATE_NOOP("BrowserWindow", "Klein"),
        QT_TRANSLATE_NOOP("BrowserWindow", "Ganz klein")};
    // Command numbers rise while sizes fall: i = 0 is kLargest and sets size 4 (factor 1.45), i =
    // 4 is number 32786 and sets size 0 (factor 0.7).
    for (int i = 0; i < 5; ++i)
        action(kLargest + i, QCoreApplication::translate("BrowserWindow", sizes[i]),
               [this, i] { setTextSize(4 - i); });
    action(
        kStop, QCoreApplication::translate("BrowserWindow", "Sto&p\tEsc"),
        [this] { view_->stop(); }, Qt::Key_Escape)
        ->setIcon(s->standardIcon(QStyle::SP_BrowserStop));
    action(
        kReload, QCoreApplication::translate("BrowserWindow", "&Refresh\tF5"),
        [this] { view_->reload(); }, Qt::Key_F5)
        ->setIcon(s->standardIcon(QStyle::SP_BrowserReload));
    action(
        kBack, QCoreApplication::translate("BrowserWindow", "&Zurück\tAlt+Pfeil links"),
        [this] { view_->back(); }, QKeySequence(Qt::ALT | Qt::Key_Left))
        ->setIcon(s->standardIcon(QStyle::SP_ArrowBack));
    action(
        kForward, QCoreApplication::translate("BrowserWindow", "&Forward\tAlt+Pfeil rechts"),
        [this] { view_->forward(); }, QKeySequence(Qt::ALT | Qt::Key_Right))
        ->setIcon(s->standardIcon(QStyle::SP_ArrowForward));
    action(kHome, QCoreApplication::translate("BrowserWindow", "S&tartseite"), [this] {
        navigate(startPage());
    })->setIcon(s->standardIcon(QStyle::SP_DirHomeIcon));
    action(kSearch, QCoreApplication::translate("BrowserWindow", "Im Internet &suchen"), [this] {
        navigate(QUrl(QString::fromLatin1(kSearchAddress)));
    })->setIcon(s->standardIcon(QStyle::SP_FileDialogContentsView));
    action(kInternetSettings,
           QCoreApplication::translate("BrowserWindow", "Internet Einstellungen"), [this] {
               qv::MessageLayer::messageBox(
                   this,
                   QCoreApplication::translate(
                       "BrowserWindow",
                       "Die Verbindung zum Internet richten Sie in den Einstellungen Ihres "
                       "Systems ein."),
                   QString::fromUtf8(kTitle), qv::MB_OK | qv::MB_ICONINFORMATION);
           });
    action(
        kHelp, QCoreApplication::translate("BrowserWindow", "Hilfesystem"), [this] { showHelp(); },
        Qt::Key_F1);
    action(kAbout, QCoreApplication::translate("BrowserWindow", "Über..."),
           [this] { showAbout(); });
    action(kMail, QCoreApplication::translate("BrowserWindow", "E-Mail"),
           [this] { startMailer(); });
    action(kSelection, QCoreApplication::translate("BrowserWindow", "Auswahl"),
           [this] { startSelection(); });
    action(kHistory, QCoreApplication::translate("BrowserWindow", "Verlauf"),
           [this] { showHistory(); });
    action(kDelete, QCoreApplication::translate("BrowserWindow", "Leeren"),
           [this] { deleteBrowsingData(); });
    // Reached by number, this menu and the font menu open at the mouse. The tool bar buttons of
    // the same number bypass these handlers and open the menu below the button.
    action(kFavorites, QCoreApplication::translate("BrowserWindow", "Favoriten"),
           [this] { favorites_->popup(QCursor::pos()); });
    action(kFont, QCoreApplication::translate("BrowserWindow", "Schrift"),
           [this] { fontMenu_->popup(QCursor::pos()); });
    // Full view has no menu entry; F11 reaches it as on other desktop browsers.
    action(
        kFullView, QCoreApplication::translate("BrowserWindow", "Vollbild"),
        [this] { setFullView(true); }, Qt::Key_F11);
    // Full view hides the menu bar and tool bars, and F11 switches it on but not off, so this
    // shortcut is the way back by keyboard.
    action(
        kRestoreView, QCoreApplication::translate("BrowserWindow", "Normale Ansicht"),
        [this] { setFullView(false); }, QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_S));
    action(Favorites::kAddCommand,
           QCoreApplication::translate("BrowserWindow", "Zu Favoriten hinzufügen"), [this] {
               // The folder is read again right after the shortcut is added, so that the menu
               // shows the new entry.
               Favorites::addShortcut(options_.favoritesDir, view_->title(), view_->url());
               rebuildFavorites();
           });
    action(Favorites::kOrganizeCommand,
           QCoreApplication::translate("BrowserWindow", "Favoriten verwalten"), [this] {
               // Creates the folder if it is missing, so that there is something to open before
               // the first favourite is added.
               QDir().mkpath(options_.favoritesDir);
               QDesktopServices::openUrl(QUrl::fromLocalFile(options_.favoritesDir));
               rebuildFavorites();
           });
}

// Builds the menus from the actions made by createActions() and keeps fontMenu_ and favorites_ for
// the tool buttons, which pop up the same menus.
void BrowserWindow::createMenus() {
    // Finds an action by its command number. The search is limited to direct children because
    // entries of the tip menu also have names of the form "command" plus number, but belong to
    // that menu.
    const auto find = [this](int id) {
        return findChild<QAction*>(QStringLiteral("command%1").arg(id), Qt::FindDirectChildrenOnly);
    };
    QMenu* file = menuBar()->addMenu(QCoreApplication::translate("BrowserWindow", "&Datei"));
    file->addAction(find(kOpen));
    file->addAction(find(kPrint));
    file->addSeparator();
    file->addAction(find(kClose));

    QMenu* viewMenu = menuBar()->addMenu(QCoreApplication::translate("BrowserWindow", "&Ansicht"));
    viewMenu->addAction(find(kToolbar));
    viewMenu->addAction(find(kStatusBar));
    viewMenu->addAction(find(kHideBar));
    fontMenu_ = viewMenu->addMenu(QCoreApplication::translate("BrowserWindow", "Schri&ften"));
    fontMenu_->setObjectName(QStringLiteral("menu132"));
    for (int id = kLargest; id <= kSmallest; ++id) fontMenu_->addAction(find(id));
    viewMenu->addSeparator();
    viewMenu->addAction(find(kStop));
    viewMenu->addAction(find(kReload));

    QMenu* go = menuBar()->addMenu(QCoreApplication::translate("BrowserWindow", "&Aktion"));
    for (int id : {int(kBack), int(kForward), int(kHome), int(kSearch)}) go->addAction(find(id));
    go->addSeparator();
    go->addAction(find(kInternetSettings));

    favorites_ = menuBar()->addMenu(QCoreApplication::translate("BrowserWindow", "F&avoriten"));
    favorites_->setObjectName(QStringLiteral("favorites"));
    // One connection on the menu serves its entries even after they are rebuilt. The number
    // travels in the entry's data; entries without data are skipped.
    connect(favorites_, &QMenu::triggered, this, [this](QAction* a) {
        if (a->data().isValid()) SendCommand(a->data().toInt());
    });

    QMenu* help = menuBar()->addMenu(QCoreApplication::translate("BrowserWindow", "&Hilfe"));
    help->addAction(find(kHelp));
    help->addAction(find(kAbout));

    // This menu hangs on no menu bar. It stays empty until showTipMenu() fills it for one category
    // and pops it up.
    tipMenu_ = new QMenu(this);
    tipMenu_->setObjectName(QStringLiteral("tipMenu"));
    connect(tipMenu_, &QMenu::triggered, this, [this](QAction* a) {
        if (a->data().isValid()) SendCommand(a->data().toInt());
    });
}

// Builds the button bar and, on a second row, the address bar. It runs before createMenus(), so
// favorites_ and fontMenu_ are not set yet; the button handler reads them at the time of the
// click.
void BrowserWindow::createToolBars() {
    tools_ = addToolBar(QCoreApplication::translate("BrowserWindow", "Symbolleiste"));
    tools_->setObjectName(QStringLiteral("toolbar"));
    tools_->setMovable(false);
    tools_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tools_->setIconSize(QSize(22, 20));
    QStyle* s = style();
    const struct {
        int id;
        const char* text;
        QStyle::StandardPixmap icon;
    } buttons[] = {
        {kBack, QT_TRANSLATE_NOOP("BrowserWindow", "Zurück"), QStyle::SP_ArrowBack},
        {kForward, QT_TRANSLATE_NOOP("BrowserWindow", "Vor"), QStyle::SP_ArrowForward},
        {kStop, QT_TRANSLATE_NOOP("BrowserWindow", "Stopp"), QStyle::SP_BrowserStop},
        {kReload, QT_TRANSLATE_NOOP("BrowserWindow", "Reload"), QStyle::SP_BrowserReload},
        {kHome, QT_TRANSLATE_NOOP("BrowserWindow", "Startseite"), QStyle::SP_DirHomeIcon},
        {kSearch, QT_TRANSLATE_NOOP("BrowserWindow", "Suchen"), QStyle::SP_FileDialogContentsView},
        {kFavorites, QT_TRANSLATE_NOOP("BrowserWindow", "Favoriten"), QStyle::SP_DirLinkIcon},
        {kPrint, QT_TRANSLATE_NOOP("BrowserWindow", "Drucken"), QStyle::SP_DialogSaveButton},
        {kFont, QT_TRANSLATE_NOOP("BrowserWindow", "Schrift"), QStyle::SP_FileDialogDetailedView},
        {kMail, QT_TRANSLATE_NOOP("BrowserWindow", "E-Mail"), QStyle::SP_MessageBoxInformation},
        {kSelection, QT_TRANSLATE_NOOP("BrowserWindow", "Auswahl"), QStyle::SP_DesktopIcon},
        {kHistory, QT_TRANSLATE_NOOP("BrowserWindow", "Verlauf"), QStyle::SP_FileDialogListView},
        {kDelete, QT_TRANSLATE_NOOP("BrowserWindow", "Leeren"), QStyle::SP_TrashIcon},
    };
    for (const auto& b : buttons) {
        // The buttons have actions of their own, with short captions and names such as
        // "button32787", so the search for "command..." in createMenus() does not meet them.
        auto* a = new QAction(s->standardIcon(b.icon),
                              QCoreApplication::translate("BrowserWindow", b.text), tools_);
        a->setObjectName(QStringLiteral("button%1").arg(b.id));
        // Copied because the table is local to this method and gone by the time a button is
        // clicked; the handler captures the number alone.
        const int id = b.id;
        connect(a, &QAction::triggered, this, [this, id] {
            if (id == kFavorites || id == kFont) {
                // Drop-down buttons: the menu below the button.
                QWidget* w = tools_->widgetForAction(tools_->findChild<QAction*>(
                    QStringLiteral("button%1").arg(id), Qt::FindDirectChildrenOnly));
                QMenu* menu = id == kFavorites ? favorites_ : fontMenu_;
                menu->popup(w ? w->mapToGlobal(QPoint(0, w->height())) : QCursor::pos());
                // SendCommand() is bypassed here, so the signal has to be sent by hand. popup()
                // does not wait, so it goes out while the menu is still open.
                emit commandDone(id);
                return;
            }
            SendCommand(id);
        });
        tools_->addAction(a);
    }
    throbber_ = new Throbber(tools_);
    // An empty widget that takes up the spare width and so pushes the throbber to the right end.
    auto* spacer = new QWidget(tools_);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    tools_->addWidget(spacer);
    tools_->addWidget(throbber_);

    addToolBarBreak();
    addressBar_ = addToolBar(QCoreApplication::translate("BrowserWindow", "Adressleiste"));
    addressBar_->setObjectName(QStringLiteral("addressbar"));
    addressBar_->setMovable(false);
    auto* label =
        new QLabel(QCoreApplication::translate("BrowserWindow", "Internet-Adresse"), addressBar_);
    address_ = new QComboBox(addressBar_);
    address_->setObjectName(QStringLiteral("control1"));
    address_->setEditable(true);
    // Keeps the box from adding typed text by itself; addressEntered() decides what is added,
    // after the check for duplicates.
    address_->setInsertPolicy(QComboBox::NoInsert);
    address_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    address_->setAccessibleName(label->text());
    label->setBuddy(address_);
    address_->addItems(addresses_.entries());
    // Leaves the field empty at the start; otherwise it would show the first remembered address
    // although that page is not loaded.
    address_->setCurrentIndex(-1);
    // Enter counts as typing and may add the address to the list, whereas a choice from the list,
    // connected below, just opens it.
    connect(address_->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { addressEntered(address_->currentText(), true); });
    connect(address_, &QComboBox::activated, this,
            [this](int index) { addressEntered(address_->itemText(index), false); });
    addressBar_->addWidget(label);
    addressBar_->addWidget(address_);
}

void BrowserWindow::createStatusBar() {
    status_ = new QLabel(QCoreApplication::translate("BrowserWindow", "Bereit"), this);
    progress_ = new QProgressBar(this);
    // Matches loadProgress, which reports percentages and is connected straight to the bar's
    // setValue().
    progress_->setRange(0, 100);
    progress_->setMaximumWidth(120);
    progress_->setTextVisible(false);
    progress_->hide();
    // Fits the view's initial zoom factor of 1.0; setTextSize() updates it from then on.
    zoom_ = new QLabel(QStringLiteral("100 %"), this);
    auto* zone = new QLabel(QCoreApplication::translate("BrowserWindow", "Internet"), this);
    // The stretch of 1 gives the message the spare width on the left, while the permanent widgets
    // stay at the right end.
    statusBar()->addWidget(status_, 1);
    statusBar()->addPermanentWidget(progress_);
    statusBar()->addPermanentWidget(zoom_);
    statusBar()->addPermanentWidget(zone);
}

// Creates the bar if its component is available. If not, the window works without it and bar_
// stays empty, which is why later calls through it are guarded.
void BrowserWindow::createPromotionBar() {
    if (qv::Components::create(QString::fromLatin1(IAdvBar::kProgId), bar_) != qv::S_OK) return;
    bar_->SetTextColor(0);
    bar_->SetBkIndex(IAdvBar::kIndexBrowser);
    bar_->SetWindowHandle(this);
    bar_->Initialize();
    bar_->SetWerbeTime(60000);
}

void BrowserWindow::message(const QString& text) {
    status_->setText(text);
}

// Opens an address from the box. The text is trimmed before it is compared, remembered and
// converted, so blanks around it make no difference.
void BrowserWindow::addressEntered(const QString& text, bool typed) {
    const QString t = text.trimmed();
    // Enter on a listed address comes both as a choice and as typing: once is enough.
    if (t.isEmpty() || t == boxPending_) return;
    boxPending_ = t;
    // Runs when control is back in the event loop, after the second signal of the same key press
    // has been dropped. Pressing Enter again later therefore loads the same address again.
    QTimer::singleShot(0, this, [this] { boxPending_.clear(); });
    // remember() returns false for an address already listed, compared without case, so the box
    // gets no second entry for it.
    if (typed && addresses_.remember(t)) address_->addItem(t);
    navigate(AddressList::toUrl(t));
}

// Entries and menu are replaced together. SendCommand() looks up a favourite's number in
// favoriteEntries_, so a menu filled from an older list could open the wrong page.
void BrowserWindow::rebuildFavorites() {
    favoriteEntries_ = Favorites::read(options_.favoritesDir);
    Favorites::fillMenu(favorites_, favoriteEntries_);
}

// Fills the shared tip menu with the five entries of one category. The category counts from 1 and
// picks its colour at category - 1, so with nine colours it has to lie between 1 and 9.
void BrowserWindow::showTipMenu(int category) {
    tipMenu_->clear();
    const QColor colours[] = {QColor(181, 101, 29), QColor(46, 125, 50), QColor(21, 101, 192),
                              QColor(106, 27, 154), QColor(198, 40, 40), QColor(239, 108, 0),
                              QColor(0, 131, 143),  QColor(55, 71, 79),  QColor(2, 119, 189)};
    for (int k = 1; k <= 5; ++k) {
        QAction* a =
            tipMenu_->addAction(numberIcon(k, colours[category - 1]), TipMenus::text(category, k));
        // The click handler set up in createMenus() reads this number and passes it to
        // SendCommand(), which splits it back into category and entry and opens the page.
        a->setData(TipMenus::command(category, k));
        a->setObjectName(QStringLiteral("command%1").arg(TipMenus::command(category, k)));
    }
    // At the mouse, right-aligned: the bar sits at the window's right edge.
    const QPoint at = QCursor::pos() - QPoint(tipMenu_->sizeHint().width(), 0);
    // popup() takes the top left corner, hence the subtraction above: with the mouse at x = 1000
    // and a menu 200 wide, it opens at x = 800.
    tipMenu_->popup(at);
}

// Takes the command number apart into category and entry, from which TipMenus names the library
// and the page. A number outside the tip range changes nothing.
void BrowserWindow::openTipPage(int command) {
    int c = 0, k = 0;
    if (!TipMenus::split(command, &c, &k)) return;
    navigate(qv::web::PageLibrary::openPage(options_.programDir, TipMenus::library(c),
                                            TipMenus::page(c, k)));
}

// Sizes outside 0 to 4 are moved to the nearest end, so the table is not read out of bounds. The
// label shows the factor read back from the view, rounded: size 3 gives 1.2 and "120 %".
void BrowserWindow::setTextSize(int size) {
    view_->setZoomFactor(kTextSizes[std::clamp(size, 0, 4)]);
    zoom_->setText(QStringLiteral("%1 %").arg(qRound(view_->zoomFactor() * 100)));
}

// Asks first and deletes nothing unless the dialog is accepted. The choices are then worked
// through one after the other, and a message box, if its component is available, comes at the end.
void BrowserWindow::deleteBrowsingData() {
    DeleteDialog dialog(this);
    if (qv::MessageLayer::runModal(dialog) != QDialog::Accepted) return;
    const DeleteDialog::Choice choice = dialog.choice();
    const QString info = qv::FileNames::resolveNoCase(
        qv::FileNames::join(options_.programDir, QStringLiteral("qvdata/delinfo.htm")));
    // The information page is optional; without the file the current page stays.
    if (QFileInfo(info).isFile()) navigate(QUrl::fromLocalFile(info));
    if (choice.temporaryFiles) {
        profile_->clearHttpCache();
        // Depends on both choices: ticking cookies without temporary files deletes no cookies.
        if (choice.cookies) profile_->cookieStore()->deleteAllCookies();
    }
    if (choice.history) {
        profile_->clearAllVisitedLinks();
        view_->history()->clear();
    }
    // The addresses exist in three places: in memory, in the file and in the box. clear() empties
    // just the memory, so without save() they would be back at the next start.
    if (choice.addressList) {
        addresses_.clear();
        addresses_.save();
        address_->clear();
    }
    qv::ComPtr<IQVMessageBox> box;
    std::uint32_t answer = 0;
    if (qv::Components::create(QString::fromLatin1(IQVMessageBox::kProgId), box) == qv::S_OK)
        box->DisplayMsgBox5(9138, &answer);
}

// Builds a page from the view's own history, newest entry first, and shows it in the same view.
void BrowserWindow::showHistory() {
    QString rows;
    const QList<QWebEngineHistoryItem> items = view_->history()->items();
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        // setHtml() shows its content as a data: address, so without this test earlier history
        // pages would themselves be listed.
        if (it->url().scheme() == QLatin1String("data")) continue;
        // Both values are passed to one arg() call, which replaces the markers in a single pass;
        // with chained calls a "%2" inside an address could be taken for a marker. Escaping keeps
        // quotes and angle brackets in a title or address from breaking the markup.
        rows +=
            QStringLiteral("<li><a href=\"%1\">%2</a></li>\n")
                .arg(it->url().toString().toHtmlEscaped(),
                     (it->title().isEmpty() ? it->url().toString() : it->title()).toHtmlEscaped());
    }
    if (rows.isEmpty())
        rows = QCoreApplication::translate("BrowserWindow", "<li>Noch keine Seiten besucht.</li>");
    view_->setHtml(
        QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Verlauf"
                       "</title></head><body style=\"font-family:sans-serif;margin:24px\">"
                       "<h1>Verlauf</h1><ul>%1</ul></body></html>")
            .arg(rows));
}

// Opens the help in a window of its own. The page is looked up before any window is made, so a
// missing help leaves just a status message.
void BrowserWindow::showHelp() {
    const QUrl url = qv::web::PageLibrary::openPage(options_.programDir, QStringLiteral("qvhelp"),
                                                    QStringLiteral("browser_help1.htm"));
    if (url.isEmpty()) {
        message(QCoreApplication::translate("BrowserWindow", "Die Hilfe ist nicht installiert."));
        return;
    }
    // Has no parent, which makes it a separate top-level window; helpWindow_ becomes its owner
    // below.
    auto* help = new QWebEngineView;
    help->setObjectName(QStringLiteral("help"));
    // Uses the browser's profile, so both windows share cache and cookies.
    help->setPage(new qv::web::AppLinkPage(profile_, help));
    help->setWindowTitle(QCoreApplication::translate("BrowserWindow", "Hilfe - ") +
                         QString::fromUtf8(kTitle));
    help->load(url);
    // Takes ownership and deletes the help window of an earlier call, so at most one exists.
    helpWindow_.reset(help);
    help->showMaximized();
}

void BrowserWindow::showAbout() {
    // The dialog can live on the stack because runModal() returns only after it has been closed;
    // its widgets and layout go with it.
    QDialog about(this);
    about.setObjectName(QStringLiteral("qvbrowser-100"));
    about.setProperty("qvDefaultResult", QDialog::Accepted);
    about.setWindowTitle(QCoreApplication::translate("BrowserWindow", "Über ") +
                         QString::fromUtf8(kTitle));
    auto* layout = new QVBoxLayout(&about);
    auto* name = new QLabel(QStringLiteral("<b>%1</b>").arg(QString::fromUtf8(kTitle)), &about);
    layout->addWidget(name);
    layout->addWidget(new QLabel(QStringLiteral("Version 1.0 &middot; tirvan AG"), &about));
    auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok, &about);
    QObject::connect(ok, &QDialogButtonBox::accepted, &about, &QDialog::accept);
    layout->addWidget(ok);
    qv::MessageLayer::runModal(about);
}

void BrowserWindow::startSelection() {
    // The browser closes only when the program selection did start.
    if (!QProcess::startDetached(launcherPath(), {QStringLiteral("1")})) {
        qv::MessageLayer::messageBox(
            this,
            QCoreApplication::translate("BrowserWindow",
                                        "Die Programmauswahl konnte nicht gestartet "
                                        "werden."),
            QString::fromUtf8(kTitle), qv::MB_OK | qv::MB_ICONERROR);
        return;
    }
    // The started program runs detached, so it survives the browser. The window closes two seconds
    // later through the normal closeEvent(); if it is destroyed sooner, the timer does nothing.
    QTimer::singleShot(2000, this, &QWidget::close);
}

// Starts the mail program detached. Unlike startSelection(), success leaves the browser open.
void BrowserWindow::startMailer() {
    if (!QProcess::startDetached(mailerPath(), {}))
        qv::MessageLayer::messageBox(
            this,
            QCoreApplication::translate("BrowserWindow",
                                        "Das E-Mail-Programm konnte nicht gestartet werden."),
            QString::fromUtf8(kTitle), qv::MB_OK | qv::MB_ICONERROR);
}

void BrowserWindow::openFile() {
    QFileDialog dialog(this, QCoreApplication::translate("BrowserWindow", "Öffnen"));
    dialog.setObjectName(QStringLiteral("qvbrowser-open"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(
        {QCoreApplication::translate("BrowserWindow", "HTML Files (*.htm *.html)"),
         QCoreApplication::translate("BrowserWindow", "Text Files (*.txt)"),
         QCoreApplication::translate("BrowserWindow", "GIF Files (*.gif)"),
         QCoreApplication::translate("BrowserWindow", "JPEG Files (*.jpg *.jpeg)"),
         QCoreApplication::translate("BrowserWindow", "AU Files (*.au)"),
         QCoreApplication::translate("BrowserWindow", "AIFF Files (*.aif *.aiff)"),
         QCoreApplication::translate("BrowserWindow", "XBM Files (*.xbm)"),
         QCoreApplication::translate("BrowserWindow", "All Files (*)")});
    if (qv::MessageLayer::runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // The chosen file is loaded directly, without passing through addressEntered(), so it is not
    // added to the remembered addresses.
    navigate(QUrl::fromLocalFile(dialog.selectedFiles().first()));
}

// Printing goes on after this method has returned, so the printer must not be a local object. It
// is shared with the handler below, which keeps it alive.
void BrowserWindow::print() {
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), this);
    if (qv::MessageLayer::runModal(dialog) != QDialog::Accepted) return;
    // The empty handler exists for its captured pointer. It fires once, the connection is then
    // removed, and with it goes the last reference to the printer. It is connected before print()
    // so that the end cannot be missed.
    connect(
        view_, &QWebEngineView::printFinished, this, [printer](bool) {}, Qt::SingleShotConnection);
    view_->print(printer.get());
}

// Hides the parts around the page, or shows them again, including the extra bar if there is one.
void BrowserWindow::setFullView(bool on) {
    fullView_ = on;
    tools_->setVisible(!on);
    addressBar_->setVisible(!on);
    statusBar()->setVisible(!on);
    menuBar()->setVisible(!on);
    if (bar_) {
        // The wait comes before the bar is hidden and is needed just in that direction; showing it
        // again does not wait.
        if (on) WaitForAdvBarPaintingLock(bar_.get());
        bar_->ShowAdvBar(on ? 0 : 1);
    }
}

void BrowserWindow::closeEvent(QCloseEvent* event) {
    // Comes before the base class handles the event, so the wait is over before the window is
    // hidden.
    WaitForAdvBarPaintingLock(bar_.get());
    QMainWindow::closeEvent(event);
}

}  // namespace qvbrowser
