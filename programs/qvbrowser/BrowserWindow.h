#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QMainWindow>
#include <QUrl>

#include "AddressList.h"
#include "Favorites.h"
#include "platform/ComPtr.h"

class IAdvBar;
class QComboBox;
class QLabel;
class QMenu;
class QProgressBar;
class QToolBar;
class QWebEngineProfile;
class QWebEngineView;

namespace qvbrowser {

class Throbber;

// The browser's frame: toolbar and address box at the top, the web view, the
// status bar, German menus, and the promotion bar (colour index 8) at the
// right, whose buttons open the tip-page menus. Every command has its number
// and goes through SendCommand, as the promotion bar's buttons do.
class BrowserWindow : public QMainWindow {
    Q_OBJECT
public:
    struct Options {
        QString programDir;
        QString favoritesDir;                  // folder of ".url" files
        QString startAddress;                  // empty: our start page
        QWebEngineProfile* profile = nullptr;  // null: the browser's own profile
    };

    static constexpr const char* kTitle = "Veskos Lumetrion Internetbrowser";
    static constexpr const char* kSearchAddress = "https://www.lumetrion.example/suche";

    explicit BrowserWindow(Options options, QWidget* parent = nullptr);
    ~BrowserWindow() override;

    // Carries out command `id`; false when there is none of that number.
    Q_INVOKABLE bool SendCommand(int id);
    // An address from the promotion bar, for this window's view.
    Q_INVOKABLE void OpenAddress(const QString& address);

    void navigate(const QUrl& url);
    QUrl startPage() const;
    QWebEngineView* view() const { return view_; }
    QComboBox* addressBox() const { return address_; }
    const AddressList& addresses() const { return addresses_; }
    QMenu* favoritesMenu() const { return favorites_; }
    QMenu* tipMenu() const { return tipMenu_; }
    IAdvBar* promotionBar() const { return bar_.get(); }
    QWebEngineProfile* profile() const { return profile_; }
    bool fullView() const { return fullView_; }
    // The program the "Auswahl" button starts, and the e-mail program.
    QString launcherPath() const;
    QString mailerPath() const;

    void rebuildFavorites();

signals:
    // A command was carried out (for tests and the status bar).
    void commandDone(int id);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createToolBars();
    void createStatusBar();
    void createPromotionBar();
    QAction* action(int id, const QString& text, std::function<void()> run,
                    const QKeySequence& key = {});
    void addressEntered(const QString& text, bool typed);
    void showTipMenu(int category);
    void openTipPage(int command);
    void setTextSize(int size);
    void deleteBrowsingData();
    void showHistory();
    void showHelp();
    void showAbout();
    void startSelection();
    void startMailer();
    void openFile();
    void print();
    void setFullView(bool on);
    void message(const QString& text);

    Options options_;
    QWebEngineProfile* profile_ = nullptr;
    std::unique_ptr<QWebEngineProfile> ownProfile_;
    QWebEngineView* view_ = nullptr;
    QComboBox* address_ = nullptr;
    QToolBar* tools_ = nullptr;
    QToolBar* addressBar_ = nullptr;
    Throbber* throbber_ = nullptr;
    QLabel* status_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* zoom_ = nullptr;
    QMenu* favorites_ = nullptr;
    QMenu* fontMenu_ = nullptr;
    QMenu* tipMenu_ = nullptr;
    std::unique_ptr<QWidget> helpWindow_;
    AddressList addresses_;
    std::vector<FavoriteEntry> favoriteEntries_;
    std::map<int, std::function<void()>> commands_;
    qv::ComPtr<IAdvBar> bar_;
    QString boxPending_;
    bool fullView_ = false;
};

}  // namespace qvbrowser
