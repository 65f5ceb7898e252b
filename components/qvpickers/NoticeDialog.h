#pragma once

#include <cstdint>

#include <QDialog>

namespace qvpickers {

// The notices of the selection component (types 8, 9, 10, 12, 13: dialogs
// 206, 204, 209, 210, 211): the red strip, an information icon, the text and
// an OK button (1); Escape ends with 2.
class NoticeDialog : public QDialog {
    Q_OBJECT

public:
    static bool isNoticeType(std::uint32_t type);
    static int dialogId(std::uint32_t type);
    static QString text(std::uint32_t type);

    explicit NoticeDialog(std::uint32_t type, QWidget* parent = nullptr);

public slots:
    void reject() override { done(2); }
};

}  // namespace qvpickers
