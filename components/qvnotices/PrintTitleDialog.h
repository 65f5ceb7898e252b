#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QPushButton;

namespace qvnotices {

// Dialog 223: the headline printed above a print job, up to 255 characters
// over several lines (Enter starts a new line; OK ends the dialog).
class PrintTitleDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 223;
    static constexpr int kMaxLength = 255;

    explicit PrintTitleDialog(const QString& initial);
    ~PrintTitleDialog() override;

    QString headline() const;
    QPlainTextEdit* edit() const { return edit_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

public slots:
    void accept() override;
    void reject() override;

private:
    void enforceLimit();

    QPlainTextEdit* edit_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool limiting_ = false;
};

}  // namespace qvnotices
