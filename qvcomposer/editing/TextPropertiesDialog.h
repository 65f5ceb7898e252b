#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace qv {

class CNumberEdit;

// What the text-properties dialog shows and gives back.
struct TextProperties {
    double x = 0, y = 0, angle = 0;
    double fontSize = 7.5;  // mm
    int lineDistance = 15;  // %
    QString text;           // with "\r\n" line breaks
    int align = 0;          // 0 left, 6 centred, 2 right
    bool mirrorHorizontal = false;
    bool mirrorVertical = false;
};

// "textproperties": start point, angle, font size, line distance, the words,
// the alignment and the mirroring of one text. Numbers take a comma as the
// decimal point; a size or distance out of range is held at the nearest bound.
class CTextPropertiesDialog : public QDialog {
public:
    explicit CTextPropertiesDialog(const TextProperties& shown, QWidget* parent = nullptr);

    // Valid after the dialog was accepted.
    TextProperties Result() const { return result_; }
    void accept() override;

private:
    bool Read(TextProperties* out);

    CNumberEdit* x_;
    CNumberEdit* y_;
    CNumberEdit* angle_;
    CNumberEdit* size_;
    CNumberEdit* distance_;
    QPlainTextEdit* text_;
    QRadioButton* left_;
    QRadioButton* centre_;
    QRadioButton* right_;
    QCheckBox* mirrorH_;
    QCheckBox* mirrorV_;
    TextProperties result_;
};

}  // namespace qv
