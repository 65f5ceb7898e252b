/*
 * Takes a list through to saved templates one line at a time: the reader splits off a line,
 * LabelProduct interprets it, and writeTemplate puts the item on the page and saves it before the
 * next line is read. A line without an item leaves at most a reason in the report, while a failed
 * save ends the run.
 */
#include "labelcsv/LabelCsvConverter.h"

#include <cmath>

#include <QFile>
#include <QFileInfo>

#include "model/DesignPage.h"
#include "model/TemplateCodes.h"
#include "platform/FileNames.h"

namespace qv {

CsvConversionReport LabelCsvConverter::convertFile(const QString& csvPath,
                                                   const QString& outputFolder) {
    QFile file(csvPath);
    if (QFileInfo(csvPath).isDir() || !file.open(QIODevice::ReadOnly)) {
        CsvConversionReport report;
        report.outcome = CsvConversionReport::Outcome::CannotOpen;
        return report;
    }
    const QByteArray csv = file.readAll();
    file.close();
    return convert(csv, outputFolder);
}

CsvConversionReport LabelCsvConverter::convert(QByteArrayView csv, const QString& outputFolder) {
    CsvConversionReport report;
    LabelCsvReader reader(csv);
    reader.skipHeader();
    CsvLine line;
    while (reader.next(&line)) {
        LabelProduct product = LabelProduct::fromLine(line, encoding_);
        if (!product.item) {
            if (!product.problem.isEmpty()) report.skipped.append(product.problem);
            continue;
        }
        // The path is built before the product is moved away. Two lines with the same product code
        // lead to the same path.
        const QString path =
            FileNames::join(outputFolder, product.productCode + QStringLiteral(".lqd"));
        const int result = writeTemplate(std::move(product), path);
        if (result != TemplateCode::kOk) {
            report.outcome = CsvConversionReport::Outcome::SaveFailed;
            report.saveResult = result;
            report.failedFile = path;
            return report;
        }
        ++report.count;
    }
    return report;
}

QSizeF LabelCsvConverter::pageSizeFor(const KeldorPara& para) {
    const double w = para.SheetWidth;
    const double h = para.SheetHeight;
    // Lengths within 0.05 mm count as equal, so a sheet of 209.97 x 297 is still A4.
    const auto near = [](double a, double b) { return std::fabs(a - b) < 0.05; };
    const bool a4 = (near(w, 210.0) && near(h, 297.0)) || (near(w, 297.0) && near(h, 210.0));
    // A sheet of its own size that the page can hold (lengths are checked against
    // the list's limit already).
    if (!a4 && w > 0.0 && h > 0.0) return QSizeF(w, h);
    // A4 sheets and sheets without a size end here, where the orientation alone decides: 297 x 210
    // with orientation 1 gives an upright page.
    return para.Orientation == 1 ? QSizeF(210.0, 297.0) : QSizeF(297.0, 210.0);
}

int LabelCsvConverter::writeTemplate(LabelProduct product, const QString& path) {
    // The size is read first because the item moves to the page below.
    const QSizeF size = pageSizeFor(product.item->m_para);
    page_.DeleteContents();
    page_.AddItem(std::move(product.item));
    page_.SetPageSize(size.width(), size.height());
    page_.AddText(QString(), QStringLiteral("Arial"), 0.0, 0.5, 0.0, 0.0, 0, 0, 0);
    // The result is held back so that the page is emptied after a failed save too.
    const int result = page_.Save(path);
    page_.DeleteContents();
    return result;
}

}  // namespace qv
