/*
 * Lets the user pick one entry from a fixed list, with a preview picture beside it if the caller
 * passes one. A numeric type selects the window title and the list, and the answer is the position
 * of the chosen row in that list. The caller can ask the static helpers first whether a type
 * belongs here and whether it wants a picture, then constructs the dialog, runs it and reads
 * chosenIndex. The result is 1 for OK or a double click and 2 for the Cancel button.
 */
#include "ChoiceDialog.h"

#include <algorithm>
#include <initializer_list>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "bitmapwindow/BitmapWindow.h"
#include "platformui/DialogStrip.h"

namespace qvpickers {

// The numbers have gaps: 4, 6 to 13, 15 and 16 are not handled here. A type added to this test
// also needs its own case in caption and entries, or it gets the title and list of type 17.
bool ChoiceDialog::isChoiceType(std::uint32_t type) {
    return type == 1 || type == 2 || type == 3 || type == 5 || type == 14 || type == 17;
}

// A subset of the choice types: 14 and 17 do without a picture. The constructor does not ask this
// method; it goes by the pointer it is given.
bool ChoiceDialog::needsPicture(std::uint32_t type) {
    return type == 1 || type == 2 || type == 3 || type == 5;
}

QString ChoiceDialog::caption(std::uint32_t type) {
    switch (type) {
        case 1:
            return QCoreApplication::translate("CChoiceDialog", "choose effect");
        case 2:
            return QCoreApplication::translate("CChoiceDialog", "choose cut out");
        case 3:
            return QCoreApplication::translate("CChoiceDialog", "choose textposition");
        case 5:
            return QCoreApplication::translate("CChoiceDialog", "choose frame");
        case 14:
            return QCoreApplication::translate("CChoiceDialog", "choose page layout");
        // Type 17 ends up here, and so does any number that isChoiceType refuses, so the check has
        // to come before this call.
        default:
            return QCoreApplication::translate("CChoiceDialog", "select fun effects");
    }
}

namespace {

// Looks each text up when the list is built, so the entries follow the translation installed at
// that moment. The context must be the same string as in the QT_TRANSLATE_NOOP marks below,
// otherwise the lookup finds nothing and the English text is shown.
QStringList translated(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts) list << QCoreApplication::translate("CChoiceDialog", text);
    return list;
}

}  // namespace

// The order of the texts is part of the interface, because chosenIndex returns the bare position.
// Inserting or moving an entry changes the meaning of every index after it; a new one belongs at
// the end. QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves the literal as
// it is; translated does the lookup.
QStringList ChoiceDialog::entries(std::uint32_t type) {
    switch (type) {
        case 1:  // 28 effects
            return translated({QT_TRANSLATE_NOOP("CChoiceDialog", "Sepia"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Greyscale"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Negative"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Emboss"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Oil painting"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Mosaic"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Posterize"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Solarize"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Sharpen"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Soften"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Blur"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Motion blur"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Brightness"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Contrast"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Colourise"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Noise"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Pencil sketch"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Charcoal"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Watercolour"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Pixelate"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Edge detect"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Ripple"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Swirl"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Fish eye"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Cylinder"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Relief"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Old photo"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Vignette")});
        // The position says nothing about the ratio itself: index 5 is "Rectangle 16:9" and index
        // 7 the free rectangle.
        case 2:  // 22 shapes and ratios
            return translated({QT_TRANSLATE_NOOP("CChoiceDialog", "Rectangle 1:1"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Rectangle 4:3"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Rectangle 3:4"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Rectangle 3:2"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Rectangle 2:3"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Rectangle 16:9"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Rectangle 9:16"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Rectangle, free"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Circle"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Ellipse 4:3"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Ellipse 3:4"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Ellipse 3:2"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Ellipse 2:3"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Ellipse, free"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Rounded rectangle 1:1"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Rounded rectangle 4:3"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Rounded rectangle 3:4"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Heart"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Star"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Diamond"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Passport photo 35 × 45 mm"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "Photo 10 × 15 cm")});
        // The first nine run row by row through a 3 by 3 grid, so the index is row * 3 + column:
        // "bottom centre" is 2 * 3 + 1 = 7. "free" follows as 9, outside the grid.
        case 3:  // 10 positions
            return translated({QT_TRANSLATE_NOOP("CChoiceDialog", "top left"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "top centre"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "top right"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "middle left"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "centre"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "middle right"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "bottom left"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "bottom centre"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "bottom right"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "free")});
        // "no frame" has to stay first: index 0 is also what chosenIndex gives when no row is
        // current.
        case 5:
            return translated({QT_TRANSLATE_NOOP("CChoiceDialog", "no frame"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "thin line"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "double line"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "shadow"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "rounded"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "instant photo"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "passe-partout"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "torn edge")});
        // The index is not the number of pictures: "four pictures" is index 2.
        case 14:
            return translated({QT_TRANSLATE_NOOP("CChoiceDialog", "one picture"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "two pictures"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "four pictures"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "six pictures"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "nine pictures")});
        // The list for type 17, and like the title also the fallback for unknown numbers. No type
        // gets an empty list, which the constructor relies on when it limits the initial row.
        default:
            return translated({QT_TRANSLATE_NOOP("CChoiceDialog", "big nose"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "alien eyes"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "egg head"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "wobble"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "tunnel"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "mirror left"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "mirror right"),
                               QT_TRANSLATE_NOOP("CChoiceDialog", "twirl")});
    }
}

// Builds the whole dialog, so it can be run straight after construction. A null picture means no
// preview, and initial may be out of range. The widgets are children of the dialog and the inner
// layouts belong to the outer one, so nothing here has to be deleted by hand.
ChoiceDialog::ChoiceDialog(std::uint32_t type, const qv::Bitmap* picture, int initial,
                           QWidget* parent)
    : QDialog(parent) {
    // Carries the type, for example "qvpickers-choice14", so each kind of choice can be told apart
    // by name.
    setObjectName(QStringLiteral("qvpickers-choice%1").arg(type));
    setWindowTitle(caption(type));
    setModal(true);
    // Closing this dialog must not make Qt quit the application, even if no other window is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The same number that OK ends with, stored as a property so that code which only has a
    // QDialog can read it.
    setProperty("qvDefaultResult", 1);

    auto* root = new QHBoxLayout(this);
    // No outer margins, so the coloured strip reaches the edge of the window; the body layout
    // brings its own spacing.
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(new qv::DialogStrip(QColor(255, 0, 0), this));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 10, 12, 10);
    body->setSpacing(8);
    root->addLayout(body, 1);

    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("choices"));
    list_->setAccessibleName(caption(type));
    list_->addItems(entries(type));
    list_->setMinimumSize(200, 220);
    // Pulls a bad start value to the nearest row: with the five entries of type 14, 9 becomes 4
    // and -3 becomes 0. std::clamp needs an upper bound not below the lower one, so the list has
    // to be filled before this line and must not be empty.
    list_->setCurrentRow(std::clamp(initial, 0, list_->count() - 1));
    row->addWidget(list_, 1);
    // Without a picture the list takes the full width of the row. With one, the preview keeps its
    // fixed size and only the list grows with the dialog.
    if (picture) {
        auto* window = new qv::BitmapWindow(this);
        window->setObjectName(QCoreApplication::translate("CChoiceDialog", "picture"));
        window->setAccessibleName(QCoreApplication::translate("CChoiceDialog", "picture"));
        window->setFrameShape(QFrame::StyledPanel);
        window->setBackground(palette().color(QPalette::Mid));
        window->setFixedSize(224, 224);
        window->setBitmap(*picture);
        // Fits the picture into the fixed square, whatever its own size.
        window->setZoomMode(qv::BitmapWindow::ZoomMode::Fit);
        row->addWidget(window, 0, Qt::AlignTop);
    }
    body->addLayout(row, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(QCoreApplication::translate("CChoiceDialog", "OK"), this);
    ok->setObjectName(QStringLiteral("control1"));
    // Makes Enter act like a click on OK.
    ok->setDefault(true);
    auto* cancel = new QPushButton(QCoreApplication::translate("CChoiceDialog", "Cancel"), this);
    cancel->setObjectName(QStringLiteral("control2"));
    for (QPushButton* b : {ok, cancel}) {
        b->setMinimumWidth(80);
        buttons->addWidget(b);
    }
    body->addLayout(buttons);
    // The results are the numbers in the button names, control1 and control2. Cancel gives 2 and
    // not QDialog::Rejected, which is 0, so a caller has to compare with 1 instead of testing for
    // non-zero.
    connect(ok, &QPushButton::clicked, this, [this] { done(1); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(2); });
    // The double click has already made its row the current one, so chosenIndex returns the entry
    // that was hit.
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { done(1); });
    // Lets the arrow keys move through the entries as soon as the dialog opens.
    list_->setFocus();
}

ChoiceDialog::~ChoiceDialog() = default;

// currentRow is -1 when no row is current; that becomes 0, so the result can be used as an index
// into entries for the same type. It reports the current row however the dialog ended, so the
// caller has to check for result 1 first.
int ChoiceDialog::chosenIndex() const {
    return std::max(0, list_->currentRow());
}

}  // namespace qvpickers
