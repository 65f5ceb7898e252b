// Build tool: makes one label template per product of the label database
// (the gLabels project's templates, from Debian's glabels-data package) with
// the same conversion as our own label-product list, so the product dialog
// offers the sheets people buy. Products our label-sheet item cannot express
// are counted with their reason; with -v every one is listed.
//
//   qvlabelimport [-v] <database folder> <output folder>
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <thread>
#include <vector>

#include <QDir>
#include <QGuiApplication>

#include "labelcsv/LabelCsvConverter.h"
#include "labelcsv/LabelDatabase.h"
#include "labelcsv/LabelProduct.h"
#include "model/DesignPage.h"
#include "model/TemplateCodes.h"

namespace {

int fail(const QString& text) {
    std::fprintf(stderr, "qvlabelimport: %s\n", qPrintable(text));
    return 1;
}

// The reason after "Brand Part: ", for the summary.
QString reasonOf(const QString& skipped) {
    const qsizetype colon = skipped.indexOf(QStringLiteral(": "));
    QString reason = colon < 0 ? skipped : skipped.mid(colon + 2);
    // "alias of X, which is skipped" counts as one reason whatever X is.
    if (reason.startsWith(QStringLiteral("alias of ")))
        reason = QStringLiteral("alias of a product ") + reason.section(QStringLiteral(", "), 1);
    if (reason.startsWith(QStringLiteral("unknown paper size")))
        reason = QStringLiteral("unknown paper size");
    return reason;
}

struct Job {
    qv::LabelProduct product;
    QString path;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    const bool verbose = args.size() > 1 && args[1] == QStringLiteral("-v");
    if (verbose) args.removeAt(1);
    if (args.size() != 3)
        return fail(QStringLiteral("usage: qvlabelimport [-v] <database folder> <output folder>"));
    if (!QDir().mkpath(args[2])) return fail(QStringLiteral("cannot make %1").arg(args[2]));

    qv::LabelDatabaseContents db = qv::LabelDatabase::read(args[1]);
    if (!db.errors.isEmpty()) return fail(db.errors.join(u'\n'));
    if (db.products.empty()) return fail(QStringLiteral("no products in %1").arg(args[1]));

    QStringList skipped = db.skipped;
    std::vector<Job> jobs;
    std::set<QString> names;  // file names, case ignored as the product dialog sorts them
    for (const qv::DatabaseProduct& p : db.products) {
        const QString name = p.fullName();
        if (!qv::LabelProduct::isSafeProductCode(p.part)) {
            skipped << name + QStringLiteral(
                                  ": a part number that names no file (\"/\", \"\\\" or \"..\")");
            continue;
        }
        qv::LabelProduct product = qv::LabelProduct::fromLine(p.toCsvLine(), qv::CsvEncoding::Utf8);
        if (!product.item) {
            skipped << name + QStringLiteral(": ") +
                           (product.problem.isEmpty() ? QStringLiteral("no description")
                                                      : product.problem.section(u':', 1).trimmed());
            continue;
        }
        if (!qv::LabelProduct::isSafeProductCode(name)) {
            skipped << name + QStringLiteral(": a name that is no file name");
            continue;
        }
        if (!names.insert(name.toLower()).second) {
            skipped << name + QStringLiteral(": appears twice");
            continue;
        }
        jobs.push_back({std::move(product), QDir(args[2]).filePath(name + QStringLiteral(".lqd"))});
    }

    // Each template is independent: the two halves are written side by side,
    // each on its own page.
    const std::size_t workers = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    std::vector<QString> failures(workers);
    std::vector<std::thread> threads;
    for (std::size_t w = 0; w < workers; ++w) {
        threads.emplace_back([&, w] {
            qv::CDesignPage page;
            qv::LabelCsvConverter converter(page, qv::CsvEncoding::Utf8);
            for (std::size_t i = w; i < jobs.size(); i += workers) {
                const int result =
                    converter.writeTemplate(std::move(jobs[i].product), jobs[i].path);
                if (result != qv::TemplateCode::kOk) {
                    failures[w] = QStringLiteral("%1 could not be saved (result %2)")
                                      .arg(jobs[i].path)
                                      .arg(result);
                    return;
                }
            }
        });
    }
    for (std::thread& t : threads) t.join();
    for (const QString& f : failures)
        if (!f.isEmpty()) return fail(f);

    std::map<QString, int> reasons;
    for (const QString& s : skipped) ++reasons[reasonOf(s)];
    std::printf(
        "qvlabelimport: %zu label templates from %zu products of the label database "
        "(%d of them aliases) in %s; %lld skipped\n",
        jobs.size(), db.products.size() + std::size_t(db.skipped.size()), db.aliases,
        qPrintable(args[2]), static_cast<long long>(skipped.size()));
    for (const auto& [reason, n] : reasons) std::printf("  %5d %s\n", n, qPrintable(reason));
    if (verbose)
        for (const QString& s : skipped) std::printf("  skipped %s\n", qPrintable(s));
    return 0;
}
