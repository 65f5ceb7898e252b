/*
 * The constructor builds the whole form in code and keeps pointers to the two line edits only. The
 * accessors read and write the text of those edits directly, so there is no second copy of the
 * paths to keep in step. Both buttons just close the dialog with a result; the paths are not
 * checked here and no conversion is started. A caller therefore presets the edits before showing
 * the dialog and reads them after it closes, while the object still exists.
 */
#include "labelcsv/CsvConvertDialog.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platformui/DialogStrip.h"

namespace qv {
namespace {

QString controlName(int id) {
    return QStringLiteral("control%1").arg(id);
}

}  // namespace

CsvConvertDialog::CsvConvertDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("qvcomposer-262"));
    setWindowTitle(QCoreApplication::translate("CsvConvertDialog", "Create LQD from CSV"));
    setProperty("qvMessageText", QStringLiteral("Convert printlayouts from CSV-File to LQD-File!"));
    // Held as a plain int, so code that reads the property gets a number and needs no enum type.
    setProperty("qvDefaultResult", int(QDialog::Rejected));

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Without margins and spacing the coloured strip reaches the dialog's edges; the inner layout
    // brings its own margins.
    outer->setSpacing(0);
    outer->addWidget(new DialogStrip(QColor(255, 0, 0), this));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 10, 12, 10);
    body->setSpacing(6);
    outer->addLayout(body, 1);

    auto* heading =
        new QLabel(QCoreApplication::translate("CsvConvertDialog",
                                               "Convert printlayouts from CSV-File to LQD-File!"),
                   this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    body->addWidget(heading);
    body->addSpacing(4);

    // Rows appear in the order of the calls. Capturing by reference works because the lambda is
    // not kept beyond the constructor.
    auto addEdit = [&](const QString& caption, int id) {
        auto* label = new QLabel(caption, this);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(controlName(id));
        edit->setMinimumWidth(360);
        label->setBuddy(edit);
        body->addWidget(label);
        body->addWidget(edit);
        return edit;
    };
    csvFile_ = addEdit(
        QCoreApplication::translate("CsvConvertDialog", "Filename and path of the CSV-File."),
        kCsvFileEdit);
    body->addSpacing(2);
    // The caption names the wrong kind of file; it is the dialog's own text.
    outputFolder_ =
        addEdit(QCoreApplication::translate("CsvConvertDialog", "Pathname to create the CSV-File."),
                kOutputFolderEdit);
    body->addSpacing(8);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* start =
        new QPushButton(QCoreApplication::translate("CsvConvertDialog", "Start conversion"), this);
    start->setObjectName(controlName(kStartButton));
    // Enter in either edit presses this button, so it accepts the dialog.
    start->setDefault(true);
    auto* cancel = new QPushButton(QCoreApplication::translate("CsvConvertDialog", "Cancel"), this);
    cancel->setObjectName(controlName(kCancelButton));
    buttons->addWidget(start);
    buttons->addWidget(cancel);
    body->addLayout(buttons);

    connect(start, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString CsvConvertDialog::csvFile() const {
    return csvFile_->text();
}
QString CsvConvertDialog::outputFolder() const {
    return outputFolder_->text();
}
void CsvConvertDialog::setCsvFile(const QString& path) {
    csvFile_->setText(path);
}
void CsvConvertDialog::setOutputFolder(const QString& path) {
    outputFolder_->setText(path);
}

}  // namespace qv
