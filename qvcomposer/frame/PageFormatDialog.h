#pragma once

#include <QDialog>

class QRadioButton;

// Dialog 197, "pageformat": portrait (the default) or landscape for a blank page.
class CPageFormatDialog final : public QDialog {
public:
    explicit CPageFormatDialog(QWidget* parent = nullptr);
    bool IsLandscape() const;
    void SetLandscape(bool landscape);

private:
    QRadioButton* m_pPortrait = nullptr;   // child
    QRadioButton* m_pLandscape = nullptr;  // child
};
