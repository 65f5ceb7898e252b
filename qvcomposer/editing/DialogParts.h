#pragma once

#include <QString>

class QDialog;
class QLabel;
class QPushButton;
class QBoxLayout;
class QVBoxLayout;
class QWidget;

namespace qv::dialogparts {

// The suite's dialog look: the coloured strip at the left and a body beside
// it; the body layout is returned.
QVBoxLayout* StripBody(QDialog& dialog);
// A widget named after its control number ("control1010"), with an accessible name.
void Name(QWidget* widget, int controlId, const QString& accessibleName);
QLabel* Label(const QString& text, QWidget* buddy, QWidget* parent);
// "OK" (control1, default) and "Cancel" (control2) at the right of a row;
// `extra` buttons go first.
QPushButton* AddOkCancel(QDialog& dialog, QBoxLayout* body, QBoxLayout** row = nullptr);
// Shows why a value was refused, through the message layer.
void Refuse(QWidget* owner, const QString& text);

}  // namespace qv::dialogparts
