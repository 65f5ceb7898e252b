/*
 * Turns a folder of label templates into the list of entries a product dialog can show and search.
 * The folder listing is filtered and sorted first, then each file is either taken from the index
 * or read through the helper. A second index is built alongside from the files present now, so
 * entries of deleted files drop out when it is saved.
 */
#include "ProductCatalogue.h"

#include <algorithm>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "ProductIndex.h"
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
    // The comparison here is case-sensitive, so two spellings of a maker that differ in case both
    // stay in the list.
    makers.removeDuplicates();
    std::sort(makers.begin(), makers.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return groups + makers;
}

namespace {

// The label templates of a folder, sorted by name without regard to case.
QFileInfoList templateInfos(const QString& labelFolder) {
    QDir dir(labelFolder);
    dir.setFilter(QDir::Files | QDir::Readable | QDir::NoDotAndDotDot);
    QFileInfoList infos;
    for (const QFileInfo& info : dir.entryInfoList())
        if (info.fileName().endsWith(QStringLiteral(".lqd"), Qt::CaseInsensitive))
            infos.append(info);
    std::sort(infos.begin(), infos.end(), [](const QFileInfo& x, const QFileInfo& y) {
        const QString a = x.fileName(), b = y.fileName();
        const int c = a.compare(b, Qt::CaseInsensitive);
        // Names that differ just in case are ordered by exact comparison, since std::sort gives no
        // fixed order to elements that compare equal.
        return c != 0 ? c < 0 : a < b;
    });
    return infos;
}

}  // namespace

QStringList ProductCatalogue::templateFiles(const QString& labelFolder) {
    QStringList names;
    for (const QFileInfo& info : templateInfos(labelFolder)) names.append(info.fileName());
    return names;
}

std::vector<ProductEntry> ProductCatalogue::read(const QString& labelFolder, ILQDHelper& helper,
                                                 const QString& indexFile) {
    std::vector<ProductEntry> entries;
    const QFileInfoList files = templateInfos(labelFolder);
    entries.reserve(std::size_t(files.size()));
    ProductIndex index;
    const bool indexed = !indexFile.isEmpty() && index.load(indexFile);
    ProductIndex current;
    // A differing count reveals deleted files, which no lookup below would notice. If one file is
    // deleted and another added, the count stays equal, but the new name misses the index and sets
    // the flag.
    bool changed = !indexed || index.size() != files.size();
    for (const QFileInfo& info : files) {
        // Size and modification time together decide whether a stored entry still fits its file; a
        // change in either has the template read again.
        const ProductIndex::Stamp stamp{info.size(), info.lastModified().toMSecsSinceEpoch()};
        ProductEntry e;
        if (const ProductEntry* known = index.find(info.fileName(), stamp)) {
            e = *known;
        } else {
            e.fileName = info.fileName();
            helper.GetItemTextsAndSize(labelFolder + QLatin1Char('/') + e.fileName, &e.text1,
                                       &e.text2, &e.group, &e.code, &e.description, &e.sizeText);
            changed = true;
        }
        // Stored before searchText is filled in, so a freshly read entry goes into the index
        // without it. The search text is rebuilt for known and new entries alike, so a change to
        // the folding rules needs no new index.
        if (!indexFile.isEmpty()) current.put(e, stamp);
        e.searchText = qv::ProductSearch::fold(
            QStringList{e.code, e.text1, e.description, e.group, e.sizeText, e.text2}.join(u' '));
        entries.push_back(std::move(e));
    }
    // The cache is only a help: a failed write costs the next opening time, nothing else.
    if (!indexFile.isEmpty() && changed) current.save(indexFile);
    return entries;
}

}  // namespace qvproductpick
