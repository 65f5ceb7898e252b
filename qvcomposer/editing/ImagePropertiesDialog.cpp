/*
 * Shows a picture's position, angle and size in five number fields and gives them back once they
 * pass the checks. Only the height is part of the result; the width is worked out from it through
 * aspect_, and typing in either of the two rewrites the other. OK and "load image" both end in
 * accept, which reads the fields into a copy and replaces result_ only when Read succeeds.
 */
#include "editing/ImagePropertiesDialog.h"

#include <cmath>

#include <QBoxLayout>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "editing/DialogParts.h"
#include "editing/NumberEdit.h"
#include "editing/ObjectEdits.h"

namespace qv {

namespace {
CNumberEdit* NumberField(QWidget* parent, int id, const QString& name, double value, bool minus) {
    auto* e = new CNumberEdit(parent);
    e->SetAllowMinus(minus);
    dialogparts::Name(e, id, name);
    // Read later parses this text and not the original number, so OK without any typing can return
    // a value that differs slightly from the one passed in.
    e->setText(edits::FormatNumber(edits::FloorHundredths(value)));
    e->setMaximumWidth(90);
    return e;
}
}  // namespace

CImagePropertiesDialog::CImagePropertiesDialog(const ImageProperties& shown,
                                               std::function<QString()> pickPicture,
                                               QWidget* parent)
    : QDialog(parent), pickPicture_(std::move(pickPicture)), result_(shown) {
    setObjectName(QStringLiteral("qvcomposer-242"));
    setWindowTitle(QCoreApplication::translate("CImagePropertiesDialog", "imageproperties"));
    // Without the guard a zero height would divide by zero, and a zero width would make aspect_ 0,
    // by which WidthEdited divides; such sizes keep the ratio 1.0. The cast matters too: 800 x 600
    // gives about 1.33, where integer division would give 1.
    if (shown.pictureWidth > 0 && shown.pictureHeight > 0)
        aspect_ = double(shown.pictureWidth) / shown.pictureHeight;
    QVBoxLayout* body = dialogparts::StripBody(*this);
    auto* grid = new QGridLayout;
    x_ = NumberField(this, 1010,
                     QCoreApplication::translate("CImagePropertiesDialog", "startpoint X:"),
                     shown.x, true);
    y_ = NumberField(this, 1011,
                     QCoreApplication::translate("CImagePropertiesDialog", "startpoint Y:"),
                     shown.y, true);
    angle_ =
        NumberField(this, 1012, QCoreApplication::translate("CImagePropertiesDialog", "angle :"),
                    shown.angle, true);
    height_ =
        NumberField(this, 1016, QCoreApplication::translate("CImagePropertiesDialog", "height:"),
                    shown.height, false);
    width_ =
        NumberField(this, 1017, QCoreApplication::translate("CImagePropertiesDialog", "width:"),
                    shown.height * aspect_, false);
    // The macro only marks the labels for translation; the lookup happens in the loop below.
    const struct {
        CNumberEdit* edit;
        const char* label;
        const char* unit;
    } rows[] = {{x_, QT_TRANSLATE_NOOP("CImagePropertiesDialog", "startpoint X:"), "[mm]"},
                {y_, QT_TRANSLATE_NOOP("CImagePropertiesDialog", "startpoint Y:"), "[mm]"},
                {angle_, QT_TRANSLATE_NOOP("CImagePropertiesDialog", "angle :"), "[\u00b0]"},
                {height_, QT_TRANSLATE_NOOP("CImagePropertiesDialog", "height:"), "[mm]"},
                {width_, QT_TRANSLATE_NOOP("CImagePropertiesDialog", "width:"), "[mm]"}};
    int r = 0;
    for (const auto& row : rows) {
        grid->addWidget(
            dialogparts::Label(QCoreApplication::translate("CImagePropertiesDialog", row.label),
                               row.edit, this),
            r, 0);
        grid->addWidget(row.edit, r, 1);
        grid->addWidget(new QLabel(QString::fromUtf8(row.unit), this), r, 2);
        ++r;
    }
    // The empty fourth column takes the spare width, so the units stay next to their fields.
    grid->setColumnStretch(3, 1);
    body->addLayout(grid);
    // textEdited comes from typing and not from setText, so filling the fields above starts no
    // recalculation.
    connect(height_, &QLineEdit::textEdited, this, &CImagePropertiesDialog::HeightEdited);
    connect(width_, &QLineEdit::textEdited, this, &CImagePropertiesDialog::WidthEdited);

    QBoxLayout* row = nullptr;
    QPushButton* ok = dialogparts::AddOkCancel(*this, body, &row);
    connect(ok, &QPushButton::clicked, this, &CImagePropertiesDialog::accept);
    auto* load =
        new QPushButton(QCoreApplication::translate("CImagePropertiesDialog", "load image"), this);
    dialogparts::Name(load, 1019,
                      QCoreApplication::translate("CImagePropertiesDialog", "load image"));
    // Push buttons in a dialog are auto-default; with the focus on this one, Enter would open the
    // file choice instead of pressing OK.
    load->setAutoDefault(false);
    // Index 0 lies before the stretch that AddOkCancel put first, so this button stands at the
    // left edge and the other two stay at the right.
    row->insertWidget(0, load);
    connect(load, &QPushButton::clicked, this, &CImagePropertiesDialog::LoadImage);
}

// With a picture of 1.5 the typed height 40 writes 60 as the width. Text that is not yet a number
// leaves the other field as it is, and writing_ stops the two handlers from answering each other.
void CImagePropertiesDialog::HeightEdited() {
    if (writing_) return;
    const auto h = edits::ParseNumber(height_->text());
    if (!h) return;
    writing_ = true;
    width_->setText(edits::FormatNumber(*h * aspect_));
    writing_ = false;
}

void CImagePropertiesDialog::WidthEdited() {
    if (writing_) return;
    const auto w = edits::ParseNumber(width_->text());
    if (!w) return;
    writing_ = true;
    height_->setText(edits::FormatNumber(*w / aspect_));
    writing_ = false;
}

void CImagePropertiesDialog::LoadImage() {
    if (!pickPicture_) return;
    const QString path = pickPicture_();
    if (path.isEmpty()) return;
    // Must be set before accept, which starts from a copy of result_. If accept then refuses a
    // field, the dialog stays open and the path is kept for the next OK.
    result_.newPicture = path;
    accept();
}

// Fills `out` field by field and stops at the first bad one, which gets the focus with its text
// selected. On failure `out` may be half written, so the caller passes a copy.
bool CImagePropertiesDialog::Read(ImageProperties* out) {
    auto number = [this](CNumberEdit* e, double* v) {
        const auto n = edits::ParseNumber(e->text());
        if (!n) {
            dialogparts::Refuse(this, QCoreApplication::translate("CImagePropertiesDialog",
                                                                  "Please enter a number."));
            e->setFocus();
            e->selectAll();
            return false;
        }
        *v = *n;
        return true;
    };
    if (!number(x_, &out->x) || !number(y_, &out->y) || !number(angle_, &out->angle) ||
        !number(height_, &out->height))
        return false;
    double width = 0;
    if (!number(width_, &width)) return false;
    // The width is checked although it is not returned: at a ratio of 3 a height of 4000 passes,
    // but its width of 12000 is above the limit that the message names.
    for (auto [edit, v] : {std::pair{height_, out->height}, std::pair{width_, width}}) {
        // Written as !(v > 0) so that a NaN is refused as well; v <= 0 would let it through.
        if (!(v > 0) || v > edits::kMaxSizeMm) {
            dialogparts::Refuse(this,
                                QCoreApplication::translate(
                                    "CImagePropertiesDialog",
                                    "Please enter a number greater than 0 and at most 10000."));
            edit->setFocus();
            edit->selectAll();
            return false;
        }
    }
    return true;
}

void CImagePropertiesDialog::accept() {
    ImageProperties read = result_;
    if (!Read(&read)) return;
    result_ = read;
    QDialog::accept();
}

}  // namespace qv
