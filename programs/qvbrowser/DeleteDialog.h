#pragma once

#include <QDialog>

class QCheckBox;

namespace qvbrowser {

// "Löschen von temporären Internetdateien": what to delete, all ticked at start.
class DeleteDialog : public QDialog {
    Q_OBJECT
public:
    struct Choice {
        bool history = true;         // 1002
        bool temporaryFiles = true;  // 1003
        bool cookies = true;         // 1005, only together with the temporary files
        bool addressList = true;     // 1006
    };

    explicit DeleteDialog(QWidget* parent = nullptr);
    Choice choice() const;

private:
    QCheckBox* history_ = nullptr;
    QCheckBox* temporary_ = nullptr;
    QCheckBox* recycle_ = nullptr;
    QCheckBox* cookies_ = nullptr;
    QCheckBox* addresses_ = nullptr;
};

}  // namespace qvbrowser
