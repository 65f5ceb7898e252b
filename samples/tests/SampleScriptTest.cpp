// The reader of the content's text sources.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "SampleScript.h"

// Failure messages name files and texts.
inline std::ostream& operator<<(std::ostream& os, const QString& text) {
    // Written as UTF-8, so umlauts in a failing text survive into the message.
    return os << text.toStdString();
}

namespace {

using qvsamples::ParseColor;
using qvsamples::SampleScript;

// Writes text to a file in a temporary directory and lets script read it by name. Gives an empty
// string on success and the script's own error otherwise, so a test compares the result with an
// empty text. The directory is removed on return, after read() has finished with the file.
QString Read(const QString& text, SampleScript* script) {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("catalogue.txt")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    // Closing flushes the buffered bytes; the script opens the file by name and would otherwise
    // see it empty or cut short.
    file.close();
    return script->read(file.fileName()) ? QString() : script->error();
}

TEST(SampleScript, ReadsACategoryWithADesign) {
    SampleScript script;
    ASSERT_EQ(
        Read(QStringLiteral("category \"Einladungen\" id=100 thumb=k.jpg\n"
                            "art collage\n"
                            "design E.lqd caption=\"Zum Fest\" size=148x210\n"
                            "paint gradient c1=#fff c2=#000 # a comment\n"
                            "photo sea area=1,2,30,40 angle=-4\n"
                            "text c 74 30 12.5 Z003 bi #112233 \"Einladung|zum Fest\" angle=3\n"),
             &script),
        "");
    // ASSERT rather than EXPECT wherever an index follows, since reading element 0 of an empty
    // list would crash the test.
    ASSERT_EQ(script.categories().size(), 1u);
    const auto& c = script.categories()[0];
    EXPECT_EQ(c.name, "Einladungen");
    EXPECT_EQ(c.id, 100);
    ASSERT_EQ(c.samples.size(), 1u);
    const auto& s = c.samples[0];
    EXPECT_EQ(s.caption, "Zum Fest");
    EXPECT_EQ(s.widthMm, 148);
    EXPECT_EQ(s.heightMm, 210);
    ASSERT_EQ(s.background.size(), 1u);
    EXPECT_EQ(s.background[0].painter, "gradient");
    ASSERT_EQ(s.photos.size(), 1u);
    // The four numbers of area= are x, y, width and height, not two corners.
    EXPECT_EQ(s.photos[0].area, QRectF(1, 2, 30, 40));
    ASSERT_EQ(s.texts.size(), 1u);
    const auto& t = s.texts[0];
    EXPECT_EQ(t.anchor, u'c');
    EXPECT_EQ(t.sizeMm, 12.5);
    // The style word "bi" must set exactly two of the three flags.
    EXPECT_TRUE(t.bold && t.italic && !t.underline);
    EXPECT_EQ(t.color, QColor(0x11, 0x22, 0x33));
    // The bar stays in the stored text; reading does not split it.
    EXPECT_EQ(t.text, "Einladung|zum Fest");
    EXPECT_EQ(t.angle, 3);
}

// A text written in one language names its translation; each set takes its own.
TEST(SampleScript, EachLanguageTakesItsTexts) {
    const QString source = QStringLiteral(
        "category \"Schilder\" id=101 thumb=k.jpg\n"
        "design S.lqd caption=\"Flohmarkt\" caption-en=\"Yard Sale\" size=297x210\n"
        "paint lettering text=\"Alles muss raus\" text-en=\"Everything must go\" size=9\n"
        "text c 10 10 5 Z003 - #000 \"Samstag|9 Uhr\" en=\"Saturday|9 am\"\n"
        "text c 10 30 5 Z003 - #000 \"Free Wi-Fi\" de=\"Kostenloses WLAN\"\n"
        "text c 10 50 5 Z003 - #000 \"Lena\"\n");
    // "Free Wi-Fi" carries only a de= text, so the English set falls back to the plain one, and
    // "Lena" without any translation stays the same everywhere.
    const struct {
        const char* language;
        const char* caption;
        const char* painted;
        const char* texts[3];
    } cases[] = {
        {"de", "Flohmarkt", "Alles muss raus", {"Samstag|9 Uhr", "Kostenloses WLAN", "Lena"}},
        {"en", "Yard Sale", "Everything must go", {"Saturday|9 am", "Free Wi-Fi", "Lena"}},
        {"", "Flohmarkt", "Alles muss raus", {"Samstag|9 Uhr", "Free Wi-Fi", "Lena"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        SampleScript script;
        // Set before reading, as the texts are compared right after the read.
        script.setLanguage(QString::fromLatin1(c.language));
        ASSERT_EQ(Read(source, &script), "");
        const auto& s = script.categories()[0].samples[0];
        EXPECT_EQ(s.caption, QString::fromLatin1(c.caption));
        const qvsamples::Params& painted = s.background[0].params;
        EXPECT_EQ(painted.text(QStringLiteral("text")), QString::fromLatin1(c.painted));
        // Called only to mark size as read. With text asked for above, whatever unread() still
        // lists would be a leftover, such as text-en.
        painted.number(QStringLiteral("size"), 0);
        EXPECT_TRUE(painted.unread().isEmpty()) << "the other language's text is no painter value";
        ASSERT_EQ(s.texts.size(), 3u);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(s.texts[i].text, QString::fromLatin1(c.texts[i]));
    }
}

// Each expected error is a fragment beginning at the colon before the line number, because the
// path in front of it lies in a temporary directory. Lines count from 1.
TEST(SampleScript, MistakesNameTheLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"paint gradient\n", ":1: 'paint' before the first category"},
        {"category A id=1 thumb=a.jpg\npaint gradient\n",
         ":2: 'paint' outside a design or picture"},
        {"category A id=1 thumb=a.jpg\ndesign a.lqd size=10\n", ":2: size= must be WIDTHxHEIGHT"},
        {"category A id=1 thumb=a.jpg\ndesign a.lqd size=1x1\ntext c 1 2 3 F - #zzz \"x\"\n",
         ":3: bad colour #zzz"},
        {"category A id=1 thumb=a.jpg\ndesign a.lqd size=1x1\ntext c 1 2 3 F - #000 \"x\n",
         ":3: unclosed quotation mark"},
        {"category \"A\"\n", ":1: a category needs id= and thumb="},
        {"category A id=1 thumb=a.jpg\ndesign a.lqd size=1x1\nframe x\n",
         ":3: unknown word 'frame'"},
    };
    for (const auto& c : cases) {
        SampleScript script;
        // A script read without complaint gives an empty string, which contains none of the
        // fragments, so a missed mistake fails here too.
        EXPECT_TRUE(Read(QString::fromUtf8(c.text), &script).contains(QString::fromUtf8(c.error)))
            << c.text << " gave: " << script.error();
    }
}

// Alpha comes last: #ff000080 is red 255 with alpha 0x80 = 128. Qt's own eight-digit form puts
// alpha first and would make an opaque dark blue of it.
TEST(SampleScript, ColoursWithAlphaAreWrittenAsOnTheWeb) {
    EXPECT_EQ(ParseColor(QStringLiteral("#ff000080")), QColor(255, 0, 0, 128));
    EXPECT_EQ(ParseColor(QStringLiteral("#00f")), QColor(0, 0, 255));
    EXPECT_EQ(ParseColor(QStringLiteral("white")), QColor(Qt::white));
    // The length is right, but g is no hexadecimal digit.
    EXPECT_FALSE(ParseColor(QStringLiteral("#12345g00")).isValid());
}

// Values are looked up by name, and unread() lists the names nobody asked for. The painter asks
// for "color", so the misspelt "colour" stays behind while "seed" is ticked off.
TEST(SampleScript, MisspeltValuesAreReported) {
    qvsamples::Params params({{QStringLiteral("colour"), QStringLiteral("#fff")},
                              {QStringLiteral("seed"), QStringLiteral("3")}});
    params.color(QStringLiteral("color"), Qt::black);
    params.integer(QStringLiteral("seed"), 1);
    EXPECT_EQ(params.unread(), QStringList{QStringLiteral("colour")});
}

}  // namespace
