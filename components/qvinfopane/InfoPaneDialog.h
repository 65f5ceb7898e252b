#pragma once

#include <QDialog>
#include <QUrl>

class QPushButton;
class QWebEngineView;

namespace qv::web {
class AppLinkPage;
}

namespace qvinfopane {

// The full-screen pane: a web view under a strip with "<- Back" and "Close"
// at the top right ("Next->" exists but stays hidden; Escape moves forward,
// as it did). A page link to "app:ok" closes the pane like "Close".
class InfoPaneDialog : public QDialog {
    Q_OBJECT
public:
    explicit InfoPaneDialog(QWidget* parent = nullptr);

    // The address to show when the pane opens; an empty one leaves the view empty.
    void setStartUrl(const QUrl& url) { startUrl_ = url; }
    QWebEngineView* view() const { return view_; }

    // Command of the dialog's buttons: 1 close, 2 forward, 3 back.
    void command(int id);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void layoutChildren();

    QWebEngineView* view_ = nullptr;
    qv::web::AppLinkPage* page_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* back_ = nullptr;
    QUrl startUrl_;
    bool loaded_ = false;
};

}  // namespace qvinfopane
