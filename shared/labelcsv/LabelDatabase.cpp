/*
 * Reads a folder of XML label templates into products measured in millimetres. The paper sizes
 * come first, because a template may name its sheet by id. Each template is then gathered as raw
 * text by readTemplate and judged by complete, which fills in the geometry or returns a reason for
 * skipping it. Aliases wait until the files are done, since an alias may stand before its original
 * or in another file, and then become changed copies of it. Problems are collected as texts and
 * reading goes on.
 */
#include "labelcsv/LabelDatabase.h"

#include <cmath>
#include <map>

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

namespace qv {
namespace {

using Paper = LabelDatabase::Paper;

// One <Template> element as read, before it is checked.
struct RawTemplate {
    // readTemplate fills the names and categories, complete the sheet and label geometry.
    DatabaseProduct product;
    QString size;  // paper size id
    // Kept as text because they count only when the template names no paper size.
    QString sheetWidth, sheetHeight;
    // Both counts go on past the first element, so that complete can refuse templates with
    // several.
    int labels = 0;   // label shapes in the template
    int layouts = 0;  // layouts of its (first) label
    QString shapeName;
    QXmlStreamAttributes label;
    QXmlStreamAttributes layout;
};

// Clears *ok on a bad length but does not set it, so a caller can read several lengths and test
// once. A missing attribute gives the fallback and is no error.
double length(const QXmlStreamAttributes& a, const char* name, bool* ok, double fallback = 0.0) {
    const QStringView value = a.value(QLatin1String(name));
    if (value.isEmpty()) return fallback;
    // A flag of its own is needed because toMillimetres also writes true, which would wipe out an
    // earlier failure.
    bool good = false;
    const double mm = DatabaseProduct::toMillimetres(value.toString(), &good);
    if (!good) *ok = false;
    return mm;
}

// Unlike a length, a missing count is a failure, as an empty text is no number.
int count(const QXmlStreamAttributes& a, const char* name, bool* ok) {
    bool good = false;
    const int n = a.value(QLatin1String(name)).toInt(&good);
    if (!good) *ok = false;
    return n;
}

// Reads one <Template> element; the reader stands on its start.
RawTemplate readTemplate(QXmlStreamReader& xml) {
    RawTemplate t;
    const QXmlStreamAttributes a = xml.attributes();
    t.product.brand = a.value(QLatin1String("brand")).toString().trimmed();
    t.product.part = a.value(QLatin1String("part")).toString().trimmed();
    t.product.description = a.value(QLatin1String("_description")).toString().trimmed();
    if (t.product.description.isEmpty())
        t.product.description = a.value(QLatin1String("description")).toString().trimmed();
    t.product.equivOf = a.value(QLatin1String("equiv")).toString().trimmed();
    t.size = a.value(QLatin1String("size")).toString();
    t.sheetWidth = a.value(QLatin1String("width")).toString();
    t.sheetHeight = a.value(QLatin1String("height")).toString();
    // Depth 1 is the template element itself. A label holding a layout takes it to 2, 3, 2, 1, and
    // the template's own end tag to 0, where the reader is left. With broken XML atEnd stops the
    // loop, and the caller gets what was read so far.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement) continue;
        ++depth;
        const QStringView name = xml.name();
        if (name == QLatin1String("Meta")) {
            const QString category = xml.attributes().value(QLatin1String("category")).toString();
            if (!category.isEmpty()) t.product.categories << category;
        } else if (name.startsWith(QLatin1String("Label-"))) {
            if (++t.labels == 1) {
                // Drops "Label-", so "Label-round" becomes "round".
                t.shapeName = name.mid(6).toString();
                t.label = xml.attributes();
            }
        } else if (name == QLatin1String("Layout") && t.labels == 1) {
            // Layouts under a second label are not counted, but the label count already rules such
            // a template out.
            if (++t.layouts == 1) t.layout = xml.attributes();
        }
    }
    return t;
}

// Checks a template and fills the product's geometry; the reason when our
// label-sheet item cannot hold it.
QString complete(RawTemplate& t, const QMap<QString, Paper>& papers) {
    DatabaseProduct& p = t.product;
    bool ok = true;
    if (t.size == QLatin1String("Other") || t.size.isEmpty()) {
        p.sheetWidth = DatabaseProduct::toMillimetres(t.sheetWidth, &ok);
        // A second flag, because a good height would otherwise hide a bad width. Once this branch
        // is passed, ok is true again for the checks below.
        bool okH = true;
        p.sheetHeight = DatabaseProduct::toMillimetres(t.sheetHeight, &okH);
        if (!ok || !okH || p.sheetWidth <= 0 || p.sheetHeight <= 0)
            return QStringLiteral("no sheet size (a roll or continuous stock)");
    } else {
        const auto paper = papers.find(t.size);
        if (paper == papers.end()) return QStringLiteral("unknown paper size \"%1\"").arg(t.size);
        p.paperName = paper->name;
        p.sheetWidth = paper->width;
        p.sheetHeight = paper->height;
    }
    // Settled before the geometry, because only the first label's and first layout's attributes
    // were kept.
    if (t.labels == 0) return QStringLiteral("no label");
    if (t.labels > 1 || t.layouts > 1) return QStringLiteral("several layouts on one sheet");
    if (t.layouts == 0) return QStringLiteral("no layout");

    const QXmlStreamAttributes& l = t.label;
    if (t.shapeName == QLatin1String("rectangle")) {
        p.shape = DatabaseProduct::Shape::Rectangle;
        p.width = length(l, "width", &ok);
        p.height = length(l, "height", &ok);
        // A rectangle without "round" gets radius 0, which means square corners.
        p.cornerRadius = length(l, "round", &ok);
    } else if (t.shapeName == QLatin1String("round")) {
        p.shape = DatabaseProduct::Shape::Round;
        p.width = p.height = 2.0 * length(l, "radius", &ok);
    } else if (t.shapeName == QLatin1String("ellipse")) {
        // A circle is a round label; other ellipses fill their label rectangle.
        p.width = length(l, "width", &ok);
        p.height = length(l, "height", &ok);
        // Sides of 60 and 60.04 mm still make a circle. It then takes its width as the one
        // diameter, so that width and height agree as for other round labels.
        if (std::fabs(p.width - p.height) > 0.05) {
            p.shape = DatabaseProduct::Shape::Ellipse;
        } else {
            p.shape = DatabaseProduct::Shape::Round;
            p.height = p.width;
        }
    } else if (t.shapeName == QLatin1String("cd")) {
        p.shape = DatabaseProduct::Shape::Disc;
        p.width = p.height = 2.0 * length(l, "radius", &ok);
        p.holeDiameter = 2.0 * length(l, "hole", &ok);
        // Business-card discs are cut straight at their sides: a shape we lack.
        const double w = length(l, "width", &ok, p.width);
        // The diameter is the fallback, so a disc that gives no width or height passes. With a
        // diameter of 117, a height of 80 is below 116.95 and the disc is refused.
        const double h = length(l, "height", &ok, p.width);
        // An unreadable length comes back as 0 and would look like a cut edge; testing ok leaves
        // it to the number check below.
        if (ok && (w < p.width - 0.05 || h < p.width - 0.05))
            return QStringLiteral("CD labels with straight cut edges");
    } else {
        return QStringLiteral("label shape \"%1\"").arg(t.shapeName);
    }
    const QXmlStreamAttributes& y = t.layout;
    p.columns = count(y, "nx", &ok);
    p.rows = count(y, "ny", &ok);
    p.left = length(y, "x0", &ok);
    p.top = length(y, "y0", &ok);
    p.pitchX = length(y, "dx", &ok);
    p.pitchY = length(y, "dy", &ok);
    // Must come before the size check, since an unreadable length is 0 and would be reported with
    // the wrong reason.
    if (!ok) return QStringLiteral("a length or count that is no number");
    if (p.width <= 0 || p.height <= 0 || p.columns < 1 || p.rows < 1 || p.holeDiameter < 0)
        return QStringLiteral("no label size or count");
    // An empty reason tells the caller that the product can be used.
    return {};
}

QString nameOf(const DatabaseProduct& p) {
    return p.fullName();
}

}  // namespace

// *error is written only on failure, so it should be empty beforehand. Sizes read before an XML
// error are still returned, and a repeated id replaces the earlier entry.
QMap<QString, Paper> LabelDatabase::readPaperSizes(const QString& path, QString* error) {
    QMap<QString, Paper> papers;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return papers;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement ||
            xml.name() != QLatin1String("Paper-size"))
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        // Fresh for each element, so one bad size does not shut out those after it.
        bool ok = true;
        Paper paper;
        paper.name = a.value(QLatin1String("_name")).toString();
        paper.width = length(a, "width", &ok);
        paper.height = length(a, "height", &ok);
        // A size left out here shows up later as "unknown paper size" for the templates that name
        // it.
        if (ok && paper.width > 0 && paper.height > 0)
            papers.insert(a.value(QLatin1String("id")).toString(), paper);
    }
    if (xml.hasError() && error) *error = QStringLiteral("%1: %2").arg(path, xml.errorString());
    return papers;
}

LabelDatabaseContents LabelDatabase::read(const QString& folder) {
    LabelDatabaseContents out;
    QString paperError;
    const QMap<QString, Paper> papers =
        readPaperSizes(QDir(folder).filePath(QStringLiteral("paper-sizes.xml")), &paperError);
    // Not fatal: templates that give their own sheet size need no paper list.
    if (!paperError.isEmpty()) out.errors << paperError;

    std::vector<RawTemplate> aliases;
    // Every original by brand and part, whether it could be used (its index) or not (-1).
    std::map<std::pair<QString, QString>, int> originals;
    QStringList files = QDir(folder).entryList({QStringLiteral("*-templates.xml")}, QDir::Files);
    // Makes the order of the products follow the file names.
    files.sort();
    for (const QString& name : files) {
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            out.errors << QStringLiteral("%1: %2").arg(name, file.errorString());
            continue;
        }
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement ||
                xml.name() != QLatin1String("Template"))
                continue;
            // Consumes the element up to its end tag, so the outer loop carries on with what
            // follows it.
            RawTemplate t = readTemplate(xml);
            if (t.product.brand.isEmpty() || t.product.part.isEmpty()) {
                out.skipped << QStringLiteral("%1: a product without brand or part").arg(name);
                continue;
            }
            // An alias is set aside unchecked, since its geometry will come from the original.
            if (!t.product.equivOf.isEmpty()) {
                aliases.push_back(std::move(t));
                continue;
            }
            // Copied now, because the product is moved into the list below.
            const auto key = std::make_pair(t.product.brand, t.product.part);
            const QString reason = complete(t, papers);
            if (!reason.isEmpty()) {
                out.skipped << nameOf(t.product) + QStringLiteral(": ") + reason;
                // emplace keeps the first entry for a key, so if a brand and part occur twice,
                // aliases follow the first one, even when that one was skipped.
                originals.emplace(key, -1);
                continue;
            }
            // The size before push_back is the index the product is about to get, 0 for the first.
            originals.emplace(key, int(out.products.size()));
            out.products.push_back(std::move(t.product));
        }
        // Products read before the error stay in the result.
        if (xml.hasError())
            out.errors << QStringLiteral("%1: %2 (line %3)")
                              .arg(name, xml.errorString())
                              .arg(xml.lineNumber());
    }
    for (RawTemplate& t : aliases) {
        // The alias's own brand is used, so its original must be of the same brand. An alias of
        // another alias is not found either, as only originals are in the map.
        const auto original = originals.find({t.product.brand, t.product.equivOf});
        if (original == originals.end()) {
            out.skipped << nameOf(t.product) +
                               QStringLiteral(": alias of %1, which the database lacks")
                                   .arg(t.product.equivOf);
            continue;
        }
        if (original->second < 0) {
            out.skipped << nameOf(t.product) + QStringLiteral(": alias of %1, which is skipped")
                                                   .arg(t.product.equivOf);
            continue;
        }
        // A copy, not a reference: its fields are changed below, and push_back may move the stored
        // products. Sheet, geometry and categories stay those of the original.
        DatabaseProduct alias = out.products[std::size_t(original->second)];
        alias.part = t.product.part;
        alias.equivOf = t.product.equivOf;
        // Without a description of its own the alias keeps the original's.
        if (!t.product.description.isEmpty()) alias.description = t.product.description;
        out.products.push_back(std::move(alias));
        ++out.aliases;
    }
    return out;
}

}  // namespace qv
