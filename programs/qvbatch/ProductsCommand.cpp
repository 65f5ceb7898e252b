/*
 * Builds a list of label products from the .lqd templates of one folder. A template whose first
 * item is a label sheet becomes one product, filled from that sheet's parameters and texts.
 * Products that pass the search are sorted by maker and code, then written to standard output as
 * JSON or as an aligned table. The loaded pages are kept beside the products until the output is
 * written, because each product points into its page.
 */
#include "ProductsCommand.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "BatchCommands.h"
#include "CommandLine.h"
#include "ExitStatus.h"
#include "labelcsv/ProductGroups.h"
#include "labelcsv/ProductSearch.h"
#include "model/DesignPage.h"
#include "model/SheetItemText.h"
#include "model/TemplateCodes.h"
#include "platform/Registry.h"

namespace qvbatch {
namespace {

struct Product {
    QString file;
    QString code, maker, group, description, size;
    // Borrowed from the first item of the loaded page, so it is valid only while that page lives.
    // ToJson dereferences it without a check.
    const qv::KeldorPara* para = nullptr;
    QString folded;  // for --search
};

// Writes by byte count and without converting to the locale's encoding; both callers pass UTF-8.
void WriteOut(const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
}

// The installation's label folder: the program folder the registry names.
QString InstalledLabelFolder() {
    // A missing value and an empty one both give an empty string, which RunProducts takes as no
    // installation.
    const std::optional<QString> dir = qv::Registry::machine().value(
        QStringLiteral("Software\\tirvan_ag\\lumetrion"), QStringLiteral("ProgramDir"));
    if (!dir || dir->isEmpty()) return {};
    return QDir(*dir).filePath(QStringLiteral("qvdata/drv/labels"));
}

QJsonObject ToJson(const Product& p) {
    QJsonObject o{{"file", p.file},
                  {"code", p.code},
                  {"maker", p.maker},
                  {"group", p.group},
                  {"description", p.description},
                  {"size", p.size}};
    const qv::KeldorPara& k = *p.para;
    // For shape 1 the two label fields change meaning: LabelWidth is the diameter and LabelHeight
    // the hole. A stored 117 and 41 come out as labelWidth 117, labelHeight 117 and holeDiameter
    // 41; a rectangle keeps both numbers and gets a hole of 0.
    const bool round = k.Shape == 1;
    o.insert("sheet", QJsonObject{{"width", k.SheetWidth},
                                  {"height", k.SheetHeight},
                                  {"columns", k.Columns},
                                  {"rows", k.Rows},
                                  {"shape", round ? "round" : "rectangle"},
                                  {"labelWidth", k.LabelWidth},
                                  {"labelHeight", round ? k.LabelWidth : k.LabelHeight},
                                  {"holeDiameter", round ? k.LabelHeight : 0.0},
                                  {"left", k.Left},
                                  {"top", k.Top},
                                  {"gapX", k.GapX},
                                  {"gapY", k.GapY}});
    return o;
}

}  // namespace

int RunProducts(const ParsedCommand& command) {
    // The registry is read only when --folder is absent.
    QString folder = command.has("folder") ? command.value("folder") : InstalledLabelFolder();
    if (folder.isEmpty()) {
        ReportError(command,
                    QCoreApplication::translate("qvbatch",
                                                "no installation names its program folder; "
                                                "give the label folder with --folder"));
        return kExitUnavailable;
    }
    if (!QFileInfo(folder).isDir()) {
        ReportError(command,
                    QCoreApplication::translate("qvbatch", "cannot find the label folder '%1'")
                        .arg(folder));
        // A wrong --folder is the caller's mistake, while a missing folder under the registered
        // program folder is a matter of the installation, hence the two statuses.
        return command.has("folder") ? kExitUsage : kExitUnavailable;
    }
    QStringList files;
    // Gives bare names from this folder alone, not its subfolders, so the path is put together
    // again for loading.
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        if (name.endsWith(QStringLiteral(".lqd"), Qt::CaseInsensitive)) files << name;

    const qv::ProductSearch search(command.value("search"));
    // Growing this vector moves the pointers, not the pages, so the para pointers taken earlier
    // stay valid.
    std::vector<std::unique_ptr<qv::CDesignPage>> pages;  // keep the blocks alive
    std::vector<Product> products;
    for (const QString& name : files) {
        auto page = std::make_unique<qv::CDesignPage>();
        // A file that does not load is passed over silently, so one bad template does not end the
        // listing.
        if (page->Load(QDir(folder).filePath(name)) != qv::TemplateCode::kOk) continue;
        // The count is tested before item 0 is fetched, and the cast gives null when that item is
        // of another kind.
        const auto* item = page->GetItemCount() > 0
                               ? dynamic_cast<const qv::CSheetItem*>(page->GetItem(0))
                               : nullptr;
        if (!item || !page->HasAdjustmentItem()) continue;  // no label sheet
        // Null for a sheet without texts; group and maker then stay empty.
        const auto* texts = dynamic_cast<const qv::CSheetItemText*>(item);
        Product p;
        p.file = name;
        p.code = item->m_para.productCode();
        p.description = item->m_para.productDescription();
        p.size = item->m_para.productSizeText();
        p.para = &item->m_para;
        QString text1, text2;
        if (texts) {
            p.group = texts->m_strText3;
            text1 = texts->m_strText1;
            text2 = texts->m_strText2;
        }
        // The label database's products carry their maker as their group.
        if (!p.group.isEmpty() && !qv::ProductGroups::isGroup(p.group)) p.maker = p.group;
        // The joined text also holds text1 and text2, which are not printed, so a product can
        // match on words that its output line does not show.
        if (!search.isEmpty() &&
            !search.matches(qv::ProductSearch::fold(
                QStringList{p.code, text1, p.description, p.group, p.size, text2}.join(u' '))))
            continue;
        products.push_back(std::move(p));
        pages.push_back(std::move(page));
    }
    // Products without a maker come first, since an empty string sorts lowest. Equal maker and
    // code keep the folder's order. Only products is reordered, so its indexes no longer
    // correspond to those of pages.
    std::stable_sort(products.begin(), products.end(), [](const Product& a, const Product& b) {
        const int byMaker = a.maker.compare(b.maker, Qt::CaseInsensitive);
        if (byMaker != 0) return byMaker < 0;
        return a.code.compare(b.code, Qt::CaseInsensitive) < 0;
    });

    // With no products this prints an empty array and returns before the "no product matches"
    // message.
    if (command.has("json")) {
        QJsonArray array;
        for (const Product& p : products) array.append(ToJson(p));
        WriteOut(QJsonDocument(array).toJson(QJsonDocument::Indented));
        return kExitOk;
    }
    // The starting widths are the lengths of the headings "code", "maker" and "size". If the
    // longest code has 9 characters, that column becomes 9 wide plus the two blanks between
    // columns. The description comes last and needs no padding.
    int codeWidth = 4, makerWidth = 5, sizeWidth = 4;
    for (const Product& p : products) {
        codeWidth = std::max(codeWidth, int(p.code.size()));
        makerWidth = std::max(makerWidth, int(p.maker.size()));
        sizeWidth = std::max(sizeWidth, int(p.size.size()));
    }
    QString out = QStringLiteral("code").leftJustified(codeWidth) + QStringLiteral("  ") +
                  QStringLiteral("maker").leftJustified(makerWidth) + QStringLiteral("  ") +
                  QStringLiteral("size").leftJustified(sizeWidth) +
                  QStringLiteral("  description\n");
    for (const Product& p : products)
        out += p.code.leftJustified(codeWidth) + QStringLiteral("  ") +
               p.maker.leftJustified(makerWidth) + QStringLiteral("  ") +
               p.size.leftJustified(sizeWidth) + QStringLiteral("  ") + p.description +
               QLatin1Char('\n');
    WriteOut(out.toUtf8());
    // The heading line has been written by now, and an empty result still counts as success.
    if (products.empty())
        ReportError(command, QCoreApplication::translate("qvbatch", "no product matches"));
    return kExitOk;
}

}  // namespace qvbatch
