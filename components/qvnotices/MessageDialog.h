#pragma once

#include <cstdint>

#include <QDialog>
#include <QString>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace qvnotices {

// The message dialogs 218 to 222: a window titled with the program's name, the
// red side strip, an icon, the centred message text (222: the file's name below
// it, as text), and the buttons of the template. Each button ends the dialog
// with its control id (1 OK/Yes, 2 No/Cancel, 6 Yes, 7 No); Escape ends it with 2.
class MessageDialog : public QDialog {
    Q_OBJECT

public:
    enum Template : int {
        kYesNo = 218,             // "Yes" (1), "No" (2)
        kOk = 219,                // "OK" (1)
        kOkCancel = 220,          // "OK" (1), "Cancel" (2)
        kOkSecond = 221,          // "OK" (1), second layout
        kYesNoCancelTitle = 222,  // "Yes" (6), "No" (7), "Cancel" (2) and the file title
    };
    enum class Icon : int { Information = 1, Error = 2, Question = 3, Warning = 4 };

    // The file title "-1" means none.
    static inline const QString kNoFileTitle = QStringLiteral("-1");

    MessageDialog(Template dialogId, std::uint32_t messageId, const QString& text, Icon icon,
                  const QString& fileTitle = kNoFileTitle);
    ~MessageDialog() override;

    Template dialogId() const { return dialogId_; }
    Icon icon() const { return icon_; }
    // The button of control id `id` (1, 2, 6 or 7), or null when the template has none.
    QPushButton* button(int id) const;
    // The answer a person pressing Enter gets.
    int defaultResult() const;

public slots:
    void reject() override;

private:
    void addButton(QHBoxLayout* row, int id, const QString& text, bool isDefault);

    Template dialogId_;
    Icon icon_;
    QLabel* text_ = nullptr;
    QLabel* fileTitle_ = nullptr;
};

}  // namespace qvnotices
