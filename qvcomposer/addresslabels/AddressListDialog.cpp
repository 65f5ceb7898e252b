/*
 * Builds the whole preview in the constructor, from top to bottom: a summary, the problems if
 * there are some, a table of the first records and the buttons. The list is only read, and what is
 * shown is copied into the widgets, so the list need not outlive the constructor. The caller gets
 * the user's decision as the dialog's result, accepted or rejected.
 */
#include "AddressListDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "merge/AddressList.h"

CAddressListDialog::CAddressListDialog(const qv::AddressList& list, const QString& path,
                                       QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("qvcomposer-addresslist"));
    setWindowTitle(QCoreApplication::translate("CAddressListDialog", "Address list"));
    setProperty("qvDefaultResult", int(QDialog::Accepted));
    auto* layout = new QVBoxLayout(this);

    // A null delimiter stands for a vCard file. For the others the character itself is shown in
    // quotes, except a tab, which would be invisible and is named instead.
    QString how =
        list.delimiter.isNull()
            ? QCoreApplication::translate("CAddressListDialog", "vCard, %1").arg(list.encoding)
            : QCoreApplication::translate("CAddressListDialog", "%1, fields separated by \"%2\"")
                  .arg(list.encoding, list.delimiter == u'\t'
                                          ? QCoreApplication::translate("CAddressListDialog", "tab")
                                          : QString(list.delimiter));
    // The label is rich text, so the file name and the description are escaped; otherwise a "<" in
    // them would be read as markup.
    auto* summary = new QLabel(
        QCoreApplication::translate("CAddressListDialog", "<b>%1</b><br>%2 addresses (%3)")
            .arg(QFileInfo(path).fileName().toHtmlEscaped())
            .arg(list.size())
            .arg(how.toHtmlEscaped()),
        this);
    summary->setObjectName(QStringLiteral("summary"));
    summary->setTextFormat(Qt::RichText);
    layout->addWidget(summary);

    // At most five problems are listed, to keep the dialog small: seven give five lines and "… and
    // 2 more", exactly five give no such ending.
    if (!list.problems.isEmpty()) {
        auto* problems = new QLabel(
            QCoreApplication::translate("CAddressListDialog", "Left out:\n") +
                list.problems.mid(0, 5).join(u'\n') +
                (list.problems.size() > 5
                     ? QCoreApplication::translate("CAddressListDialog", "\n… and %1 more")
                           .arg(list.problems.size() - 5)
                     : QString()),
            this);
        problems->setObjectName(QStringLiteral("problems"));
        problems->setTextFormat(Qt::PlainText);
        layout->addWidget(problems);
    }

    // A list of 30 gives 10 rows, one of 3 gives 3; the limit also keeps the record index below
    // within the list. An empty list leaves just the headings.
    const int rows = std::min(kPreviewRows, list.size());
    auto* table = new QTableWidget(rows, int(list.fields.size()), this);
    table->setObjectName(QStringLiteral("preview"));
    table->setAccessibleName(
        QCoreApplication::translate("CAddressListDialog", "First addresses of the list"));
    table->setHorizontalHeaderLabels(list.fields);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < list.fields.size(); ++c) {
            // Values are shown as plain text, line breaks as blanks.
            QString value = list.records[std::size_t(r)].value(c);
            // The pair is replaced first: starting with the single "\n" would leave a stray "\r"
            // behind. Only the copy changes, the record keeps its line breaks.
            value.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ');
            table->setItem(r, c, new QTableWidgetItem(value));
        }
    table->horizontalHeader()->setStretchLastSection(true);
    // Comes after the filling, because the widths are measured from the cells' contents.
    table->resizeColumnsToContents();
    layout->addWidget(table, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)
        ->setText(QCoreApplication::translate("CAddressListDialog", "Use list"));
    // An empty list can be looked at but not accepted.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(list.size() > 0);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(640, 360);
}
