#pragma once

#include <QSpinBox>

namespace qv {

// A number field with spin buttons whose typed value is held to its range:
// typing 400 into a field of 0 ... 359 shows 359 at once, typing -5 into a
// field of 0 ... 255 shows 0 (a plain QSpinBox would refuse the keystroke
// instead). A number below the range that more digits could still bring into
// it (4 on the way to 40 in 10 ... 98) waits, and is raised to the minimum when
// editing ends. Every accepted keystroke emits valueChanged.
class ClampedSpinBox : public QSpinBox {
public:
    explicit ClampedSpinBox(QWidget* parent = nullptr);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;
    void fixup(QString& input) const override;
};

}  // namespace qv
