#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace qv::fullview {

// "Passworteingabe": at most 10 characters; "Passworteingabe verstecken"
// (checked at first) shows each character as "*". OK with a longer entry is
// refused with a message and the dialog stays open. Object name
// "qvfullview-206"; controls "control<id>" (edit 207, check box 209).
class PasswordDialog : public QDialog {
public:
    static constexpr int kMaxLength = 10;

    explicit PasswordDialog(QWidget* parent = nullptr);
    ~PasswordDialog() override;

    // The accepted password. Wiped when the dialog goes.
    QString password() const;
    void accept() override;

private:
    QLineEdit* edit_ = nullptr;
    QCheckBox* hide_ = nullptr;
};

}  // namespace qv::fullview
