/*
 * Lets the user correct the two calibration values of the engine's current printer, kept per
 * printer name and orientation. The constructor loads the calibration file into list_, and lookUp
 * shows the record for the checked orientation. The entry fields hold corrections, not totals:
 * addFieldValues adds them to the stored record. Printing a sheet saves and applies them at once
 * and leaves the dialog open, while OK saves and closes. The engine is held by reference and must
 * outlive the dialog, whose destructor gives it back its opening orientation.
 */
#include "CalibrationDialog.h"

#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "QVPressing.h"
#include "Strings.h"
#include "platformui/DialogStrip.h"
#include "platformui/MessageLayer.h"

namespace qvpress {

namespace {

// The macro merely marks the text for the translation tools, so each use has to pass it through
// translate() with the same context.
const char* const kCaption = QT_TRANSLATE_NOOP("CCalibrationDialog", "Printercalibration");

// Up and down arrows beside an entry field; like the printer dialogs' spin
// buttons, "up" reports a step of -1 and "down" one of +1.
QWidget* makeSpin(int id, QWidget* parent, const std::function<void(int)>& onStep) {
    auto* spin = new QWidget(parent);
    spin->setObjectName(QStringLiteral("control%1").arg(id));
    auto* column = new QVBoxLayout(spin);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const auto& [name, arrow, delta] :
         {std::tuple{"up", Qt::UpArrow, -1}, std::tuple{"down", Qt::DownArrow, 1}}) {
        auto* button = new QToolButton(spin);
        button->setObjectName(QString::fromLatin1(name));
        button->setArrowType(arrow);
        button->setFixedSize(18, 11);
        // Holding an arrow down keeps stepping the value.
        button->setAutoRepeat(true);
        // The callback is captured by copy, as the caller's function object is gone by the time of
        // a click. The delta = delta form is needed because a structured binding could not be
        // captured by its plain name before C++20.
        QObject::connect(button, &QToolButton::clicked, spin,
                         [onStep, delta = delta] { onStep(delta); });
        column->addWidget(button);
    }
    return spin;
}

QLabel* makeLabel(const QString& text, int id, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // An id of 0 means a label that nothing looks up, so it gets no name.
    if (id) label->setObjectName(QStringLiteral("control%1").arg(id));
    return label;
}

}  // namespace

CalibrationDialog::CalibrationDialog(QVPressing& engine, QWidget* owner)
    : QDialog(owner), engine_(engine) {
    setObjectName(QStringLiteral("qvpress-209"));
    setWindowTitle(QCoreApplication::translate("CCalibrationDialog", kCaption));
    deviceName_ = engine.deviceMode().deviceName;
    // May be empty when the printer's name cannot be stored in the file; lookUp and addFieldValues
    // test for that before using it.
    nameBytes_ = engine.deviceNameBytes();
    // Remembered for the destructor, since printing a sheet may use the other orientation.
    openingOrientation_ = engine.deviceMode().orientation;

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(new qv::DialogStrip(QColor(255, 0, 0), this));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(14, 12, 14, 12);
    body->setSpacing(10);
    outer->addLayout(body);

    auto* printer = makeLabel(deviceName_, 221, this);
    QFont bold = printer->font();
    bold.setBold(true);
    printer->setFont(bold);
    body->addWidget(printer);

    auto* orientation = new QGroupBox(this);
    auto* radios = new QHBoxLayout(orientation);
    portrait_ = new QRadioButton(QCoreApplication::translate("CCalibrationDialog", "Portrait"),
                                 orientation);
    portrait_->setObjectName(QStringLiteral("control211"));
    landscape_ = new QRadioButton(QCoreApplication::translate("CCalibrationDialog", "Landscape"),
                                  orientation);
    landscape_->setObjectName(QStringLiteral("control212"));
    radios->addWidget(portrait_);
    radios->addWidget(landscape_);
    radios->addStretch(1);
    body->addWidget(orientation);

    auto* values = new QGridLayout;
    values->setHorizontalSpacing(6);
    value1_ = new QLineEdit(QStringLiteral("0"), this);
    value1_->setObjectName(QStringLiteral("control214"));
    value2_ = new QLineEdit(QStringLiteral("0"), this);
    value2_->setObjectName(QStringLiteral("control216"));
    for (QLineEdit* field : {value1_, value2_}) field->setFixedWidth(70);
    values->addWidget(
        makeLabel(QCoreApplication::translate("CCalibrationDialog", "Value 1"), 0, this), 0, 0);
    values->addWidget(value1_, 0, 1);
    values->addWidget(makeSpin(215, this, [this](int d) { step(value1_, d); }), 0, 2);
    values->setColumnMinimumWidth(3, 24);
    values->addWidget(
        makeLabel(QCoreApplication::translate("CCalibrationDialog", "Value 2"), 0, this), 0, 4);
    values->addWidget(value2_, 0, 5);
    values->addWidget(makeSpin(217, this, [this](int d) { step(value2_, d); }), 0, 6);
    values->setColumnStretch(7, 1);
    body->addLayout(values);

    status_ = makeLabel(QString(), 218, this);
    status_->setMinimumHeight(status_->fontMetrics().height() * 2 + 4);
    body->addWidget(status_);

    auto* actions = new QHBoxLayout;
    auto* print = new QPushButton(
        QCoreApplication::translate("CCalibrationDialog", "Print calibrationsheet now"), this);
    print->setObjectName(QStringLiteral("control213"));
    auto* reset = new QPushButton(
        QCoreApplication::translate("CCalibrationDialog", "Reset calibration"), this);
    reset->setObjectName(QStringLiteral("control219"));
    actions->addWidget(print);
    actions->addWidget(reset);
    actions->addStretch(1);
    body->addLayout(actions);

    auto* closing = new QHBoxLayout;
    closing->addStretch(1);
    auto* ok = new QPushButton(QCoreApplication::translate("CCalibrationDialog", "OK"), this);
    ok->setObjectName(QStringLiteral("control1"));
    ok->setDefault(true);
    auto* cancelButton =
        new QPushButton(QCoreApplication::translate("CCalibrationDialog", "Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("control2"));
    closing->addWidget(ok);
    closing->addWidget(cancelButton);
    body->addLayout(closing);

    (openingOrientation_ == 2 ? landscape_ : portrait_)->setChecked(true);
    // The radio button is already set and the signals are not yet connected, so the first look-up
    // runs once, here, with the list loaded.
    list_ = CalibrationFile::load(engine.calibrationFilePath());
    lookUp();

    // Portrait alone is enough: the two buttons exclude each other, so it toggles on every change
    // in either direction. Connecting both would look up twice.
    connect(portrait_, &QRadioButton::toggled, this, [this] { lookUp(); });
    connect(print, &QPushButton::clicked, this, [this] { printSheetNow(); });
    connect(reset, &QPushButton::clicked, this, [this] { resetCalibration(); });
    connect(ok, &QPushButton::clicked, this, [this] { confirm(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancel(); });
    setProperty("qvMessageText", deviceName_);
    setProperty("qvDefaultResult", int(QDialog::Rejected));
}

// Runs however the dialog was closed, so OK, Cancel and reset all end with the orientation the
// engine had at the start.
CalibrationDialog::~CalibrationDialog() {
    engine_.restoreOrientation(openingOrientation_);
}

// Uses the same numbers as the device mode, 1 for portrait and 2 for landscape; they are also the
// second part of a record's key.
int CalibrationDialog::checkedOrientation() const {
    return landscape_->isChecked() ? 2 : 1;
}

void CalibrationDialog::showRecord(const CalibrationRecord& record) {
    // String 101 holds two "%.1f" fields: value 1, then value 2.
    QString shown = text(101);
    const QLatin1String field("%.1f");
    for (double value : {record.value1, record.value2}) {
        // Each pass fills the first placeholder still left, so value 1 takes the first and value 2
        // the second: 2.5 and -1 appear as "2.5" and "-1.0". A translation with fewer placeholders
        // simply shows fewer values.
        const qsizetype at = shown.indexOf(field);
        if (at >= 0) shown.replace(at, field.size(), QString::number(value, 'f', 1));
    }
    status_->setText(shown);
}

// Also sets both fields back to 0, so a correction typed for one orientation is not added to the
// other after a switch. Without a storable name or a matching record the status shows text 102.
void CalibrationDialog::lookUp() {
    const CalibrationRecord* record =
        nameBytes_ ? CalibrationFile::find(list_, *nameBytes_, checkedOrientation()) : nullptr;
    if (record)
        showRecord(*record);
    else
        status_->setText(text(102));
    value1_->setText(QStringLiteral("0"));
    value2_->setText(QStringLiteral("0"));
}

// Accepts a comma or a point whatever the system's language: "1,5" gives 1.5. Empty or unreadable
// text counts as 0, which adds nothing to the record.
double CalibrationDialog::fieldValue(const QLineEdit* field) {
    QString t = field->text().trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    return ok ? v : 0.0;
}

void CalibrationDialog::step(QLineEdit* field, int delta) {
    // Subtracting turns the arrows' sign round: "up" sends -1, so 2,5 becomes 3.5. Unreadable text
    // is replaced as if it had been 0.
    field->setText(QString::number(fieldValue(field) - delta));
}

// Adds the fields to the record for this printer and orientation: a stored 1.5 with 0.5 in the
// field becomes 2. Without a record the field values become a new one. The pointer returned leads
// into list_, so it must not be used after the list changes; null means that the name cannot be
// stored and the user has been told.
CalibrationRecord* CalibrationDialog::addFieldValues() {
    if (!nameBytes_) {
        qv::MessageLayer::messageBox(
            this,
            QCoreApplication::translate(
                "CCalibrationDialog",
                "The printer name \"%1\" cannot be stored in the calibration file.")
                .arg(deviceName_),
            QCoreApplication::translate("CCalibrationDialog", kCaption),
            qv::MB_OK | qv::MB_ICONERROR);
        return nullptr;
    }
    const double v1 = fieldValue(value1_), v2 = fieldValue(value2_);
    CalibrationRecord* record = CalibrationFile::find(list_, *nameBytes_, checkedOrientation());
    if (record) {
        record->value1 += v1;
        record->value2 += v2;
        return record;
    }
    list_.push_back({*nameBytes_, std::uint8_t(checkedOrientation()), v1, v2});
    return &list_.back();
}

// Saves the whole list, with the records of other printers and orientations too. On failure it
// shows the error itself, so callers need no message of their own.
bool CalibrationDialog::writeFile() {
    QString error;
    if (CalibrationFile::save(engine_.calibrationFilePath(), list_, &error)) return true;
    qv::MessageLayer::messageBox(this, error,
                                 QCoreApplication::translate("CCalibrationDialog", kCaption),
                                 qv::MB_OK | qv::MB_ICONERROR);
    return false;
}

void CalibrationDialog::printSheetNow() {
    CalibrationRecord* record = addFieldValues();
    if (!record) return;
    showRecord(*record);
    writeFile();
    // The order matters: the engine reloads after the file is written and reapplies before it
    // prints, so that the sheet shows the corrected values.
    engine_.reloadCalibration();
    engine_.reapply();
    engine_.printCalibrationSheet(checkedOrientation());
    // The amounts are now part of the record. Left in the fields, they would be added a second
    // time by OK or the next sheet.
    value1_->setText(QStringLiteral("0"));
    value2_->setText(QStringLiteral("0"));
}

// Removes the file itself, and with it the values of all printers, not just the current one.
// Answers other than Yes change nothing.
void CalibrationDialog::resetCalibration() {
    if (qv::MessageLayer::messageBox(this, text(309),
                                     QCoreApplication::translate("CCalibrationDialog", kCaption),
                                     qv::MB_YESNO | qv::MB_ICONQUESTION) != qv::IDYES)
        return;
    QFile::remove(engine_.calibrationFilePath());
    // If landscape was checked, this fires toggled and so lookUp, which can still find an old
    // record in list_. The status text is therefore set afterwards.
    portrait_->setChecked(true);
    value1_->setText(QStringLiteral("0"));
    value2_->setText(QStringLiteral("0"));
    status_->setText(text(102));
    list_.clear();
    reject();
}

// Closes with Accepted only when the values were added and written; otherwise the dialog stays
// open behind the message already shown.
void CalibrationDialog::confirm() {
    if (!addFieldValues()) return;
    if (!writeFile()) return;
    list_.clear();
    accept();
}

// Drops the loaded list without writing, so the file stays as the last save left it, including
// values saved by printing a sheet.
void CalibrationDialog::cancel() {
    list_.clear();
    reject();
}

}  // namespace qvpress
