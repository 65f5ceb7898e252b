/*
 * Builds a small dialog of three radio buttons, preselects the one that matches the stored
 * language setting and writes the setting back on OK. The value found at construction is kept in
 * initial_; both accept and run compare the current choice with it, so confirming an unchanged
 * choice neither writes anything nor counts as a change. The dialog is shown through
 * MessageLayer::runModal, so handlers and the message log can answer it.
 */
#include "platformui/LanguageDialog.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/Language.h"
#include "platformui/MessageLayer.h"

namespace qv {
namespace {

// The languages by their own names, as language choosers show them.
QString nativeName(const QString& language) {
    // An empty result for other languages makes the constructor label the system button without a
    // name in parentheses.
    if (language == QLatin1String("de")) return QStringLiteral("Deutsch");
    if (language == QLatin1String("en")) return QStringLiteral("English");
    return {};
}

}  // namespace

LanguageDialog::LanguageDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("qvlanguage"));
    setWindowTitle(QCoreApplication::translate("LanguageDialog", "Language"));
    // MessageLayer::runModal returns this value when the message log answers the dialog, so such a
    // run counts as cancelled and run returns false.
    setProperty("qvDefaultResult", int(QDialog::Rejected));
    auto* layout = new QVBoxLayout(this);

    auto* intro = new QLabel(
        QCoreApplication::translate("LanguageDialog", "Language of the programs:"), this);
    layout->addWidget(intro);
    const QString system = nativeName(Language::systemLanguage());
    system_ = new QRadioButton(
        system.isEmpty()
            ? QCoreApplication::translate("LanguageDialog", "&System language")
            : QCoreApplication::translate("LanguageDialog", "&System language (%1)").arg(system),
        this);
    system_->setObjectName(QStringLiteral("system"));
    german_ = new QRadioButton(QStringLiteral("&Deutsch"), this);
    german_->setObjectName(QStringLiteral("de"));
    english_ = new QRadioButton(QStringLiteral("&English"), this);
    english_->setObjectName(QStringLiteral("en"));
    // The languages by their own names in every language.
    for (QRadioButton* own : {german_, english_}) own->setProperty("qvSameInEveryLanguage", true);
    auto* group = new QButtonGroup(this);
    for (QRadioButton* button : {system_, german_, english_}) {
        group->addButton(button);
        layout->addWidget(button);
    }
    intro->setBuddy(system_);

    const QString stored = Language::setting().toLower();
    // Anything but "de" or "en" is treated as the system's language and kept as an empty string,
    // the same form choice returns. A stored "DE" has been lowered before and selects German; a
    // stored "C" selects the system button.
    initial_ = stored == QLatin1String("de") || stored == QLatin1String("en") ? stored : QString();
    (initial_ == QLatin1String("de")   ? german_
     : initial_ == QLatin1String("en") ? english_
                                       : system_)
        ->setChecked(true);

    auto* note = new QLabel(
        QCoreApplication::translate(
            "LanguageDialog", "The new language takes effect the next time a program starts."),
        this);
    note->setObjectName(QStringLiteral("note"));
    note->setWordWrap(true);
    layout->addSpacing(6);
    layout->addWidget(note);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &LanguageDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    // Wide enough for the note on two lines at most, in either language.
    setMinimumWidth(fontMetrics().averageCharWidth() * 44);
}

// The system button needs no test of its own: an empty string is what remains when neither
// language is checked.
QString LanguageDialog::choice() const {
    if (german_->isChecked()) return QStringLiteral("de");
    if (english_->isChecked()) return QStringLiteral("en");
    return {};
}

void LanguageDialog::accept() {
    // An unchanged choice leaves the setting as it is (also a "C" of a tester).
    if (choice() != initial_ && !Language::setSetting(choice())) {
        MessageLayer::messageBox(
            this,
            QCoreApplication::translate(
                "LanguageDialog",
                "The language could not be stored: the settings file cannot be written."),
            windowTitle(), MB_OK | MB_ICONWARNING);
        // Returning before QDialog::accept keeps the dialog open, so the user can try again or
        // cancel after the failed write.
        return;
    }
    QDialog::accept();
}

bool LanguageDialog::run(QWidget* parent) {
    LanguageDialog dialog(parent);
    const QString before = dialog.initial_;
    // Both conditions are needed: OK on an unchanged choice also ends as Accepted, but must not be
    // reported as a new language.
    return MessageLayer::runModal(dialog) == QDialog::Accepted && dialog.choice() != before;
}

}  // namespace qv
