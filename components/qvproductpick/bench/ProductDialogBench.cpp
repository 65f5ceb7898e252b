// Opening the product dialog on 1,800 label templates (the size of the label
// database), up to its first paint, and filtering the list per keystroke of
// the search field, against reading the same files' bytes (the reference).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include "ProductCatalogue.h"
#include "ProductDialog.h"
#include "ProductIndex.h"
#include "TempInstallation.h"
#include "interfaces/ILQDHelper.h"
#include "model/DesignPage.h"
#include "model/SheetItemText.h"
#include "platform/Components.h"

namespace {

constexpr int kTemplates = 1800;

// Built at the first call and shared by the benchmarks until the process ends, so the 1,800
// templates are written once. Callers fetch it before their timed loop, otherwise the writing
// would count as part of the first iteration.
qv::testing::TempInstallation& installation() {
    static qv::testing::TempInstallation* inst = [] {
        auto* i = new qv::testing::TempInstallation;
        // The catalogue reads templates through the helper in this component; without it the
        // dialog lists nothing.
        i->registerComponent(
            qv::testing::TempInstallation::built(QStringLiteral("qvlayoutaid.so")));
        const QString folder = i->path(QStringLiteral("qvdata/drv/labels"));
        const QStringList groups = {QStringLiteral("Visitenkarten"), QStringLiteral("Zweckform"),
                                    QStringLiteral("Avery"), QStringLiteral("Herma"),
                                    QStringLiteral("Adressetiketten")};
        for (int n = 0; n < kTemplates; ++n) {
            qv::CDesignPage page;
            page.AddText(QStringLiteral("Etikett %1").arg(n), QStringLiteral("Arial"), 0, 5, 10, 10,
                         0, 0, 0);
            auto item = qv::CLayoutItem::Create(qv::CLayoutItem::kSheetItemText);
            auto& sheet = dynamic_cast<qv::CSheetItemText&>(*item);
            // The product is taken before the remainder, so n = 1 gives 1007 and n = 1286 gives
            // 1000 + 9002 % 9000 = 1002. As 7 and 9000 share no factor, no code repeats within the
            // 1,800 templates.
            const QString code =
                QStringLiteral("%1").arg(1000 + n * 7 % 9000, 4, 10, QLatin1Char('0'));
            sheet.m_para.setProductCode(code);
            sheet.m_para.setProductDescription(groups[n % groups.size()] +
                                               QStringLiteral(" Address Labels"));
            sheet.m_para.setProductSizeText(
                QStringLiteral("%1 × %2 mm").arg(20 + n % 50).arg(10 + n % 30));
            // For n = 1 the texts are "Zweckform 1007", "Zweckform Address Labels" and "21 × 11
            // mm", and the file is 1007-1.lqd.
            sheet.m_strText1 = groups[n % groups.size()] + QLatin1Char(' ') + code;
            sheet.m_strText2 = QStringLiteral("A4, 24 je Bogen; Adressetiketten, address labels");
            sheet.m_strText3 = groups[n % groups.size()];
            page.AddItem(std::move(item));
            page.Save(folder + QLatin1Char('/') + code + QStringLiteral("-%1.lqd").arg(n));
        }
        return i;
    }();
    return *inst;
}

// The dialog's index of the label folder in the user's cache.
QString indexFile() {
    // Must name the same folder as the dialog uses, because the key in the index file name is made
    // from the folder's path.
    return qvproductpick::ProductIndex::defaultFile(
        installation().path(QStringLiteral("qvdata/drv/labels")));
}

// The first opening ever: every template is read (and the index written).
void BM_OpenProductDialogWithoutIndex(benchmark::State& state) {
    const QString dir = installation().programDir();
    for (auto _ : state) {
        // Deleting the index belongs to the preparation of each round and is kept out of the
        // measured time.
        state.PauseTiming();
        QFile::remove(indexFile());
        state.ResumeTiming();
        qvproductpick::ProductDialog dialog(dir, QString());
        dialog.show();
        // grab() renders the widget at once, so the paint falls inside the measurement without
        // waiting for the event loop.
        const QImage painted = dialog.grab().toImage();
        benchmark::DoNotOptimize(painted.constBits());
        // A dialog that lists too few products would look fast, so the run is marked as failed
        // instead.
        if (dialog.entries().size() != std::size_t(kTemplates))
            state.SkipWithError("not all listed");
        dialog.hide();
    }
    state.SetLabel("1800 label templates");
}
BENCHMARK(BM_OpenProductDialogWithoutIndex)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every later opening: the index answers for the unchanged templates.
void BM_OpenProductDialogToFirstPaint(benchmark::State& state) {
    const QString dir = installation().programDir();
    { qvproductpick::ProductDialog warm(dir, QString()); }
    // The dialog made above is not timed; it leaves the index in place even when this benchmark is
    // run alone or first.
    for (auto _ : state) {
        qvproductpick::ProductDialog dialog(dir, QString());
        dialog.show();
        const QImage painted = dialog.grab().toImage();
        benchmark::DoNotOptimize(painted.constBits());
        if (dialog.entries().size() != std::size_t(kTemplates))
            state.SkipWithError("not all listed");
        dialog.hide();
    }
    state.SetLabel("1800 label templates");
}
BENCHMARK(BM_OpenProductDialogToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(5);

// One keystroke: the search text grows by a character and the list is filled
// again; "zweckform 3474" and back to empty, typed again and again.
void BM_FilterPerKeystroke(benchmark::State& state) {
    qvproductpick::ProductDialog dialog(installation().programDir(), QString());
    dialog.show();
    auto* search = dialog.findChild<QLineEdit*>(QStringLiteral("productSearch"));
    // None of the templates has the code 3474: 2474 and 11474, the values of n * 7 that would give
    // it, are not multiples of 7.
    const QString typed = QStringLiteral("zweckform 3474");
    qsizetype n = 0;
    for (auto _ : state) {
        // Runs from 1 to 14 and wraps, as 14 % 14 + 1 is 1, so the text goes from "z" to the full
        // words and starts over.
        n = n % typed.size() + 1;
        search->setText(typed.left(n));
    }
    state.SetLabel("1800 label templates");
}
// 140 iterations are ten full rounds of the 14 text lengths, so each length weighs the same.
BENCHMARK(BM_FilterPerKeystroke)->Unit(benchmark::kMillisecond)->Iterations(140);

// Reads the templates through the catalogue alone, with neither dialog nor index, which separates
// the cost of reading from that of the widgets. The helper is created once, outside the timed
// loop.
void BM_ListTextsOnly(benchmark::State& state) {
    const QString folder = installation().path(QStringLiteral("qvdata/drv/labels"));
    qv::ComPtr<ILQDHelper> helper;
    qv::Components::create(ILQDHelper::kClsid, helper);
    for (auto _ : state) {
        const auto entries = qvproductpick::ProductCatalogue::read(folder, *helper.get());
        benchmark::DoNotOptimize(entries.data());
    }
}
BENCHMARK(BM_ListTextsOnly)->Unit(benchmark::kMillisecond)->Iterations(5);

// Reference: reading every template's bytes once.
void BM_ReferenceReadAllBytes(benchmark::State& state) {
    const QString folder = installation().path(QStringLiteral("qvdata/drv/labels"));
    // The names are listed before the loop, so the reference measures opening and reading but not
    // the directory scan.
    const QStringList files = QDir(folder).entryList(QDir::Files);
    for (auto _ : state) {
        qint64 total = 0;
        for (const QString& name : files) {
            QFile f(folder + QLatin1Char('/') + name);
            if (f.open(QIODevice::ReadOnly)) total += f.readAll().size();
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ReferenceReadAllBytes)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    // Must be set before QApplication is constructed, which picks the platform plugin; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The index lies in the user's cache and not in the temporary installation, so it is removed
    // separately.
    QFile::remove(indexFile());
    benchmark::Shutdown();
    return 0;
}
