// A merge of 1,000 addresses onto 3 x 8 sheets (42 pages) into a PDF file,
// against printing one sheet of the same design (the reference): the goal is
// no more than pages x one sheet's time.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "merge/AddressList.h"
#include "merge/MergeJob.h"
#include "model/DesignPage.h"
#include "model/PdfPrintTarget.h"
#include "model/PrintComposer.h"
#include "testing/SheetBuilders.h"

namespace {

// At 24 labels a sheet, 1,000 records need 42 sheets: 41 full ones hold 984 and the last one 16.
// The fixed text given to SetLabel() below has to change with this number.
constexpr int kRecords = 1000;
constexpr int kDpi = 200;

// Both benchmarks use this design, so their times differ by the merge and the number of pages. The
// field names in the text must match those in MakeList().
void MakeSheet(qv::CDesignPage& page) {
    page.SetPageSize(210.0, 297.0);
    qv::testing::AddAddressSheet(page, 2);  // the sheet's default orientation
    page.AddText(QString::fromUtf8("«Name»\r\n«Strasse»\r\n«PLZ» «Ort»"), QStringLiteral("Arial"),
                 0.0, 5.0, 4.0, 5.0, 0, 0, 0);
}

qv::AddressList MakeList() {
    qv::AddressList list;
    list.fields = {"Name", "Strasse", "PLZ", "Ort"};
    // Postcodes run from 10001 to 11000, five digits throughout, while the towns repeat after 97
    // records.
    for (int i = 1; i <= kRecords; ++i)
        list.records.push_back({QStringLiteral("Person %1").arg(i), QStringLiteral("Weg %1").arg(i),
                                QString::number(10000 + i), QStringLiteral("Ort %1").arg(i % 97)});
    return list;
}

void BM_ReferenceOneSheet(benchmark::State& state) {
    qv::CDesignPage page;
    MakeSheet(page);
    // MergeJob switches this on by itself; the reference prints without a job and has to do it
    // here.
    page.SetMultiLabel(true);
    QTemporaryDir dir;
    for (auto _ : state) {
        // Made inside the loop, so creating the target counts towards the time, as it does in the
        // merge.
        qv::PdfPrintTarget target(dir.filePath(QStringLiteral("one.pdf")));
        target.SetResolution(kDpi);
        qv::PrintRequest request;
        request.dpi = kDpi;
        const qv::PrintResult result = qv::PrintComposer::Print(page, target, request);
        if (!result.ok()) state.SkipWithError("the sheet did not print");
    }
}
BENCHMARK(BM_ReferenceOneSheet)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Merge1000Addresses(benchmark::State& state) {
    qv::CDesignPage page;
    MakeSheet(page);
    // Built before the loop, so the time covers the merge and not the making of the list.
    const qv::AddressList list = MakeList();
    QTemporaryDir dir;
    for (auto _ : state) {
        qv::PdfPrintTarget target(dir.filePath(QStringLiteral("merge.pdf")));
        target.SetResolution(kDpi);
        qv::PrintRequest request;
        request.dpi = kDpi;
        const qv::PrintResult result = qv::MergeJob::Print(page, target, request, list, 1);
        if (!result.ok()) state.SkipWithError("the merge did not print");
    }
    state.SetLabel("42 pages");
}
BENCHMARK(BM_Merge1000Addresses)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    // Must come before the QGuiApplication, which picks its platform plugin when it is
    // constructed; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
