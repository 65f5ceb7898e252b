#pragma once

#include <QDialog>
#include <QString>

class QRadioButton;

namespace qv {

// Lets the user choose the language of the suite's programs: the system's
// language (the locale decides), German or English. The choice is the user's
// setting "Language" (qv::Language) and counts from the next start of a
// program, as the dialog says. OK stores a changed choice; a choice that
// cannot be stored is reported and the dialog stays open.
class LanguageDialog final : public QDialog {
public:
    explicit LanguageDialog(QWidget* parent = nullptr);

    // The choice shown: "de", "en", or empty for the system's language.
    QString choice() const;

    void accept() override;

    // Shows the dialog modally; true when a new choice was stored.
    static bool run(QWidget* parent);

private:
    QRadioButton* system_ = nullptr;
    QRadioButton* german_ = nullptr;
    QRadioButton* english_ = nullptr;
    QString initial_;
};

}  // namespace qv
