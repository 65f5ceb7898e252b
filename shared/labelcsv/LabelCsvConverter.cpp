#include "labelcsv/LabelCsvConverter.h"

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
        const bool portrait = product.item->m_para.Orientation == 1;
        page_.DeleteContents();
        page_.AddItem(std::move(product.item));
        if (portrait)
            page_.SetPageSize(210.0, 297.0);
        else
            page_.SetPageSize(297.0, 210.0);
        page_.AddText(QString(), QStringLiteral("Arial"), 0.0, 0.5, 0.0, 0.0, 0, 0, 0);

        const QString path =
            FileNames::join(outputFolder, product.productCode + QStringLiteral(".lqd"));
        const int result = page_.Save(path);
        page_.DeleteContents();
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

}  // namespace qv
