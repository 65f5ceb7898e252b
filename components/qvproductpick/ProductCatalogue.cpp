#include "ProductCatalogue.h"

#include <algorithm>

#include <QDir>

#include "interfaces/ILQDHelper.h"
#include "interfaces/IWXB.h"

namespace qvproductpick {

const QStringList& ProductCatalogue::groups() {
    static const QStringList kGroups = {
        QString::fromLatin1(IWXB::kAllProducts),  QStringLiteral("Fotopapiere"),
        QStringLiteral("Künstlermedien"),         QStringLiteral("Textildruck"),
        QStringLiteral("CD/DVD/Video Etiketten"), QStringLiteral("Selbstklebefolien"),
        QStringLiteral("Etiketten und Karten"),
    };
    return kGroups;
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
        helper.GetItemTexts(labelFolder + QLatin1Char('/') + name, &e.text1, &e.text2, &e.group,
                            &e.code, &e.description);
        entries.push_back(std::move(e));
    }
    return entries;
}

}  // namespace qvproductpick
