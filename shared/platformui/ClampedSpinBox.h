#pragma once

#include <QSpinBox>

namespace qv {

// A number field with spin buttons whose typed value is held to its range at
// once: typing 400 into a field of 0 ... 359 shows 359, typing -5 into a field
// of 0 ... 255 shows 0 (a plain QSpinBox would refuse the keystroke instead).
// Every accepted keystroke emits valueChanged, as the suite's fields do.
class ClampedSpinBox : public QSpinBox {
public:
    explicit ClampedSpinBox(QWidget* parent = nullptr);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;
    void fixup(QString& input) const override;
};

}  // namespace qv
