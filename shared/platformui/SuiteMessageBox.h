#pragma once

#include <QMessageBox>

#include "platformui/MessageLook.h"

namespace qv {

class DialogStrip;

// A message box in the look of the suite's message component: the red strip
// along the left edge, the icon of the message's kind and a window title that
// names the program.
class SuiteMessageBox : public QMessageBox {
    Q_OBJECT

public:
    SuiteMessageBox(MessageKind kind, const QString& caption, const QString& text,
                    QWidget* owner = nullptr);

    MessageKind kind() const { return kind_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    MessageKind kind_;
    DialogStrip* strip_ = nullptr;
};

}  // namespace qv
