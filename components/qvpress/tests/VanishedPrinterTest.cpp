// A printer that is gone when a job starts: "Create DC failed", and no job.
#include <QProcess>

#include "PressFixture.h"

namespace {

bool run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

const QString kQueue = QStringLiteral("QvPressGone");

class VanishedPrinterTest : public PressTest {
protected:
    QString queue() const override { return kQueue; }
    void SetUp() override {
        // A queue of its own, removed under the engine's feet (needs the rights to add queues).
        if (!run(QStringLiteral("lpadmin"),
                 {QStringLiteral("-p"), kQueue, QStringLiteral("-E"), QStringLiteral("-v"),
                  QStringLiteral("cups-pdf:/"), QStringLiteral("-m"),
                  QStringLiteral("lsb/usr/cups-pdf/CUPS-PDF_opt.ppd")}))
            GTEST_SKIP() << "cannot add a printer queue here";
        PressTest::SetUp();
    }
    void TearDown() override {
        run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), kQueue});
        PressTest::TearDown();
    }
};

}  // namespace

TEST_F(VanishedPrinterTest, JobOnAVanishedPrinterShowsCreateDcFailed) {
    std::uint32_t installed = 0;
    engine->IsPrinterInstalled(&installed);
    ASSERT_EQ(installed, 1u);
    ASSERT_TRUE(run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), kQueue}));
    engine->StartPrintJob(QStringLiteral("Lumetrion Bestellung"));
    engine->StartPage();
    engine->EndPage();
    engine->EndPrintJob();
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.last(), QStringLiteral("qvpress\tCreate DC failed"));
    std::uint32_t job = 9;
    QString queueName;
    diagnostics->GetLastJob(&job, &queueName);
    EXPECT_EQ(job, 0u);
}
