#pragma once

#include <memory>

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QStyle;

namespace qvnotices {

// The password dialogs: entry (225) and confirmation (224). Both hold a
// 10-character edit masked with "*" while "Hide password" is ticked.
// The entry dialog with confirmation asks for the password a second time
// in dialog 224 and ends with OK only when both texts are equal; otherwise
// it stays open with the entered text.
class PasswordDialog : public QDialog {
    Q_OBJECT

public:
    enum Kind : int { kConfirm = 224, kEntry = 225 };
    static constexpr int kMaxLength = 10;

    PasswordDialog(Kind kind, bool confirm);
    ~PasswordDialog() override;

    Kind kind() const { return kind_; }
    QString password() const;
    QLineEdit* edit() const { return edit_; }
    QCheckBox* hideBox() const { return hide_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    // How many times the confirmation was asked and did not match (for the caller's tests).
    int failedConfirmations() const { return failedConfirmations_; }

public slots:
    void accept() override;
    void reject() override;

private:
    void setMasked(bool masked);

    Kind kind_;
    bool confirm_;
    int failedConfirmations_ = 0;
    std::unique_ptr<QStyle> starStyle_;  // shows "*" as the password character
    QLineEdit* edit_ = nullptr;
    QCheckBox* hide_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace qvnotices
