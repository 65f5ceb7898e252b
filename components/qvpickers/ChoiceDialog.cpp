#include "ChoiceDialog.h"

#include <algorithm>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "bitmapwindow/BitmapWindow.h"
#include "platformui/DialogStrip.h"

namespace qvpickers {

bool ChoiceDialog::isChoiceType(std::uint32_t type) {
    return type == 1 || type == 2 || type == 3 || type == 5 || type == 14 || type == 17;
}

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
        default:
            return QCoreApplication::translate("CChoiceDialog", "select fun effects");
    }
}

QStringList ChoiceDialog::entries(std::uint32_t type) {
    switch (type) {
        case 1:  // 28 effects
            return {"Sepia",       "Greyscale",     "Negative",   "Emboss",      "Oil painting",
                    "Mosaic",      "Posterize",     "Solarize",   "Sharpen",     "Soften",
                    "Blur",        "Motion blur",   "Brightness", "Contrast",    "Colourise",
                    "Noise",       "Pencil sketch", "Charcoal",   "Watercolour", "Pixelate",
                    "Edge detect", "Ripple",        "Swirl",      "Fish eye",    "Cylinder",
                    "Relief",      "Old photo",     "Vignette"};
        case 2:  // 22 shapes and ratios
            return {"Rectangle 1:1",
                    "Rectangle 4:3",
                    "Rectangle 3:4",
                    "Rectangle 3:2",
                    "Rectangle 2:3",
                    "Rectangle 16:9",
                    "Rectangle 9:16",
                    "Rectangle, free",
                    "Circle",
                    "Ellipse 4:3",
                    "Ellipse 3:4",
                    "Ellipse 3:2",
                    "Ellipse 2:3",
                    "Ellipse, free",
                    "Rounded rectangle 1:1",
                    "Rounded rectangle 4:3",
                    "Rounded rectangle 3:4",
                    "Heart",
                    "Star",
                    "Diamond",
                    "Passport photo 35 × 45 mm",
                    "Photo 10 × 15 cm"};
        case 3:  // 10 positions
            return {"top left",     "top centre",  "top right",     "middle left",  "centre",
                    "middle right", "bottom left", "bottom centre", "bottom right", "free"};
        case 5:
            return {"no frame", "thin line",     "double line",   "shadow",
                    "rounded",  "instant photo", "passe-partout", "torn edge"};
        case 14:
            return {"one picture", "two pictures", "four pictures", "six pictures",
                    "nine pictures"};
        default:
            return {"big nose", "alien eyes",  "egg head",     "wobble",
                    "tunnel",   "mirror left", "mirror right", "twirl"};
    }
}

ChoiceDialog::ChoiceDialog(std::uint32_t type, const qv::Bitmap* picture, int initial,
                           QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("qvpickers-choice%1").arg(type));
    setWindowTitle(caption(type));
    setModal(true);
    setAttribute(Qt::WA_QuitOnClose, false);
    setProperty("qvDefaultResult", 1);

    auto* root = new QHBoxLayout(this);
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
    list_->setCurrentRow(std::clamp(initial, 0, list_->count() - 1));
    row->addWidget(list_, 1);
    if (picture) {
        auto* window = new qv::BitmapWindow(this);
        window->setObjectName(QCoreApplication::translate("CChoiceDialog", "picture"));
        window->setAccessibleName(QCoreApplication::translate("CChoiceDialog", "picture"));
        window->setFrameShape(QFrame::StyledPanel);
        window->setBackground(palette().color(QPalette::Mid));
        window->setFixedSize(224, 224);
        window->setBitmap(*picture);
        window->setZoomMode(qv::BitmapWindow::ZoomMode::Fit);
        row->addWidget(window, 0, Qt::AlignTop);
    }
    body->addLayout(row, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(QCoreApplication::translate("CChoiceDialog", "OK"), this);
    ok->setObjectName(QStringLiteral("control1"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QCoreApplication::translate("CChoiceDialog", "Cancel"), this);
    cancel->setObjectName(QStringLiteral("control2"));
    for (QPushButton* b : {ok, cancel}) {
        b->setMinimumWidth(80);
        buttons->addWidget(b);
    }
    body->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { done(1); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(2); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { done(1); });
    list_->setFocus();
}

ChoiceDialog::~ChoiceDialog() = default;

int ChoiceDialog::chosenIndex() const {
    return std::max(0, list_->currentRow());
}

}  // namespace qvpickers
