#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace qv {
class BitmapWindow;
}

namespace qv::fullview {

// The full-screen viewer of one picture file: the picture in a bitmap window
// (whole picture first, dragged to move), the buttons "Schließen", "Größer +",
// "Kleiner -", "Gesamtbild", "1:1 Ansicht" and the magnifier box "Lupe" along
// the bottom, the yellow strip at the left. Sealed pictures (".pei") ask for
// the password first. Object name "qvfullview-133".
class ViewerDialog : public QDialog {
public:
    explicit ViewerDialog(QString path, QWidget* parent = nullptr);
    ~ViewerDialog() override;

    // Loads the picture (asking for a password where needed). False when the
    // viewer is to close at once (a cancelled or wrong password).
    bool load();

    BitmapWindow* bitmapWindow() const { return window_; }

    void zoomIn();
    void zoomOut();

    static bool isSealedName(const QString& path);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool openSealed();
    void layoutControls();

    QString path_;
    BitmapWindow* window_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* larger_ = nullptr;
    QPushButton* smaller_ = nullptr;
    QPushButton* whole_ = nullptr;
    QPushButton* oneToOne_ = nullptr;
    QCheckBox* magnifier_ = nullptr;
};

// The file opened by the next DisplayDlg.
void setPicturePath(const QString& path);
// Shows the viewer modally for that file.
void displayViewer();

}  // namespace qv::fullview
