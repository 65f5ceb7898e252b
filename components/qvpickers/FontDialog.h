#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QCheckBox;
class QListWidget;

namespace qvpickers {

class FontPreview;

// The font dialog 103 "choose a font": the sorted list "available fonts", the
// check boxes "bold", "inclined" and "underline", a preview of the chosen font
// and the red side strip. OK ends with 1, Cancel and Escape with 2.
class FontDialog : public QDialog {
    Q_OBJECT

public:
    // The faces the designs name: listed whether or not a font of that name is
    // installed (fontconfig gives the metric-compatible substitute), so that a
    // design's font is found and selected.
    static const QStringList& designFaces();
    // The list's contents: every scalable family with Latin letters not
    // beginning with "@", plus designFaces(), sorted without regard to case.
    static QStringList availableFonts();

    FontDialog(const QString& inputFontName, bool bold, bool inclined, bool underline,
               QWidget* parent = nullptr);
    ~FontDialog() override;

    // The selected name: the input name until a list entry is chosen.
    QString selectedFontName() const { return selected_; }
    bool bold() const;
    bool inclined() const;
    bool underline() const;

public slots:
    void reject() override { done(2); }

private:
    void takeSelection();
    void refreshPreview();

    QString selected_;
    QListWidget* list_ = nullptr;
    QCheckBox* bold_ = nullptr;
    QCheckBox* inclined_ = nullptr;
    QCheckBox* underline_ = nullptr;
    FontPreview* preview_ = nullptr;
};

}  // namespace qvpickers
