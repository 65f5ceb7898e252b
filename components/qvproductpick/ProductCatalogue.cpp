#include "ProductCatalogue.h"

#include <algorithm>

#include <QDir>

#include "interfaces/ILQDHelper.h"
#include "interfaces/IWXB.h"
#include "labelcsv/ProductGroups.h"
#include "labelcsv/ProductSearch.h"

namespace qvproductpick {

QStringList ProductCatalogue::groups(const std::vector<ProductEntry>& entries) {
    QStringList groups{QString::fromLatin1(IWXB::kAllProducts)};
    for (auto name : qv::ProductGroups::kNames) groups << qv::ProductGroups::name(name);
    QStringList makers;
    for (const ProductEntry& e : entries)
        if (!e.group.isEmpty() && !qv::ProductGroups::isGroup(e.group)) makers << e.group;
    makers.removeDuplicates();
    std::sort(makers.begin(), makers.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return groups + makers;
}

QStringList ProductCatalogue::templateFiles(const QString& labelFolder) {
    QDir dir(labelFolder);
    dir.setFilter(QDir::Files | QDir::Readable | QDir::NoDotAndDotDot);
    QStringList names;
    for (const QString& name : dir.entryList())
        if (name.endsWith(QStringLiteral(".lqd"), Qt::CaseInsensitive)) names.append(name);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

std::vector<ProductEntry> ProductCatalogue::read(const QString& labelFolder, ILQDHelper& helper) {
    std::vector<ProductEntry> entries;
    const QStringList files = templateFiles(labelFolder);
    entries.reserve(std::size_t(files.size()));
    for (const QString& name : files) {
        ProductEntry e;
        e.fileName = name;
        helper.GetItemTextsAndSize(labelFolder + QLatin1Char('/') + name, &e.text1, &e.text2,
                                   &e.group, &e.code, &e.description, &e.sizeText);
        e.searchText = qv::ProductSearch::fold(
            QStringList{e.code, e.text1, e.description, e.group, e.sizeText, e.text2}.join(u' '));
        entries.push_back(std::move(e));
    }
    return entries;
}

}  // namespace qvproductpick
