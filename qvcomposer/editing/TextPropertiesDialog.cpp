/*
 * Shows the properties of one text in a form and reads them back when the user accepts. The
 * constructor fills the controls from a TextProperties and keeps a copy in result_. On OK, accept
 * lets Read fill a working copy, and only a complete reading replaces result_. A refused entry
 * therefore leaves both the dialog open and the stored result unchanged.
 */
#include "editing/TextPropertiesDialog.h"

#include <algorithm>
#include <cmath>

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "editing/DialogParts.h"
#include "editing/NumberEdit.h"
#include "editing/ObjectEdits.h"

namespace qv {

namespace {
// The field holds the formatted text, not the original double. Read parses that text, so digits
// dropped by the formatting do not come back, even when the user changes nothing.
CNumberEdit* NumberField(QWidget* parent, int id, const QString& name, double value, bool minus) {
    auto* e = new CNumberEdit(parent);
    e->SetAllowMinus(minus);
    dialogparts::Name(e, id, name);
    e->setText(edits::FormatNumber(edits::FloorHundredths(value)));
    e->setMaximumWidth(90);
    return e;
}
}  // namespace

CTextPropertiesDialog::CTextPropertiesDialog(const TextProperties& shown, QWidget* parent)
    : QDialog(parent), result_(shown) {
    setObjectName(QStringLiteral("qvcomposer-233"));
    setWindowTitle(QCoreApplication::translate("CTextPropertiesDialog", "textproperties"));
    QVBoxLayout* body = dialogparts::StripBody(*this);

    auto* grid = new QGridLayout;
    x_ = NumberField(this, 1010,
                     QCoreApplication::translate("CTextPropertiesDialog", "startpoint X:"), shown.x,
                     true);
    y_ = NumberField(this, 1011,
                     QCoreApplication::translate("CTextPropertiesDialog", "startpoint Y:"), shown.y,
                     true);
    angle_ =
        NumberField(this, 1012, QCoreApplication::translate("CTextPropertiesDialog", "angle :"),
                    shown.angle, true);
    size_ =
        NumberField(this, 1016, QCoreApplication::translate("CTextPropertiesDialog", "fontsize:"),
                    shown.fontSize, false);
    distance_ = NumberField(
        this, 1017, QCoreApplication::translate("CTextPropertiesDialog", "linedistance:"), 0, true);
    // The line distance is a whole number of percent, so it replaces the text NumberField made
    // from the placeholder 0.
    distance_->setText(QString::number(shown.lineDistance));
    // The labels are only marked for translation here and looked up in the loop. They repeat the
    // accessible names given above, so change both together.
    const struct {
        CNumberEdit* edit;
        const char* label;
        const char* unit;
    } rows[] = {{x_, QT_TRANSLATE_NOOP("CTextPropertiesDialog", "startpoint X:"), "[mm]"},
                {y_, QT_TRANSLATE_NOOP("CTextPropertiesDialog", "startpoint Y:"), "[mm]"},
                {angle_, QT_TRANSLATE_NOOP("CTextPropertiesDialog", "angle :"), "[\u00b0]"},
                {size_, QT_TRANSLATE_NOOP("CTextPropertiesDialog", "fontsize:"), "[mm]"},
                {distance_, QT_TRANSLATE_NOOP("CTextPropertiesDialog", "linedistance:"), "[%]"}};
    int r = 0;
    for (const auto& row : rows) {
        grid->addWidget(
            dialogparts::Label(QCoreApplication::translate("CTextPropertiesDialog", row.label),
                               row.edit, this),
            r, 0);
        grid->addWidget(row.edit, r, 1);
        // The degree sign is not ASCII, so the units are decoded as UTF-8.
        grid->addWidget(new QLabel(QString::fromUtf8(row.unit), this), r, 2);
        ++r;
    }
    // The empty fourth column takes the spare width and keeps the units next to their fields.
    grid->setColumnStretch(3, 1);
    body->addLayout(grid);

    text_ = new QPlainTextEdit(edits::ToEditLineBreaks(shown.text), this);
    dialogparts::Name(text_, 1174, QCoreApplication::translate("CTextPropertiesDialog", "text"));
    text_->setTabChangesFocus(true);
    text_->setMinimumHeight(80);
    body->addWidget(dialogparts::Label(
        QCoreApplication::translate("CTextPropertiesDialog", "text:"), text_, this));
    body->addWidget(text_, 1);

    auto* choices = new QHBoxLayout;
    // Radio buttons with the same parent exclude one another, so this box also forms the group; no
    // QButtonGroup is needed.
    auto* alignBox = new QGroupBox(this);
    auto* alignRows = new QVBoxLayout(alignBox);
    left_ = new QRadioButton(QCoreApplication::translate("CTextPropertiesDialog", "left adjusted"),
                             alignBox);
    centre_ =
        new QRadioButton(QCoreApplication::translate("CTextPropertiesDialog", "centerd"), alignBox);
    right_ = new QRadioButton(
        QCoreApplication::translate("CTextPropertiesDialog", "right adjusted"), alignBox);
    dialogparts::Name(left_, 1013, left_->text());
    dialogparts::Name(centre_, 1014, centre_->text());
    dialogparts::Name(right_, 1015, right_->text());
    // An alignment other than 6 or 2 checks "left adjusted", and Read then returns it as 0.
    for (QRadioButton* b : {left_, centre_, right_}) alignRows->addWidget(b);
    (shown.align == 6 ? centre_ : shown.align == 2 ? right_ : left_)->setChecked(true);
    auto* mirrorBox = new QGroupBox(this);
    auto* mirrorRows = new QVBoxLayout(mirrorBox);
    mirrorH_ = new QCheckBox(
        QCoreApplication::translate("CTextPropertiesDialog", "mirror horizontally"), mirrorBox);
    mirrorV_ = new QCheckBox(
        QCoreApplication::translate("CTextPropertiesDialog", "mirror vertically"), mirrorBox);
    dialogparts::Name(mirrorH_, 1018, mirrorH_->text());
    dialogparts::Name(mirrorV_, 1019, mirrorV_->text());
    mirrorH_->setChecked(shown.mirrorHorizontal);
    mirrorV_->setChecked(shown.mirrorVertical);
    mirrorRows->addWidget(mirrorH_);
    mirrorRows->addWidget(mirrorV_);
    mirrorRows->addStretch(1);
    choices->addWidget(alignBox);
    choices->addWidget(mirrorBox);
    body->addLayout(choices);

    QPushButton* ok = dialogparts::AddOkCancel(*this, body);
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &CTextPropertiesDialog::accept);
}

// Fills `out` step by step and stops at the first entry it has to refuse, so after false `out` may
// be partly overwritten. Callers should pass a copy, as accept does.
bool CTextPropertiesDialog::Read(TextProperties* out) {
    // Parses one field. On failure it shows the message and selects the field's text, ready to be
    // typed over; `*v` is left untouched.
    auto number = [this](CNumberEdit* e, double* v) {
        const auto n = edits::ParseNumber(e->text());
        if (!n) {
            dialogparts::Refuse(this, QCoreApplication::translate("CTextPropertiesDialog",
                                                                  "Please enter a number."));
            e->setFocus();
            e->selectAll();
            return false;
        }
        *v = *n;
        return true;
    };
    double distance = 0;
    // The || chain stops at the first bad field, so the user sees one message and the focus stays
    // on that field.
    if (!number(x_, &out->x) || !number(y_, &out->y) || !number(angle_, &out->angle) ||
        !number(size_, &out->fontSize) || !number(distance_, &distance))
        return false;
    // A size out of range is corrected silently, while the start point and the angle are taken as
    // typed.
    out->fontSize = std::clamp(out->fontSize, edits::kMinFontMm, edits::kMaxFontMm);
    // Clamping comes before rounding, so a huge entry cannot overflow the int. A distance of 12.5
    // within the bounds becomes 13.
    out->lineDistance = int(std::lround(
        std::clamp(distance, double(edits::kMinLineDistance), double(edits::kMaxLineDistance))));
    out->text = edits::ToFileLineBreaks(text_->toPlainText());
    // The check runs on the text with the file's line breaks, the form that is returned.
    const QString refusal = edits::TextRefusal(out->text);
    if (!refusal.isEmpty()) {
        dialogparts::Refuse(this, refusal);
        text_->setFocus();
        return false;
    }
    // These codes must match the ones the constructor tests when it checks a button.
    out->align = centre_->isChecked() ? 6 : right_->isChecked() ? 2 : 0;
    out->mirrorHorizontal = mirrorH_->isChecked();
    out->mirrorVertical = mirrorV_->isChecked();
    return true;
}

void CTextPropertiesDialog::accept() {
    // Starting from result_ gives any field that Read does not set its earlier value.
    TextProperties read = result_;
    if (!Read(&read)) return;
    result_ = read;
    QDialog::accept();
}

}  // namespace qv
