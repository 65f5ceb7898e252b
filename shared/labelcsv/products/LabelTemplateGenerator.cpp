// Build tool: makes the installation's label templates from the label-product
// list with the same conversion as the design page's developer tool, after
// checking the list: every line complete, every text fitting its field
// uncut, product codes unique and of the form the product dialog looks up
// (four characters, optionally followed by "H"), text 3 one of the product
// groups.
//
//   qvlabelgen <products.csv> <output folder>
#include <cstdio>
#include <set>

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>

#include "labelcsv/LabelCsvConverter.h"
#include "labelcsv/LabelCsvReader.h"
#include "labelcsv/ProductGroups.h"
#include "model/DesignPage.h"
#include "platform/WinText.h"

namespace {

// Returns the exit code, so that main can report and leave in one statement.
int fail(const QString& text) {
    std::fprintf(stderr, "qvlabelgen: %s\n", qPrintable(text));
    return 1;
}

// Problems of one product line that the conversion would let pass.
QStringList checkLine(const qv::CsvLine& line, std::set<QString>& codes) {
    // codes has to be the same set for all lines of a list, as it is what reveals a code used
    // twice.
    QStringList problems;
    const auto where = QStringLiteral("line %1").arg(line.lineNumber);
    // Returned alone, because the checks below read fields up to index 20.
    if (!line.isComplete())
        return {QStringLiteral("%1: %2 fields, not 21").arg(where).arg(line.fields.size())};
    struct Room {
        int field;
        int bytes;
        const char* name;
    };
    // The limits count Windows-1252 bytes: a description of 63 "ü" takes 126 bytes in the UTF-8
    // list and still fits.
    const Room rooms[] = {{1, 9, "product code"},
                          {2, 63, "description"},
                          {3, 31, "size text"},
                          {4, 31, "colour text"}};
    for (const Room& r : rooms) {
        const auto bytes = qv::WinText::encode(QString::fromUtf8(line.fields[r.field - 1]));
        // Text without a Windows-1252 form gives no bytes and is passed over here;
        // LabelProduct::fromLine refuses such a line with a message of its own.
        if (bytes && bytes->size() > r.bytes)
            problems << QStringLiteral("%1: the %2 has %3 characters, more than %4")
                            .arg(where, QString::fromLatin1(r.name))
                            .arg(bytes->size())
                            .arg(r.bytes);
    }
    const QString code = QString::fromUtf8(line.fields[0]);
    // "0123" and "0123H" match, "0123h" and "01234" do not. Being static, the expression is built
    // once for all lines.
    static const QRegularExpression codeForm(QStringLiteral("^[0-9A-Za-z]{4}H?$"));
    if (!codeForm.match(code).hasMatch())
        problems << QStringLiteral(
                        "%1: product code \"%2\" is not four letters or digits with an optional H")
                        .arg(where, code);
    // A code is remembered even when its form is wrong, so its second appearance is reported too.
    if (!codes.insert(code).second)
        problems << QStringLiteral("%1: product code \"%2\" appears twice").arg(where, code);
    // Index 20 is field 21 in the list's 1-based count, text 3.
    const QString group = QString::fromUtf8(line.fields[20]);
    if (!qv::ProductGroups::isGroup(group))
        problems << QStringLiteral("%1: text 3 \"%2\" is not one of the product groups")
                        .arg(where, group);
    return problems;
}

}  // namespace

int main(int argc, char** argv) {
    // Lets the tool run on a build machine without a display, while a platform set by the caller
    // still wins. Qt reads the variable when the application object is made, so it must be set
    // before that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return fail(QStringLiteral("usage: qvlabelgen <products.csv> <output folder>"));

    QFile file(args[1]);
    if (!file.open(QIODevice::ReadOnly)) return fail(QStringLiteral("cannot open %1").arg(args[1]));
    const QByteArray csv = file.readAll();

    // The list is read twice. This first pass only checks and gathers the problems of all lines,
    // so the author sees them together and no template is written from a list that failed.
    QStringList problems;
    std::set<QString> codes;
    qv::LabelCsvReader reader(csv);
    reader.skipHeader();
    qv::CsvLine line;
    int products = 0;
    while (reader.next(&line)) {
        problems << checkLine(line, codes);
        ++products;
    }
    if (!problems.isEmpty()) return fail(problems.join(u'\n'));

    qv::CDesignPage page;
    qv::LabelCsvConverter converter(page, qv::CsvEncoding::Utf8);
    const qv::CsvConversionReport report = converter.convert(csv, args[2]);
    // A line the conversion skips is an error here, because every product of the list has to get
    // its template.
    if (!report.skipped.isEmpty()) return fail(report.skipped.join(u'\n'));
    if (report.outcome != qv::CsvConversionReport::Outcome::Done)
        return fail(QStringLiteral("%1 could not be saved (result %2)")
                        .arg(report.failedFile)
                        .arg(report.saveResult));
    // fromLine gives neither an item nor a problem for a line with an empty description, so
    // comparing the counts is what brings such a line to light: 200 lines with one of them give
    // 199 templates.
    if (report.count != products)
        return fail(QStringLiteral("%1 templates for %2 products").arg(report.count).arg(products));
    std::printf("qvlabelgen: %d label templates in %s\n", report.count, qPrintable(args[2]));
    return 0;
}
