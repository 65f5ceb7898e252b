#pragma once

#include <optional>

#include <QDialog>

class QButtonGroup;
class QCheckBox;

// The resolution choice of the picture export (dialog 225 "select resolution").
struct ResolutionChoice {
    int dpi = 150;
    bool autotrim = false;
};

class CResolutionDialog : public QDialog {
public:
    explicit CResolutionDialog(QWidget* parent = nullptr);

    // The choice; a state without a checked resolution counts as 300.
    ResolutionChoice Choice() const;

    // Runs the dialog through the message layer; nothing on Cancel.
    static std::optional<ResolutionChoice> Ask(QWidget* parent);

private:
    QButtonGroup* m_pResolutions;
    QCheckBox* m_pAutotrim;
};
