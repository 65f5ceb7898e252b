/*
 * Turns what is known about one picture file into display strings and shows them in a window with
 * an OK button. Show() reads the file first, From() converts the numbers to text, and the
 * constructor lays those texts out as caption and value rows. The dialog itself does no reading or
 * arithmetic, so a failed read is settled before a window is built.
 */
#include "ImageInfoDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platformui/DialogStrip.h"
#include "platformui/MessageLayer.h"

namespace {

// Converts pixels to inches and then to millimetres: 1024 pixels at 96 per inch give 270.933. The
// cast to double matters, since integer division would turn 100 / 300 into 0.
QString Millimetres(int pixels, int dotsPerInch) {
    // Negative resolutions are treated like 0 here.
    if (dotsPerInch <= 0) return QCoreApplication::translate("CImageInfoDialog", "unknown");
    return QString::asprintf("%.3f", double(pixels) / dotsPerInch * 25.4);
}

QLabel* Value(const QString& text, const QString& name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // This must follow setTextInteractionFlags(), which sets a focus policy of its own; without
    // this line the Tab key would not reach the value for keyboard selection.
    label->setFocusPolicy(Qt::StrongFocus);
    return label;
}

}  // namespace

ImageInfoTexts ImageInfoTexts::From(const QString& path, const qv::ImageFileInfo& info) {
    ImageInfoTexts t;
    t.fileName = path;
    t.width = QString::number(info.width);
    t.height = QString::number(info.height);
    t.bitsPerPixel = QString::number(info.bitsPerPixel);
    t.fileSize = QString::number(info.fileSize);
    t.memSize = QString::number(info.memorySize);
    t.xResolution = QString::number(info.xResolution);
    t.yResolution = QString::number(info.yResolution);
    // Each direction uses its own resolution, so non-square pixels come out right: 1000 rows at
    // 100 per inch are 254.000 mm whatever the X value is.
    t.widthMm = Millimetres(info.width, info.xResolution);
    t.heightMm = Millimetres(info.height, info.yResolution);
    t.format = qv::ImageFile::formatText(info.format);
    t.compression = qv::ImageFile::compressionText(info.format);
    // The wording derived from the format comes first; the text delivered with the file's
    // information fills in only when that is empty.
    if (t.compression.isEmpty()) t.compression = info.compression;
    return t;
}

CImageInfoDialog::CImageInfoDialog(const ImageInfoTexts& t, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("qvcomposer-156"));
    setWindowTitle(QCoreApplication::translate("CImageInfoDialog", "image information"));
    setProperty("qvMessageText", t.fileName);
    setProperty("qvDefaultResult", int(QDialog::Accepted));

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new qv::DialogStrip(QColor(255, 0, 0), this));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 12, 12, 12);
    outer->addLayout(body, 1);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    // Adds one captioned value. The caption doubles as the field's accessible name, so a screen
    // reader announces the value together with its meaning.
    auto row = [&](const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(field);
        field->setAccessibleName(caption);
        form->addRow(label, field);
    };
    QLabel* file = Value(t.fileName, QStringLiteral("control1042"), this);
    file->setWordWrap(true);
    file->setMinimumWidth(320);
    row(QCoreApplication::translate("CImageInfoDialog", "filename:"), file);
    // Width and height share one row, so they bypass the row helper: one caption could not name
    // both, and each label gets its own accessible name instead.
    auto* size = new QWidget(this);
    auto* sizeRow = new QHBoxLayout(size);
    sizeRow->setContentsMargins(0, 0, 0, 0);
    QLabel* w = Value(t.width, QStringLiteral("control6204"), size);
    QLabel* h = Value(t.height, QStringLiteral("control6205"), size);
    w->setAccessibleName(QCoreApplication::translate("CImageInfoDialog", "width in pixels"));
    h->setAccessibleName(QCoreApplication::translate("CImageInfoDialog", "height in pixels"));
    sizeRow->addWidget(w);
    sizeRow->addWidget(new QLabel(QStringLiteral("X"), size));
    sizeRow->addWidget(h);
    sizeRow->addStretch(1);
    form->addRow(new QLabel(QCoreApplication::translate("CImageInfoDialog", "size :"), this), size);
    row(QCoreApplication::translate("CImageInfoDialog", "bits per pixel:"),
        Value(t.bitsPerPixel, QStringLiteral("control1035"), this));
    row(QCoreApplication::translate("CImageInfoDialog", "filesize:"),
        Value(t.fileSize, QStringLiteral("control1037"), this));
    row(QCoreApplication::translate("CImageInfoDialog", "mem-size:"),
        Value(t.memSize, QStringLiteral("control1420"), this));
    row(QCoreApplication::translate("CImageInfoDialog", "X-resolution:"),
        Value(t.xResolution, QStringLiteral("control1039"), this));
    row(QCoreApplication::translate("CImageInfoDialog", "Y-resolution:"),
        Value(t.yResolution, QStringLiteral("control1040"), this));
    row(QCoreApplication::translate("CImageInfoDialog", "width [mm]:"),
        Value(t.widthMm, QStringLiteral("control1421"), this));
    row(QCoreApplication::translate("CImageInfoDialog", "height [mm]:"),
        Value(t.heightMm, QStringLiteral("control1422"), this));
    row(QCoreApplication::translate("CImageInfoDialog", "imageformat"),
        Value(t.format, QStringLiteral("control1025"), this));
    row(QCoreApplication::translate("CImageInfoDialog", "compression:"),
        Value(t.compression, QStringLiteral("control1041"), this));
    body->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    body->addWidget(buttons);
}

// On failure the reason is copied only if the caller passed a non-null `error`; on success `error`
// is left untouched.
bool CImageInfoDialog::Show(const QString& path, QWidget* parent, QString* error) {
    qv::ImageFileInfo info;
    const qv::ImageStatus status = qv::ImageFile::info(path, info);
    if (!status.ok()) {
        if (error) *error = status.reason;
        return false;
    }
    CImageInfoDialog dialog(ImageInfoTexts::From(path, info), parent);
    // The result of the modal run is ignored: true means that the information was read, not how
    // the dialog was closed.
    qv::MessageLayer::runModal(dialog);
    return true;
}
