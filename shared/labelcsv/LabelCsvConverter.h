#pragma once

#include <QByteArrayView>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include "labelcsv/LabelProduct.h"

namespace qv {

class CDesignPage;

// What one run of the label-list conversion did.
struct CsvConversionReport {
    enum class Outcome {
        Done,        // every line was read
        CannotOpen,  // the list could not be opened; nothing was done
        SaveFailed,  // a template could not be saved; the run stopped there
    };

    Outcome outcome = Outcome::Done;
    int count = 0;        // templates written
    int saveResult = 0;   // the template file's result code when saving failed
    QString failedFile;   // the template that could not be saved
    QStringList skipped;  // one reason per line that gave no template
};

// Turns a label-product list into one template file per product, on a design
// page: each template holds the product's label-sheet item and an empty text
// object in "Arial", 0.5 mm high, on a page of 210 x 297 mm (portrait) or
// 297 x 210 mm (a sheet of another size gives the page its own size), and is
// saved as output folder + "/" + product code + ".lqd".
//
// The first line is the list's header. The page is emptied before and after
// each template; whatever it held before the first template is lost. The run
// stops at the first template that cannot be saved; the templates written
// before stay.
class LabelCsvConverter {
public:
    explicit LabelCsvConverter(CDesignPage& page, CsvEncoding encoding = CsvEncoding::Windows1252)
        : page_(page), encoding_(encoding) {}

    CsvConversionReport convertFile(const QString& csvPath, const QString& outputFolder);
    CsvConversionReport convert(QByteArrayView csv, const QString& outputFolder);

    // Writes one product's template to `path` as the conversion does (the
    // label database's import names its files itself); the template file's
    // result code. The page is left empty.
    int writeTemplate(LabelProduct product, const QString& path);
    // The page of a product's template: its sheet when the sheet has a size
    // other than A4 (US Letter, A5, …), else A4 upright for portrait (1) and
    // across for landscape.
    static QSizeF pageSizeFor(const KeldorPara& para);

private:
    CDesignPage& page_;
    CsvEncoding encoding_;
};

}  // namespace qv
