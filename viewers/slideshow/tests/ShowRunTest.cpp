/*
 * Tests the folder walk and the course of a show without a window. A recorder collects what a run
 * emits, while the test plays the other two parts: it lets waits elapse on a manual clock and
 * reports the end of transitions, as a dialog would. A run therefore moves only when the test
 * calls it, in the order start, elapsed wait, transition done. The list of requested waits shows
 * the timing without real time passing.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ShowTestSupport.h"
#include "slideshow/PictureWalk.h"

using namespace qv::slideshow;

// Stands outside the unnamed namespace because the dialog tests use it too. The caller owns the
// returned folder, and deleting it removes the files. They are empty, as opening them for writing
// is enough to create them.
QTemporaryDir* makeFolder(const QStringList& names) {
    auto* dir = new QTemporaryDir;
    for (const QString& name : names) {
        QFile file(dir->filePath(name));
        file.open(QIODevice::WriteOnly);
    }
    return dir;
}

namespace {

// Collects names until the walk returns nothing, and drops the folder part so that results can be
// compared with plain lists.
QStringList walkAll(const QString& folder, const QStringList& patterns) {
    PictureWalk walk(folder, patterns);
    QStringList names;
    while (auto path = walk.next()) {
        names << QFileInfo(*path).fileName();
    }
    return names;
}

// The order of the patterns comes before the alphabet: "f.tif" precedes "c.png" because "*.tif" is
// searched earlier. Within a pattern names are sorted, and "b.JPG" matches "*.jpg". The text file
// matches no pattern and is left out.
TEST(PictureWalk, PatternsInOrderEachCaseBlindAndSorted) {
    std::unique_ptr<QTemporaryDir> dir(
        makeFolder({"b.JPG", "a.jpg", "c.png", "d.bmp", "e.gif", "f.tif", "g.jp2", "h.j2k", "i.psd",
                    "j.pcx", "notes.txt"}));
    EXPECT_EQ(walkAll(dir->path(), pictureSuffixPatterns(true)),
              (QStringList{"a.jpg", "b.JPG", "d.bmp", "f.tif", "c.png", "j.pcx", "e.gif", "i.psd",
                           "g.jp2", "h.j2k"}));
    // The player library stops after "*.psd".
    EXPECT_EQ(
        walkAll(dir->path(), pictureSuffixPatterns(false)),
        (QStringList{"a.jpg", "b.JPG", "d.bmp", "f.tif", "c.png", "j.pcx", "e.gif", "i.psd"}));
}

TEST(PictureWalk, PatternsWithoutMatchesArePassedOver) {
    // Two JPEG pictures and a PNG picture, no BMP or TIFF: all three are shown.
    std::unique_ptr<QTemporaryDir> dir(makeFolder({"1.jpg", "2.jpg", "3.png"}));
    EXPECT_EQ(walkAll(dir->path(), pictureSuffixPatterns(true)),
              (QStringList{"1.jpg", "2.jpg", "3.png"}));
}

// Spaces, an umlaut, a dash and a symbol in the folder name must survive the way to the file
// system and back.
TEST(PictureWalk, FolderNamesKeepEveryCharacter) {
    QTemporaryDir base;
    const QString folder = base.filePath(QStringLiteral("Ferien 2026 – Ünterwegs ✈"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The temporary file object closes at the end of the statement, so the file exists before the
    // walk begins.
    QFile(folder + "/x.jpg").open(QIODevice::WriteOnly);
    EXPECT_EQ(walkAll(folder, pictureSuffixPatterns(true)), QStringList{"x.jpg"});
}

// What a run has emitted so far. The lists of canvases and transitions grow together, so equal
// positions belong to the same picture; the outcome stays empty until the run ends.
struct Recorder {
    std::vector<QString> shown;  // path-colour of each presented canvas, in order
    std::vector<bool> transitions;
    QStringList failed;
    std::optional<ShowRun::Outcome> outcome;
    int beeps = 0;
};

// The run keeps using the clock and the recorder by reference, so both must outlive it; the tests
// declare them first. The handlers are called directly when a signal is emitted, which is why
// results can be checked right after a call.
std::unique_ptr<ShowRun> makeRun(const QString& folder, Settings settings, ManualScheduler& clock,
                                 Recorder& rec) {
    auto run = std::make_unique<ShowRun>(folder, pictureSuffixPatterns(true), settings,
                                         QSize(40, 30), clock, &syncSource);
    QObject::connect(run.get(), &ShowRun::present, [&rec](const QImage& canvas, bool transition) {
        rec.shown.push_back(QString::number(canvas.pixel(0, 0), 16));
        rec.transitions.push_back(transition);
    });
    QObject::connect(run.get(), &ShowRun::loadFailed, [&rec](const QString& path, const QString&) {
        rec.failed << QFileInfo(path).fileName();
    });
    QObject::connect(run.get(), &ShowRun::ended, [&rec](ShowRun::Outcome o) { rec.outcome = o; });
    QObject::connect(run.get(), &ShowRun::beep, [&rec](int) { ++rec.beeps; });
    return run;
}

// With 2 seconds the waits are 1000 ms before the first picture, 2000 ms after a transition while
// more pictures follow, and 1000 ms after the last one.
TEST(ShowRun, AutomaticAdvanceWaitsAndEndsFinished) {
    std::unique_ptr<QTemporaryDir> dir(makeFolder({"1.jpg", "2.jpg", "3.png"}));
    ManualScheduler clock;
    Recorder rec;
    auto run = makeRun(dir->path(), {2, 6000, true}, clock, rec);
    run->start();
    ASSERT_EQ(clock.waits, (std::vector<int>{1000}));  // interval × 500 before the first
    EXPECT_TRUE(rec.shown.empty());
    clock.elapse();
    ASSERT_EQ(rec.shown.size(), 1u);
    EXPECT_TRUE(run->isTransitionRunning());
    run->next();  // ignored during a transition
    EXPECT_EQ(rec.shown.size(), 1u);
    // The picture time starts at the end of the transition, not when the picture is presented.
    run->transitionDone();
    EXPECT_EQ(clock.waits.back(), 2000);  // interval × 1000 per picture
    clock.elapse();
    run->transitionDone();
    clock.elapse();
    run->transitionDone();  // the third and last picture is in
    EXPECT_EQ(rec.shown.size(), 3u);
    EXPECT_EQ(rec.transitions, (std::vector<bool>{true, true, true}));
    // The last picture stays interval × 500 ms, then the show has finished.
    EXPECT_EQ(clock.waits.back(), 1000);
    EXPECT_FALSE(rec.outcome);
    clock.elapse();
    EXPECT_EQ(rec.outcome, ShowRun::Outcome::Finished);
}

// The second picture comes without a transition, so no transitionDone is needed: its hold of 2000
// ms is requested within next() itself.
TEST(ShowRun, WithoutAutomaticAdvanceOnlyTheFirstPictureHasATransition) {
    std::unique_ptr<QTemporaryDir> dir(makeFolder({"1.jpg", "2.jpg"}));
    ManualScheduler clock;
    Recorder rec;
    auto run = makeRun(dir->path(), {4, 2002, false}, clock, rec);
    run->start();
    clock.elapse();
    run->transitionDone();
    EXPECT_FALSE(clock.hasPending());  // no timer: the user moves on
    run->next();
    EXPECT_EQ(rec.transitions, (std::vector<bool>{true, false}));
    EXPECT_EQ(clock.waits.back(), 2000);  // the last picture is held for 4 × 500 ms
    run->next();                          // nothing more to show: ignored
    EXPECT_EQ(rec.shown.size(), 2u);
    clock.elapse();
    EXPECT_EQ(rec.outcome, ShowRun::Outcome::Finished);
}

// A damaged picture ends the show instead of being passed over: with the first one damaged, the
// good "2.png" is never shown. An empty folder also counts as cancelled, not finished.
TEST(ShowRun, EndingsOfAShow) {
    struct Case {
        const char* name;
        QStringList files;
        std::size_t shown;
        QStringList failed;
        ShowRun::Outcome outcome;
    };
    const Case cases[] = {
        {"empty folder", {"readme.txt"}, 0, {}, ShowRun::Outcome::Cancelled},
        {"second picture damaged",
         {"1.jpg", "2-bad.png"},
         1,
         {"2-bad.png"},
         ShowRun::Outcome::Cancelled},
        {"first picture damaged",
         {"1-bad.jpg", "2.png"},
         0,
         {"1-bad.jpg"},
         ShowRun::Outcome::Cancelled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QTemporaryDir> dir(makeFolder(c.files));
        ManualScheduler clock;
        Recorder rec;
        auto run = makeRun(dir->path(), {1, 6000, true}, clock, rec);
        run->start();
        // The limit of ten steps keeps the test from running forever if no outcome arrives. A step
        // lets one wait pass and ends the transition that may have followed.
        for (int step = 0; step < 10 && !rec.outcome; ++step) {
            clock.elapse();
            run->transitionDone();
        }
        EXPECT_EQ(rec.shown.size(), c.shown);
        EXPECT_EQ(rec.failed, c.failed);
        EXPECT_EQ(rec.outcome, c.outcome);
    }
}

// With an interval of 0 the first picture still goes through the clock, as a wait of 0 ms. Effect
// number 0 does not remove the first transition either, so its end must still be reported.
TEST(ShowRun, BeforeAnySetupEverythingIsZero) {
    std::unique_ptr<QTemporaryDir> dir(makeFolder({"1.jpg", "2.gif"}));
    ManualScheduler clock;
    Recorder rec;
    auto run = makeRun(dir->path(), Settings{}, clock, rec);
    run->start();
    EXPECT_EQ(clock.waits, (std::vector<int>{0}));
    clock.elapse();
    // The GIF is not read while the first picture is coming in; its tone sounds only after
    // transitionDone.
    EXPECT_EQ(rec.beeps, 0);
    run->transitionDone();
    EXPECT_EQ(rec.beeps, 1);  // before the GIF picture
    run->next();
    EXPECT_EQ(rec.transitions, (std::vector<bool>{true, false}));
    clock.elapse();
    EXPECT_EQ(rec.outcome, ShowRun::Outcome::Finished);
}

// Cancelling during the first wait reports the outcome within the call and leaves no wait pending.
// A later next() must not bring up a picture.
TEST(ShowRun, CancelEndsAtOnceAndLateWaitsDoNothing) {
    std::unique_ptr<QTemporaryDir> dir(makeFolder({"1.jpg", "2.jpg"}));
    ManualScheduler clock;
    Recorder rec;
    auto run = makeRun(dir->path(), {1, 6000, true}, clock, rec);
    run->start();
    run->cancel();
    EXPECT_EQ(rec.outcome, ShowRun::Outcome::Cancelled);
    EXPECT_FALSE(clock.hasPending());
    run->next();
    EXPECT_TRUE(rec.shown.empty());
}

}  // namespace
