// The bar's rules without widgets: counters, sponsor settings, click targets,
// transitions.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include "SponsorClick.h"
#include "SponsorCycle.h"
#include "Transition.h"
#include "web/SponsorIni.h"

namespace qvpromobar {
namespace {

// The counter runs from 5000 to IMAGEMAX inclusive, so 5003 means four pictures. The fifth call
// wraps to 0.
TEST(SponsorCycle, ImageMax5003ShowsPicturesZeroToThreeThenZeroAgain) {
    SponsorCycle cycle(5000, 5003);
    std::vector<std::uint32_t> shown;
    for (int i = 0; i < 6; ++i) shown.push_back(cycle.next().picture);
    EXPECT_EQ(shown, (std::vector<std::uint32_t>{0, 1, 2, 3, 0, 1}));
}

// A start value is taken over only if it lies between 5000 and IMAGEMAX: 5002 with 5010 stays,
// while 4000 and 6000 both become 5000. The transition counter starts at 2000 in each of these
// cases.
TEST(SponsorCycle, CountersStartWrapAndNameTheClickedSection) {
    struct Case {
        std::int32_t lastImage, imageMax;
        std::int32_t sponsorStart;
    } cases[] = {{5000, 5000, 5000},
                 {5002, 5010, 5002},
                 {4000, 5010, 5000},  // below 5000
                 {6000, 5010, 5000},  // past IMAGEMAX
                 {5000, 17, 5000}};   // IMAGEMAX too small
    for (const Case& c : cases) {
        SponsorCycle cycle(c.lastImage, c.imageMax);
        EXPECT_EQ(cycle.sponsorCounter(), c.sponsorStart) << c.lastImage << "/" << c.imageMax;
        EXPECT_EQ(cycle.transitionCounter(), 2000);
    }

    // Transition counter: 2000 ... 2554, then 2000 again.
    SponsorCycle cycle(5000, 5003);
    // The first call returns 2000 itself, so call 555 returns 2000 + 554 = 2554, the last number
    // before the wrap.
    std::int32_t last = 0;
    for (int i = 0; i < 555; ++i) last = cycle.next().transition;
    EXPECT_EQ(last, 2554);
    EXPECT_EQ(cycle.next().transition, 2000);

    // The click section belongs to the picture shown last: 1001 + its number,
    // and IMAGEMAX - 3999 when the counter has just wrapped to 5000.
    SponsorCycle clicks(5000, 5003);
    const std::int32_t expected[] = {1001, 1002, 1003, 1004, 1001};
    for (std::int32_t section : expected) {
        // clickSection is asked after next because it depends on the state that next leaves
        // behind. After picture 3 the counter has wrapped, and 5003 - 3999 gives 1004, the same as
        // 1001 + 3.
        const auto change = clicks.next();
        EXPECT_EQ(clicks.clickSection(), section) << "after picture " << change.picture;
    }
}

// The text mixes line endings, upper and lower case, spaces round the equals sign and a quoted
// value. TYPE stands twice in section 1002, and the first one, 1, counts.
TEST(SponsorIni, SectionsAndKeysIgnoreCaseValuesAreTrimmedFirstWins) {
    const SponsorIni ini = SponsorIni::parse(
        "; sponsors\r\n[AdvClick]\r\nImageMax = 5007\r\nACTIVE=0\r\n"
        "[1002]\r\nTYPE=1\r\nDLLNAME=\"promo.webm\"\r\ntype=2\r\n"
        "[1003]\ndllname=klang.wav\n");
    EXPECT_EQ(ini.value("ADVCLICK", "IMAGEMAX", "5000"), "5007");
    EXPECT_EQ(ini.value("advclick", "active", "1"), "0");
    // LASTIMAGE is not in the text, so the third argument comes back as the default.
    EXPECT_EQ(ini.value("ADVCLICK", "LASTIMAGE", "5000"), "5000");
    EXPECT_EQ(ini.value("1002", "TYPE", "0"), "1");
    EXPECT_EQ(ini.value("1002", "DLLNAME", "0"), "promo.webm");
    // The fourth argument limits the length: klang.wav cut to 4 characters is klan.
    EXPECT_EQ(ini.value("1003", "DLLNAME", "0", 4), "klan");
    EXPECT_FALSE(SponsorClick::clicksActive(ini));
    // With no ACTIVE entry clicks are on; the 0 in the text above switches them off.
    EXPECT_TRUE(SponsorClick::clicksActive(SponsorIni::parse("")));
}

// The same section can lead to different targets depending on the browser flag. TYPE 0 gives the
// information page in the bar's ordinary layouts but an address in the browser, and TYPE 2 gives a
// sound in the one and a video in the other.
TEST(SponsorClick, TargetsByTypeAndLayout) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("htmdat");
    // The resource library is placed where decide looks for it. The settings name it once as
    // sptest.dll and once as sptest, without the .rcc ending.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QV_TEST_PAGES_RCC), dir.filePath("htmdat/sptest.rcc")));
    const SponsorIni ini = SponsorIni::parse(
        "[1001]\nTYPE=0\nDLLNAME=sptest.dll\nURL=index.htm\n"
        "[1002]\nTYPE=1\nDLLNAME=promo.webm\n"
        "[1003]\nTYPE=2\nDLLNAME=klang.wav\n"
        "[1004]\nTYPE=1\nDLLNAME=../../etc/passwd\n"
        "[1005]\nTYPE=0\nDLLNAME=sptest\nURL=../index.htm\n");
    using K = SponsorClick::Kind;
    // Expected file names start with this folder; vids or sounds is chosen by the resulting kind,
    // not by the file's extension. Names that climb with ../ give None, in DLLNAME (1004) as well
    // as in URL (1005).
    const QString prog = dir.path();
    const struct {
        std::int32_t section;
        bool browser;
        K kind;
        QString target;
    } cases[] = {
        {1001, false, K::InfoPage, {}},
        {1002, false, K::Video, prog + "/qvdata/vids/promo.webm"},
        {1003, false, K::Sound, prog + "/qvdata/sounds/klang.wav"},
        {1004, false, K::None, {}},
        {1009, false, K::InfoPage, {}},  // no section: TYPE 0
        {1001, true, K::Address, "qrc:/sptest/index.htm"},
        {1002, true, K::Video, prog + "/qvdata/vids/promo.webm"},
        {1003, true, K::Video, prog + "/qvdata/vids/klang.wav"},  // every other TYPE plays video
        {1005, true, K::None, {}},
        {1009, true, K::None, {}},  // library "0" does not exist
    };
    for (const auto& c : cases) {
        const SponsorClick click = SponsorClick::decide(ini, c.section, c.browser, prog);
        EXPECT_EQ(click.kind, c.kind) << c.section << (c.browser ? " browser" : "");
        EXPECT_EQ(click.section, c.section);
        // The address and the file are compared just for the kinds that use them.
        if (c.kind == K::Address) {
            EXPECT_EQ(click.address.toString(), c.target);
        }
        if (c.kind == K::Video || c.kind == K::Sound) {
            EXPECT_EQ(click.file, c.target);
        }
    }
    // The registered library serves the page.
    QFile page(QStringLiteral(":/sptest/index.htm"));
    // The test registers nothing itself, so this open depends on decide having loaded the library
    // for the 1001 browser row above.
    EXPECT_TRUE(page.open(QIODevice::ReadOnly));
}

// Checks each kind of transition against the same contract: nothing revealed at step 0, the full
// area at kSteps, and no shrinking in between. Black to white makes a pixel left over from the old
// picture show up in the comparison.
TEST(Transition, EveryKindStartsEmptyGrowsAndEndsFull) {
    QImage from(50, 40, QImage::Format_RGB32), to(50, 40, QImage::Format_RGB32);
    from.fill(Qt::black);
    to.fill(Qt::white);
    const QRegion full(0, 0, 50, 40);
    for (std::int32_t number = 2000; number < 2000 + Transition::kKinds; ++number) {
        Transition t(from, to, number);
        EXPECT_TRUE(t.revealed(0).isEmpty()) << number;
        EXPECT_EQ(t.revealed(Transition::kSteps), full) << number;
        // The painted last step is the new picture everywhere.
        QImage canvas(50, 40, QImage::Format_RGB32);
        QPainter p(&canvas);
        t.paint(p, Transition::kSteps);
        // The painter must be finished before the canvas it draws on is compared.
        p.end();
        EXPECT_EQ(canvas, to.convertToFormat(QImage::Format_RGB32)) << number;
        // Starts below zero so that the empty area of step 0 passes the first comparison.
        qint64 previous = -1;
        for (int step = 0; step <= Transition::kSteps; ++step) {
            qint64 area = 0;
            // The rectangles of a QRegion do not overlap, so their sizes can simply be added up.
            for (const QRect& r : t.revealed(step)) area += qint64(r.width()) * r.height();
            EXPECT_GE(area, previous) << number << " step " << step;
            previous = area;
        }
    }
    // The numbers 2000 ... 2554 go round the kinds.
    EXPECT_EQ(Transition::kindOf(2000), Transition::Kind::WipeRight);
    EXPECT_EQ(Transition::kindOf(2004), Transition::Kind::Dissolve);
    // Nine numbers after 2000 the first kind comes round again.
    EXPECT_EQ(Transition::kindOf(2009), Transition::Kind::WipeRight);
}

}  // namespace
}  // namespace qvpromobar
