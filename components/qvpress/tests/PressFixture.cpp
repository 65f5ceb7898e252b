/*
 * Gives each test a fresh installation and a printing engine, and turns what the engine prints
 * into images that can be measured. SetUp points LPDEST at the test's queue before the engine
 * exists, then registers the libraries and installs the handler that answers message boxes and
 * dialogs in place of a user. A printed page runs from the paint callback through the engine to
 * CUPS, comes back as a PDF in the output folder, and passes through pdftoppm into a QImage, where
 * inkBounds finds the dark pixels.
 */
#include "PressFixture.h"

#include <cups/cups.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "TestPaths.h"
#include "platform/Components.h"
#include "testing/PdfQueueOutput.h"

void PressTest::SetUp() {
    // Null when the variable was not set; TearDown then removes it instead of leaving an empty
    // value behind.
    previousPrinter_ = qgetenv("LPDEST");
    qputenv("LPDEST", queue().toUtf8());
    inst = std::make_unique<qv::testing::TempInstallation>();
    for (const char* lib : {"qvsettings.so", "qvnotices.so", "qvpress.so"})
        ASSERT_TRUE(
            inst->registerComponent(qv::testing::TempInstallation::built(QString::fromLatin1(lib))))
            << lib;
    // The sheet's pictures, as the installation lays them out.
    const QDir pictures((qv::testing::binDir() + QStringLiteral("/../qvdata")));
    for (const QString& name : pictures.entryList({QStringLiteral("A4*.bmp")}, QDir::Files))
        QFile::copy(pictures.filePath(name), inst->path(QStringLiteral("qvdata/") + name));

    handler_ = std::make_unique<qv::ScopedMessageHandler>(
        [this](const qv::MessageRequest& r) -> int {
            messages.append(r.caption + QLatin1Char('\t') + r.text);
            return r.defaultAnswer();
        },
        [this](QDialog& dialog) -> int {
            // A dialog without this property gives an invalid QVariant, whose toInt() is 0, and so
            // goes on to the test's own handler.
            if (dialog.property("qvMessageId").toInt() == 9198) {
                ++notCalibratedAsked;
                return press(dialog, int(answerNotCalibrated));
            }
            // An unannounced dialog fails the test but still gets an answer, so the call that
            // opened it can return.
            if (!onDialog_) {
                ADD_FAILURE() << "unexpected dialog " << dialog.objectName().toStdString();
                return QDialog::Rejected;
            }
            return onDialog_(dialog);
        });
    createEngine();
}

void PressTest::createEngine() {
    // Both pointers refer to one object, so both must let go before the new engine is made; a
    // reference left in diagnostics would keep the old one alive.
    diagnostics = {};
    engine = {};
    ASSERT_EQ(qv::Components::create(QString::fromLatin1(IQVPressing::kProgId), engine), qv::S_OK)
        << qv::Components::lastLoaderError().toStdString();
    ASSERT_EQ(engine->QueryInterface(IQVPressDiagnostics::kIid, diagnostics.put()), qv::S_OK);
}

// The engine goes first, while the handler can still catch what it shows and the installation
// still exists.
void PressTest::TearDown() {
    diagnostics = {};
    engine = {};
    handler_.reset();
    inst.reset();
    if (previousPrinter_.isNull())
        qunsetenv("LPDEST");
    else
        qputenv("LPDEST", previousPrinter_);
}

void PressTest::click(QDialog& dialog, int id) {
    auto* button = dialog.findChild<QAbstractButton*>(QStringLiteral("control%1").arg(id));
    ASSERT_NE(button, nullptr) << "no control " << id << " in "
                               << dialog.objectName().toStdString();
    button->click();
}

int PressTest::press(QDialog& dialog, int id) {
    click(dialog, id);
    return dialog.result();
}

QString PressTest::outputFolder() {
    return qv::testing::PdfQueueOutputFolder();
}

QString PressTest::screenshotDir() {
    QDir dir((qv::testing::binDir() + QStringLiteral("/../screenshots")));
    dir.mkpath(QStringLiteral("."));
    return dir.absolutePath();
}

QImage PressTest::lastJobPage(int dpi) {
    std::uint32_t id = 0;
    QString queueName;
    diagnostics->GetLastJob(&id, &queueName);
    if (id == 0) {
        ADD_FAILURE() << "no job was handed to the printer";
        return {};
    }
    // Wait until the queue has finished the job, then for its file.
    QElapsedTimer timer;
    // One timer covers both waits: a job that takes 80 s leaves 10 s for its file to appear.
    timer.start();
    bool done = false;
    while (!done && timer.elapsed() < 90000) {
        cups_job_t* jobs = nullptr;
        // The 0 asks for the jobs of all users. Finished jobs must be included, or the job would
        // drop out of the list just when it is done.
        const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queueName.toUtf8().constData(), 0,
                                   CUPS_WHICHJOBS_ALL);
        for (int i = 0; i < n; ++i) {
            if (jobs[i].id != int(id)) continue;
            // Cancelled, aborted and completed are the highest IPP job states and the final ones;
            // the first two are sorted out below as failures.
            if (jobs[i].state >= IPP_JSTATE_CANCELED) done = true;
            if (jobs[i].state == IPP_JSTATE_CANCELED || jobs[i].state == IPP_JSTATE_ABORTED) {
                ADD_FAILURE() << "job " << id << " ended in state " << int(jobs[i].state);
                cupsFreeJobs(n, jobs);
                return {};
            }
        }
        cupsFreeJobs(n, jobs);
        if (!done) QThread::msleep(100);
    }
    if (!done) {
        ADD_FAILURE() << "job " << id << " did not finish";
        return {};
    }
    const QDir out(outputFolder());
    QString file;
    // The hyphen in the pattern keeps job 12 from picking up the file of job 123.
    while (file.isEmpty() && timer.elapsed() < 90000) {
        const QStringList found =
            out.entryList({QStringLiteral("job_%1-*.pdf").arg(id)}, QDir::Files);
        if (!found.isEmpty())
            file = out.filePath(found.first());
        else
            QThread::msleep(100);
    }
    if (file.isEmpty()) {
        ADD_FAILURE() << "no output of job " << id << " in " << out.path().toStdString();
        return {};
    }
    const QImage page = rasterise(file, dpi);
    QFile::remove(file);
    return page;
}

QImage PressTest::rasterise(const QString& pdf, int dpi) {
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    QProcess process;
    // With -singlefile no page number is appended, so the result is exactly prefix + ".png".
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                   QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                   QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, prefix});
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftoppm failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    QImage page(prefix + QStringLiteral(".png"));
    if (page.isNull()) ADD_FAILURE() << "pdftoppm wrote no page";
    // inkBounds reads the rows as QRgb, which needs this 32-bit format.
    return page.convertToFormat(QImage::Format_RGB32);
}

QImage PressTest::printPage(const std::function<void(IQVPressing&)>& paint, int dpi,
                            const QString& jobName) {
    EXPECT_EQ(engine->StartPrintJob(jobName), qv::S_OK);
    engine->StartPage();
    paint(*engine.get());
    engine->EndPage();
    engine->EndPrintJob();
    return lastJobPage(dpi);
}

// The result is in page coordinates, also when `area` is given, and null when no pixel is dark
// enough.
QRect PressTest::inkBounds(const QImage& page, const QRect& area, int threshold) {
    const QRect r = area.isNull() ? page.rect() : (area & page.rect());
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = row[x];
            if (qRed(p) < threshold && qGreen(p) < threshold && qBlue(p) < threshold) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) return {};
    // Both corners are inclusive: ink in columns 236 to 826 gives a width of 591.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
