// qvbatch driven as a user drives it: a process with arguments, its output,
// its exit status and the files it writes.
#include <string_view>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "FileSizeLimit.h"
#include "QvbatchTestSupport.h"
#include "imaging/ImageFile.h"
#include "model/BkTexture.h"
#include "model/DesignCalendar.h"
#include "model/DesignImage.h"
#include "model/DesignLine.h"
#include "model/DesignPage.h"
#include "model/DesignText.h"
#include "model/DiscMark.h"
#include "model/SheetItemText.h"
#include "model/TemplateCodes.h"
#include "testing/TempInstallation.h"
#include "testing/TestPaths.h"

namespace {

using qvbatch::testing::ProcessResult;
using qvbatch::testing::RunQvbatch;
using qvbatch::testing::SolidPicture;

// COLORREF keeps red in its low byte, so 0x0000FF is pure red and the checks on rendered pictures
// expect qRgb(255, 0, 0), which has the bytes in the opposite order.
constexpr qv::COLORREF kRed = 0x0000FF;

// googletest builds a new fixture for each test, so each works in its own temporary folder. That
// is why many tests can reuse names such as block.lqd or p.png without seeing one another's files.
class QvbatchTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test writes to paths built
    // from a folder that could not be created.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    // This builds a path and creates nothing. Tests for missing files and folders rely on that.
    QString path(const QString& name) const { return dir_.filePath(name); }

    // Saves `page` and answers its path.
    QString save(qv::CDesignPage& page, const QString& name) {
        // The page is written with the model's own Save, so qvbatch reads what the library really
        // writes. EXPECT is used because the ASSERT macros return without a value and do not
        // compile in a function that returns a QString.
        const QString file = path(name);
        EXPECT_EQ(page.Save(file), qv::TemplateCode::kOk);
        return file;
    }

    // An A4 page with one red block of 40 x 20 mm at (50, 60) mm.
    QString redBlockTemplate() {
        qv::CDesignPage page;
        // Only the height of 20 mm is given. The width follows from the picture's 200 x 100
        // pixels, a ratio of 2:1, so 40 mm. The block then spans 50 to 90 mm across and 60 to 80
        // mm down, and its middle at (70, 70) is the point many tests probe.
        page.AddImage(SolidPicture(200, 100, kRed), 50.0, 60.0, 0.0, 20.0, 0, 0);
        return save(page, QStringLiteral("block.lqd"));
    }

    // A 2 x 5 sheet of 85 x 54 mm labels with a red block in the first label.
    QString labelSheetTemplate() {
        qv::CDesignPage page;
        auto sheet = std::make_unique<qv::CSheetItem>();
        // Rows and columns are set here; the label size, margins and gaps keep the defaults of a
        // new sheet item. MultiLabelRepeatsTheDesignInTheChosenLabels computes its probe points
        // from those defaults, so changing them moves the labels away from the probes.
        sheet->m_para.Columns = 2;
        sheet->m_para.Rows = 5;
        page.AddItem(std::move(sheet));
        // This must follow AddItem, since the page takes its label grid from a sheet item it
        // already holds.
        page.ApplyLabelSheet();
        // A square picture 30 mm high is also 30 mm wide, so the block covers 20 to 50 mm in both
        // directions and stays inside the first label.
        page.AddImage(SolidPicture(100, 100, kRed), 20.0, 20.0, 0.0, 30.0, 0, 0);
        return save(page, QStringLiteral("sheet.lqd"));
    }

    // The destructor deletes the folder with everything in it, so tests do no clean-up of their
    // own.
    QTemporaryDir dir_;
};

// ------------------------------------------------------------------ usage

TEST_F(QvbatchTest, HelpAndVersionGoToStandardOutputWithStatusZero) {
    // Each row pairs the arguments with a fragment that the output must contain. Fragments leave
    // the wording of the rest of the help free to change.
    const struct {
        QStringList args;
        const char* expected;
    } cases[] = {
        {{"--help"}, "Usage: qvbatch COMMAND"},
        {{"-h"}, "Exit status:"},
        {{"help", "print"}, "Usage: qvbatch print [OPTION]... FILE.lqd"},
        {{"info", "--help"}, "Usage: qvbatch info [OPTION]... FILE.lqd"},
        {{"render", "-h"}, "--multi-label FIRST-LAST"},
        {{"preview", "--help"}, "OUT.png"},
        {{"csv", "--help"}, "IN.csv OUTDIR"},
        {{"print", "--help"}, "--quality low|normal|high|excellent"},
        {{"--version"}, "qvbatch (lumetrion) "},
    };
    for (const auto& c : cases) {
        // The loop runs many cases through the same checks, so the trace adds the arguments to a
        // failure message and shows which case broke.
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ProcessResult run = RunQvbatch(c.args);
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.out.contains(c.expected)) << run.out.toStdString();
        // Help that was asked for is a result, not a complaint, so nothing may reach standard
        // error.
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }
}

// The manual page's synopsis of each command names every option its --help lists.
TEST_F(QvbatchTest, TheManualPageSynopsisNamesEveryOption) {
    // The page is read from the source tree, so the test needs no installed manual.
    QFile man(qv::testing::sourceDir() + QStringLiteral("/programs/qvbatch/qvbatch.1"));
    ASSERT_TRUE(man.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(man.readAll());
    // The first section call drops everything up to the SYNOPSIS heading, the second cuts at the
    // next heading. An option described further down the page but absent from the synopsis
    // therefore does not count.
    const QString synopsis = page.section(QStringLiteral(".SH SYNOPSIS"), 1).section(".SH ", 0, 0);
    QHash<QString, QString> blocks;  // command -> its synopsis lines
    // Blocks are separated by .br lines. The key is the third word of a block's first line, so a
    // line like ".B qvbatch info" files the block under "info".
    for (const QString& block : synopsis.split(QStringLiteral(".br\n")))
        blocks[block.trimmed().section('\n', 0, 0).section(' ', 2, 2)] = block;
    for (const char* command : {"info", "render", "preview", "csv", "products", "print"}) {
        SCOPED_TRACE(command);
        const ProcessResult help = RunQvbatch({command, "--help"});
        ASSERT_EQ(help.status, 0);
        // This has to come before blocks[command] is read, because operator[] on a non-const QHash
        // inserts an empty entry for a missing key, and each option would then be reported instead
        // of the missing command.
        ASSERT_TRUE(blocks.contains(command));
        const QString options =
            QString::fromUtf8(help.out).section(QStringLiteral("Options:\n"), 1);
        for (const QString& line : options.split('\n')) {
            // The first word is the bare option, so a help line "--dpi N" yields "--dpi". Lines
            // that begin with anything else, such as wrapped descriptions, are passed over below.
            const QString name = line.trimmed().section(' ', 0, 0);
            if (!name.startsWith(QStringLiteral("--"))) continue;
            QString spelt = name;
            // roff writes a literal minus as \-, so --out-rect has to be searched for as
            // \-\-out\-rect.
            spelt.replace('-', QStringLiteral("\\-"));
            EXPECT_TRUE(blocks[command].contains(spelt)) << name.toStdString();
        }
    }
}

TEST_F(QvbatchTest, WrongUseGivesOneLineAndStatusOne) {
    // The file is a loadable template, so in the cases that use it the arguments are to blame and
    // not the file.
    const QString file = redBlockTemplate();
    // The rows go from no command at all to values that parse but make no sense: --out-rect
    // 50,0,10,20 has its right edge left of its left edge, and --multi-label 3-1 runs backwards.
    // In "--first -2" the value starts with a dash and must still be read as the value of --first,
    // not as an unknown option.
    const struct {
        QStringList args;
        const char* expected;
    } cases[] = {
        {{}, "Usage: qvbatch"},
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"explode", file}, "unknown command 'explode'"},
        {{"info", "--bogus", file}, "qvbatch: info: unknown option '--bogus'"},
        {{"info", "-x", file}, "unknown option '-x'"},
        {{"info"}, "qvbatch: info: missing FILE.lqd"},
        {{"info", file, "extra"}, "unexpected argument 'extra'"},
        {{"info", "--compact=yes", file}, "option '--compact' takes no value"},
        {{"render", file}, "missing OUT"},
        {{"render", file, "out.png", "--dpi"}, "option '--dpi' needs a value N"},
        {{"render", file, "out.png", "--dpi", "0"}, "invalid value '0' for --dpi"},
        {{"render", file, "out.png", "--dpi=abc"}, "invalid value 'abc' for --dpi"},
        {{"render", file, "out.png", "--quality", "101"}, "invalid value '101' for --quality"},
        {{"render", file, "out.png", "--out-rect", "1,2,3"},
         "invalid value '1,2,3' for --out-rect"},
        {{"render", file, "out.png", "--out-rect", "50,0,10,20"}, "for --out-rect"},
        {{"render", file, "out.png", "--multi-label", "3-1"},
         "invalid value '3-1' for --multi-label"},
        {{"render", file, "out.gif"}, "cannot tell the picture type of"},
        {{"render", "missing.lqd", "out.png"}, "cannot find 'missing.lqd': no such file"},
        {{"render", file, "out.png", "--multi-label", "1-2"},
         "needs a template made for a label sheet"},
        {{"preview", "missing.lqd", "out.png"}, "no such file"},
        {{"csv", "missing.csv", "out"}, "no such file"},
        {{"print", file, "--quality", "superb"}, "invalid value 'superb' for --quality"},
        {{"print", file, "--first", "-2"}, "invalid value '-2' for --first"},
        {{"print", "missing.lqd"}, "no such file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        // The fixture's folder is passed along because the cases use relative names such as
        // out.png and missing.lqd, and the messages are expected to repeat them as typed.
        const ProcessResult run = RunQvbatch(c.args, dir_.path());
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.contains(c.expected)) << run.err.toStdString();
        // Without arguments the answer is the usage text, which is exempt from the one-line rule.
        if (!c.args.isEmpty()) {
            EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        }
        // A script that reads standard output must not mistake an error message for a result.
        EXPECT_TRUE(run.out.isEmpty());
    }
}

// ------------------------------------------------------------------ bad files

// Every command that reads a template answers a file it cannot load with
// status 2 and the template file's result code.
TEST_F(QvbatchTest, BadTemplatesGiveStatusTwoAndTheCode) {
    // The bytes of a good template are the raw material for the case that is cut 40 bytes short.
    const QString good = redBlockTemplate();
    QFile whole(good);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    // The cases fail at different depths: five bytes or none are too short, 300 bytes of 'x' are
    // long enough to be judged by content and get -104, and the cut template fails further in. For
    // that one the fragment ": -10" fixes just the start of the code, since the exact code depends
    // on where the cut falls.
    const struct {
        const char* name;
        QByteArray content;
        const char* code;
    } files[] = {
        {"short.lqd", QByteArray("hello"), "-102 (the file is damaged or cut short)"},
        {"not-a-template.lqd", QByteArray(300, 'x'), "-104 (not a template file)"},
        {"cut-in-object.lqd", bytes.left(bytes.size() - 40), ": -10"},
        {"empty.lqd", QByteArray(), "-102"},
    };
    for (const auto& f : files) {
        const QString file = path(QString::fromLatin1(f.name));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(f.content);
        // QFile buffers its writes, so the file must be closed before another process reads it.
        out.close();
        // The same broken file goes through all four commands, so they must agree on the status,
        // the wording and the code.
        for (const QStringList& args :
             {QStringList{"info", file}, QStringList{"render", file, path("o.png")},
              QStringList{"preview", file, path("p.png")}, QStringList{"print", file}}) {
            SCOPED_TRACE(args.join(' ').toStdString());
            const ProcessResult run = RunQvbatch(args);
            EXPECT_EQ(run.status, 2);
            EXPECT_TRUE(run.err.contains("cannot load the template")) << run.err.toStdString();
            EXPECT_TRUE(run.err.contains(f.code)) << run.err.toStdString();
            EXPECT_TRUE(run.out.isEmpty());
        }
    }
    // The load fails before any output is begun, so render leaves no picture behind.
    EXPECT_FALSE(QFileInfo::exists(path("o.png")));
}

// ------------------------------------------------------------------ info

TEST_F(QvbatchTest, InfoPrintsEveryFieldOfAHandBuiltTemplate) {
    // The template gets mostly different values in fields that could be confused, so a field
    // written under a wrong name or in a wrong order shows up. The JSON printed by info is then
    // compared with what was set here.
    qv::CDesignPage page;
    page.SetPageSize(297.0, 210.0);
    auto sheet = std::make_unique<qv::CSheetItemText>();
    sheet->SetX(1.5);
    sheet->SetY(2.5);
    sheet->m_para.Shape = 0;
    ASSERT_TRUE(sheet->m_para.setProductCode(QStringLiteral("4711")));
    // The ß shows that text outside ASCII survives both the template file and the JSON output.
    ASSERT_TRUE(sheet->m_para.setProductDescription(QStringLiteral("Etiketten weiß")));
    ASSERT_TRUE(sheet->m_para.setProductSizeText(QStringLiteral("70 x 37")));
    ASSERT_TRUE(sheet->m_para.setColorText(QStringLiteral("blau")));
    sheet->m_para.Columns = 3;
    sheet->m_para.Rows = 8;
    sheet->m_para.LabelWidth = 70.0;
    sheet->m_para.LabelHeight = 37.0;
    // Gaps, margins and positions are fractions such as 0.25, 0.5 and 0.125, which a double holds
    // exactly. The checks below can therefore use plain equality on doubles.
    sheet->m_para.GapX = 0.25;
    sheet->m_para.GapY = 0.5;
    sheet->m_para.Left = 0.125;
    sheet->m_strText1 = QStringLiteral("eins");
    sheet->m_strText2 = QStringLiteral("zwei");
    sheet->m_strText3 = QStringLiteral("drei");
    page.AddItem(std::move(sheet));
    auto mark = std::make_unique<qv::CDiscMark>();
    mark->SetX(7.0);
    // The outer radius is left alone on purpose of the check further down, which expects the
    // default of 58 to be written as well.
    mark->m_dHoleRadius = 11.0;
    page.AddItem(std::move(mark));

    // The returned pointer is used to set further properties before the save and again below to
    // read the height, so page has to stay alive until then.
    qv::CDesignText* text = page.AddText(QStringLiteral("Hallo\r\nWelt"), QStringLiteral("Arial"),
                                         12.5, 8.0, 30.0, 40.0, 1, 1, 0x123456);
    text->SetBold(true);
    text->SetAlign(qv::CDesignText::kCentre);
    text->SetLineSpacing(40);
    text->SetShadow(1);
    text->SetReserved(77);
    page.AddImage(SolidPicture(64, 32, kRed), 100.0, 20.0, 90.0, 15.0, 0, 2);
    // Three different colours are passed so that a swap is noticed. They come back in this order
    // as m_crColor, m_crLastColumn and m_crBack.
    page.AddCalendar(2027, 3, QStringLiteral("Arial"), QStringLiteral("Times New Roman"), 0.0, 50.0,
                     70.0, 150.0, 100.0, 0, 0x00FF00, 0x0000FF, 0xFFFFFF);
    // Create returns the general object type. The downcast that follows is valid because kLine was
    // asked for, and it has to happen before the pointer is moved into the page.
    auto line = qv::CDesignObject::Create(qv::CDesignObject::kLine);
    static_cast<qv::CDesignLine*>(line.get())->SetLine(1.0, 2.0, 3.0, 4.5);
    page.Add(std::move(line));
    const QString file = save(page, QStringLiteral("hand-built.lqd"));

    const ProcessResult run = RunQvbatch({"info", file});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QJsonParseError parseError;
    const QJsonObject json = QJsonDocument::fromJson(run.out, &parseError).object();
    // Stopping here matters: after a parse error the object is empty, and each field check below
    // would fail with a misleading message.
    ASSERT_EQ(parseError.error, QJsonParseError::NoError) << run.out.toStdString();

    EXPECT_EQ(json["formatVersion"].toInt(), 2);
    EXPECT_EQ(json["page"]["m_dPageWidth"].toDouble(), 297.0);
    EXPECT_EQ(json["page"]["m_dPageHeight"].toDouble(), 210.0);
    // No output area was set on the page, so the whole page of 297 x 210 mm is expected.
    EXPECT_EQ(json["outputRect"]["m_dOutLeft"].toDouble(), 0.0);
    EXPECT_EQ(json["outputRect"]["m_dOutRight"].toDouble(), 297.0);
    EXPECT_EQ(json["outputRect"]["m_dOutBottom"].toDouble(), 210.0);
    const QJsonObject labels = json["labelSheet"].toObject();
    EXPECT_TRUE(labels["hasLabelSheet"].toBool());
    EXPECT_EQ(labels["m_nRows"].toInt(), 8);
    EXPECT_EQ(labels["m_nCols"].toInt(), 3);
    // The pitch is label size plus gap: 70 + 0.25 = 70.25 mm across and 37 + 0.5 = 37.5 mm down.
    EXPECT_EQ(labels["m_dPitchX"].toDouble(), 70.25);
    EXPECT_EQ(labels["m_dPitchY"].toDouble(), 37.5);
    EXPECT_EQ(labels["m_nFirstLabel"].toInt(), 1);
    // Labels count from 1, so 3 columns of 8 rows end at 24.
    EXPECT_EQ(labels["m_nLastLabel"].toInt(), 24);

    const QJsonArray objects = json["objects"].toArray();
    // Objects come back in the order they were added: text, image, calendar, line. The fixed
    // indexes below depend on it.
    ASSERT_EQ(objects.size(), 4);
    const QJsonObject t = objects[0].toObject();
    EXPECT_EQ(t["tag"].toInt(), 1);
    EXPECT_EQ(t["type"].toString(), QStringLiteral("text"));
    EXPECT_EQ(t["m_dAngle"].toDouble(), 12.5);
    EXPECT_EQ(t["m_dX"].toDouble(), 30.0);
    EXPECT_EQ(t["m_dY"].toDouble(), 40.0);
    // The height is compared with what the object itself reports, not with the 8.0 passed to
    // AddText.
    EXPECT_EQ(t["m_dHeight"].toDouble(), text->GetHeight());
    EXPECT_EQ(t["m_nOpaque"].toInt(), 1);
    EXPECT_EQ(t["m_nMirror"].toInt(), 1);
    EXPECT_EQ(t["m_nReserved"].toInt(), 77);
    // JSON numbers are read as doubles here, so the colour is converted for the comparison:
    // 0x123456 is 1193046.
    EXPECT_EQ(t["m_crColor"].toDouble(), double(0x123456));
    EXPECT_EQ(t["m_bShadow"].toInt(), 1);
    EXPECT_EQ(t["m_strText"].toString(), QStringLiteral("Hallo\r\nWelt"));
    EXPECT_EQ(t["m_strFont"].toString(), QStringLiteral("Arial"));
    EXPECT_EQ(t["m_bBold"].toInt(), 1);
    EXPECT_EQ(t["m_bItalic"].toInt(), 0);
    // 6 is the stored value of CDesignText::kCentre. The output gives the number, not a name.
    EXPECT_EQ(t["m_nAlign"].toInt(), 6);
    EXPECT_EQ(t["m_nLineSpacing"].toInt(), 40);
    const QJsonObject i = objects[1].toObject();
    EXPECT_EQ(i["type"].toString(), QStringLiteral("image"));
    EXPECT_EQ(i["m_dAngle"].toDouble(), 90.0);
    EXPECT_EQ(i["m_dHeight"].toDouble(), 15.0);
    EXPECT_EQ(i["m_nMirror"].toInt(), 2);
    // Comparing the whole object also catches an extra key, which checks of single keys would
    // miss.
    EXPECT_EQ(i["picture"].toObject(), (QJsonObject{{"width", 64}, {"height", 32}}));
    const QJsonObject c = objects[2].toObject();
    EXPECT_EQ(c["tag"].toInt(), 3);
    EXPECT_EQ(c["m_nYear"].toInt(), 2027);
    EXPECT_EQ(c["m_nMonth"].toInt(), 3);
    EXPECT_EQ(c["m_dWidth"].toDouble(), 70.0);
    EXPECT_EQ(c["m_strHeadFont"].toString(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(c["m_crColor"].toDouble(), double(0x00FF00));
    EXPECT_EQ(c["m_crLastColumn"].toDouble(), double(0x0000FF));
    EXPECT_EQ(c["m_crBack"].toDouble(), double(0xFFFFFF));
    const QJsonObject l = objects[3].toObject();
    EXPECT_EQ(l["type"].toString(), QStringLiteral("line"));
    EXPECT_EQ(l["m_dStartX"].toDouble(), 1.0);
    EXPECT_EQ(l["m_dEndY"].toDouble(), 4.5);

    // The two items of the file and the background texture every load adds.
    const QJsonArray items = json["items"].toArray();
    // The count guards the indexes below. Items keep the order in which they were added, and the
    // texture comes last.
    ASSERT_EQ(items.size(), 3);
    const QJsonObject s = items[0].toObject();
    EXPECT_EQ(s["kind"].toInt(), 55);
    EXPECT_EQ(s["class"].toString(), QStringLiteral("CSheetItemText"));
    EXPECT_EQ(s["m_dX"].toDouble(), 1.5);
    EXPECT_EQ(s["m_dY"].toDouble(), 2.5);
    EXPECT_EQ(s["m_strText1"].toString(), QStringLiteral("eins"));
    EXPECT_EQ(s["m_strText3"].toString(), QStringLiteral("drei"));
    const QJsonObject para = s["m_para"].toObject();
    // The number of keys is fixed, so a parameter added to or dropped from the output fails here
    // even though just some of them are checked by value.
    EXPECT_EQ(para.size(), 19);
    EXPECT_EQ(para["ProductCode"].toString(), QStringLiteral("4711"));
    EXPECT_EQ(para["ProductDescription"].toString(), QStringLiteral("Etiketten weiß"));
    EXPECT_EQ(para["ProductSizeText"].toString(), QStringLiteral("70 x 37"));
    EXPECT_EQ(para["ColorText"].toString(), QStringLiteral("blau"));
    EXPECT_EQ(para["Columns"].toInt(), 3);
    EXPECT_EQ(para["Rows"].toInt(), 8);
    EXPECT_EQ(para["Left"].toDouble(), 0.125);
    EXPECT_EQ(para["LabelHeight"].toDouble(), 37.0);
    // Orientation is not set above, so this value comes from the model and not from the test.
    EXPECT_EQ(para["Orientation"].toInt(), 2);
    const QJsonObject m = items[1].toObject();
    EXPECT_EQ(m["kind"].toInt(), 20);
    EXPECT_EQ(m["m_dX"].toDouble(), 7.0);
    EXPECT_EQ(m["m_dHoleRadius"].toDouble(), 11.0);
    EXPECT_EQ(m["m_dOuterRadius"].toDouble(), 58.0);
    const QJsonObject b = items[2].toObject();
    EXPECT_EQ(b["kind"].toInt(), 1002);
    EXPECT_EQ(b["texture"].toObject(), (QJsonObject{{"width", 0}, {"height", 0}}));

    // --compact: the same document on one line.
    const ProcessResult compact = RunQvbatch({"info", "--compact", file});
    // A single newline means that the whole document is one line with a line end.
    EXPECT_EQ(compact.status, 0);
    EXPECT_EQ(compact.out.count('\n'), 1);
    // QJsonObject compares keys and values, so the different white space of the two forms plays no
    // part.
    EXPECT_EQ(QJsonDocument::fromJson(compact.out).object(), json);
}

// ------------------------------------------------------------------ render

TEST_F(QvbatchTest, RenderOfAnA4PageAt150DpiIs1220By1726) {
    const QString file = redBlockTemplate();
    const QString out = path("a4.png");
    // No --dpi is given, so this also fixes the default resolution of 150 dpi.
    const ProcessResult run = RunQvbatch({"render", file, out});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const QImage picture(out);
    // Pictures are sized with 25.8 mm to the inch and the fraction is cut off: 210 * 150 / 25.8 =
    // 1220.9 gives 1220, and 297 * 150 / 25.8 = 1726.7 gives 1726. Rounding, or an inch of 25.4
    // mm, would give another size.
    ASSERT_EQ(picture.size(), QSize(1220, 1726));
    EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 255, 255));
    // The block's middle, (70, 70) mm, at 150 / 25.8 pixels per millimetre.
    EXPECT_EQ(picture.pixel(int(70 * 150 / 25.8), int(70 * 150 / 25.8)), qRgb(255, 0, 0));
}

// OUT.pdf: a PDF of the page's size with the design drawn, rasterised by pdftoppm.
TEST_F(QvbatchTest, RenderIntoAPdfFileDrawsThePageAtItsSize) {
    const QString file = redBlockTemplate();
    const QString pdf = path("a4.pdf");
    const ProcessResult run = RunQvbatch({"render", file, pdf, "--dpi", "300"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QProcess raster;
    // With -singlefile pdftoppm adds no page number to the name, so the root "a4" becomes a4.png.
    raster.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-singlefile"),
                  QStringLiteral("-png"), pdf, path("a4")});
    // waitForFinished also returns false if the program could not be started, so a missing
    // pdftoppm fails here and not at the picture checks.
    ASSERT_TRUE(raster.waitForFinished(60000));
    const QImage page(path("a4.png"));
    ASSERT_EQ(page.size(), QSize(248, 351));  // A4 at 30 dpi
    // A PDF has real inches, so this probe uses 25.4 and not the 25.8 of the picture formats: 70 *
    // 30 / 25.4 = 82.7, pixel 82.
    const QColor middle = page.pixelColor(int(70 * 30 / 25.4), int(70 * 30 / 25.4));
    // The colours are checked with a margin, because the design has passed through the PDF and a
    // rasteriser and need not come back as exactly 255 and 0.
    EXPECT_GT(middle.red(), 200);
    EXPECT_LT(middle.green(), 60);
    EXPECT_GT(page.pixelColor(5, 5).green(), 240);
    // A folder that does not exist makes the output unwritable: status 4, not the status 1 of
    // wrong use.
    const ProcessResult folder = RunQvbatch({"render", file, path("no/such/a4.pdf")});
    EXPECT_EQ(folder.status, 4) << folder.err.toStdString();
    EXPECT_FALSE(folder.err.isEmpty());
}

// Every export format by the name's extension, read back by ImageMagick.
TEST_F(QvbatchTest, RenderWritesTheEightExportFormats) {
    const QString file = redBlockTemplate();
    // Nine names cover the eight formats, as .jpg and .jpeg both mean JPEG. The capital .BMP shows
    // that the case of the extension does not matter. A null magick marks the format that is
    // checked with ImageFile alone.
    const struct {
        const char* name;
        const char* magick;
    } cases[] = {{"p.png", "PNG"},   {"p.BMP", "BMP3"}, {"p.jpg", "JPEG"},
                 {"p.jpeg", "JPEG"}, {"p.tif", "TIFF"}, {"p.pcx", "PCX"},
                 {"p.iff", nullptr}, {"p.j2k", "J2K"},  {"p.psd", "PSD"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString out = path(QString::fromLatin1(c.name));
        // The same options go to every format, so --quality has to be accepted even where the
        // format, like BMP, has no such setting.
        const ProcessResult run =
            RunQvbatch({"render", file, out, "--dpi", "50", "--quality", "90"});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        // 210 and 297 mm at 50 dpi and 25.8 mm to the inch.
        qv::ImageFileInfo info;
        ASSERT_TRUE(qv::ImageFile::info(out, info).ok());
        // 210 * 50 / 25.8 = 406.9 and 297 * 50 / 25.8 = 575.6, both cut to whole pixels.
        EXPECT_EQ(QSize(info.width, info.height), QSize(406, 575));
        if (!c.magick) continue;  // ImageMagick reads no 24-bit ILBM
        QProcess identify;
        identify.start(QStringLiteral("identify"),
                       {QStringLiteral("-format"), QStringLiteral("%m %w %h\n"), out});
        // The second opinion comes from a foreign reader, so an error shared by the project's own
        // writer and reader cannot hide.
        ASSERT_TRUE(identify.waitForFinished(60000));
        // The first line: the whole picture (a PSD file also lists its layer).
        EXPECT_EQ(QString::fromLatin1(identify.readAllStandardOutput()).section('\n', 0, 0),
                  QStringLiteral("%1 406 575").arg(QString::fromLatin1(c.magick)));
    }
}

TEST_F(QvbatchTest, TrimRemovesTheWhiteBorders) {
    const QString file = redBlockTemplate();
    const QString out = path("trimmed.png");
    const ProcessResult run = RunQvbatch({"render", file, out, "--trim"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QImage picture(out);
    // 40 x 20 mm at 150 dpi: about 232 x 116 pixels, red to every edge.
    EXPECT_NEAR(picture.width(), 40 * 150 / 25.8, 2.0);
    // Two pixels of tolerance allow for the rounding of the block's edges to whole pixels: 20 *
    // 150 / 25.8 is 116.3.
    EXPECT_NEAR(picture.height(), 20 * 150 / 25.8, 2.0);
    // The middle of each side is probed at the outermost pixel. One row or column of white left by
    // the trim would show at once.
    for (const QPoint p :
         {QPoint(0, picture.height() / 2), QPoint(picture.width() - 1, picture.height() / 2),
          QPoint(picture.width() / 2, 0), QPoint(picture.width() / 2, picture.height() - 1)})
        EXPECT_EQ(picture.pixel(p), qRgb(255, 0, 0)) << p.x() << "," << p.y();
}

TEST_F(QvbatchTest, OutRectChoosesTheAreaInMillimetres) {
    const QString file = redBlockTemplate();
    const QString out = path("area.bmp");
    // 100 x 50 mm at 258 dpi is exactly 1000 x 500 pixels; the block starts 40 mm in.
    const ProcessResult run =
        RunQvbatch({"render", file, out, "--out-rect", "10,20,110,70", "--dpi", "258"});
    // The four numbers are left, top, right and bottom, so 10,20,110,70 is an area 100 mm wide and
    // 50 mm high, not one of 110 x 70.
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QImage picture(out);
    ASSERT_EQ(picture.size(), QSize(1000, 500));
    // At 10 pixels per mm the block's corner lies at ((50 - 10) * 10, (60 - 20) * 10) = (400,
    // 400). The two probes sit 5 pixels on either side of its left edge, in a row that crosses the
    // block.
    EXPECT_EQ(picture.pixel(395, 405), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(405, 405), qRgb(255, 0, 0));
}

TEST_F(QvbatchTest, MultiLabelRepeatsTheDesignInTheChosenLabels) {
    const QString file = labelSheetTemplate();
    // Label (row r, column c) starts at (15 + 95 c, 13.5 + 54 r) mm; the block
    // lies 5 mm into the first label. Probe each label 10 mm in.
    auto redIn = [](const QImage& picture, int label) {
        // Labels are numbered from 1, row by row. Label 4 gives r = 1 and c = 1, so its probe lies
        // at (120, 77.5) mm, which is pixel (465, 300) at 100 dpi.
        const int r = (label - 1) / 2, c = (label - 1) % 2;
        const double s = 100 / 25.8;
        return picture.pixel(int((25 + 95 * c) * s), int((23.5 + 54 * r) * s)) == qRgb(255, 0, 0);
    };
    // Without --multi-label the design stays where it was drawn, in the first label.
    const ProcessResult single = RunQvbatch({"render", file, path("single.png"), "--dpi", "100"});
    ASSERT_EQ(single.status, 0) << single.err.toStdString();
    const QImage one(path("single.png"));
    EXPECT_TRUE(redIn(one, 1));
    EXPECT_FALSE(redIn(one, 2));

    const ProcessResult multi =
        RunQvbatch({"render", file, path("multi.png"), "--dpi", "100", "--multi-label", "2-4"});
    ASSERT_EQ(multi.status, 0) << multi.err.toStdString();
    const QImage many(path("multi.png"));
    // All ten labels are checked, the empty ones too. Label 1 must stay white although the design
    // was drawn there, so the range replaces the original place and does not add to it.
    for (int label = 1; label <= 10; ++label)
        EXPECT_EQ(redIn(many, label), label >= 2 && label <= 4) << "label " << label;

    // The range is well formed but ends beyond 2 x 5 = 10 labels. That can be told only once the
    // template is loaded, and it still counts as wrong use with status 1.
    const ProcessResult tooFar =
        RunQvbatch({"render", file, path("x.png"), "--multi-label", "9-11"});
    EXPECT_EQ(tooFar.status, 1);
    EXPECT_TRUE(tooFar.err.contains("labels 9-11 do not fit the sheet of 10 labels"))
        << tooFar.err.toStdString();
}

TEST_F(QvbatchTest, ProgressShowsTheStepsWhenAsked) {
    const QString file = redBlockTemplate();
    // The output is captured here and is no terminal, so the steps appear because of --progress.
    const ProcessResult run =
        RunQvbatch({"render", file, path("p.png"), "--dpi", "30", "--progress"});
    ASSERT_EQ(run.status, 0);
    // Progress goes to standard error and keeps standard output free for results.
    EXPECT_TRUE(run.err.contains("[1/3] loading")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("[2/3] rendering at 30 dpi"));
    EXPECT_TRUE(run.err.contains("[3/3] writing"));
    EXPECT_TRUE(run.err.contains("done in"));
    // The last progress line must be ended, or the next shell prompt would land on it.
    EXPECT_TRUE(run.err.endsWith('\n'));
}

// On a terminal the steps show without being asked for (script(1) gives the
// program a pseudo-terminal).
TEST_F(QvbatchTest, ProgressShowsOnATerminal) {
    const QString file = redBlockTemplate();
    QProcess script;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child gets a copy of the environment without this variable, so a Qt platform chosen for
    // the test run does not reach the program.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    script.setProcessEnvironment(env);
    // script hands the command to a shell, so the paths are quoted. The arg call with three values
    // replaces all markers in one pass, so a percent sign in a path is not taken for another
    // marker.
    const QString command = QStringLiteral("'%1' render --dpi 30 '%2' '%3'")
                                .arg(qvbatch::testing::ProgramPath(), file, path("t.png"));
    // -e passes on the exit status of the command, without which the status check below would say
    // nothing about qvbatch. The typescript itself goes to /dev/null, as the terminal output is
    // read from script's standard output.
    script.start(QStringLiteral("script"),
                 {QStringLiteral("-qec"), command, QStringLiteral("/dev/null")});
    // A machine without script skips the test instead of failing it.
    if (!script.waitForStarted(10000)) GTEST_SKIP() << "script(1) is not available";
    ASSERT_TRUE(script.waitForFinished(60000));
    EXPECT_EQ(script.exitCode(), 0);
    const QByteArray terminal = script.readAllStandardOutput();
    // The leading carriage return shows that a step overwrites the previous one on the same
    // terminal line.
    EXPECT_TRUE(terminal.contains("\rqvbatch: [2/3] rendering at 30 dpi"))
        << terminal.toStdString();
    EXPECT_TRUE(terminal.contains("qvbatch: done in")) << terminal.toStdString();
    EXPECT_TRUE(QFileInfo::exists(path("t.png")));
}

TEST_F(QvbatchTest, AnOutputThatCannotBeMadeOrWrittenGivesStatusFour) {
    const QString file = redBlockTemplate();
    // The arguments are correct in each case and the template loads, so the failure belongs to the
    // output and gives status 4. startsWith also fixes the prefix with the program and the
    // command.
    const struct {
        QStringList args;
        const char* expected;
    } cases[] = {
        {{"render", file, path("no-such-folder/out.png")}, "qvbatch: render: cannot write"},
        // 4800 dpi on A4 would be about 39000 x 55000 pixels.
        {{"render", file, path("huge.png"), "--dpi", "4800"},
         "qvbatch: render: cannot render 210 x 297 mm"},
        {{"preview", file, path("no-such-folder/p.png")}, "qvbatch: preview: cannot write"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ProcessResult run = RunQvbatch(c.args);
        EXPECT_EQ(run.status, 4);
        EXPECT_TRUE(run.err.startsWith(c.expected)) << run.err.toStdString();
    }
    // The size is refused before the output file is made.
    EXPECT_FALSE(QFileInfo::exists(path("huge.png")));
}

// A write that fails part way (the disk full after 64 bytes) leaves the file
// that was there byte for byte and no temporary file, and says why.
TEST_F(QvbatchTest, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    const QString file = redBlockTemplate();
    // The object has to live until the last run, as the print case starts qvbatch while it is in
    // place.
    qv::testing::TempInstallation inst;
    const struct {
        const char* command;
        const char* out;
    } cases[] = {
        {"render", "out.png"}, {"render", "out.jpg"}, {"preview", "p.png"}, {"print", "job.pdf"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        // Each case gets its own folder, for example render-out.png, so that the folder listing at
        // the end shows what this one command left behind.
        const QString folder =
            path(QString::fromLatin1(c.command) + u'-' + QString::fromLatin1(c.out));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString out = folder + u'/' + QString::fromLatin1(c.out);
        // The comparison goes through string_view because == on two char pointers compares
        // addresses, not text.
        const QStringList args = std::string_view(c.command) == "print"
                                     ? QStringList{"print", file, "--pdf", out, "--quality", "low"}
                                     : QStringList{QString::fromLatin1(c.command), file, out};
        // The first run has no limit and creates the old file. It also proves that these arguments
        // work, so the second run can fail from the limit alone.
        ASSERT_EQ(RunQvbatch(args).status, 0);
        const QByteArray old = qv::testing::fileBytes(out);
        // A file of 64 bytes or less would fit under the limit and the second run would not fail.
        ASSERT_GT(old.size(), 64);

        // The same command runs again over its own output, now with the file size limited to 64
        // bytes.
        const ProcessResult run = RunQvbatch(args, QString(), 64);
        EXPECT_EQ(run.status, 4);
        // This is the system's text for exceeding a file size limit. Finding it shows that the
        // cause was carried from the failed write up to the message.
        EXPECT_TRUE(run.err.contains("File too large")) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains("Unknown error")) << run.err.toStdString();
        EXPECT_EQ(qv::testing::fileBytes(out), old);
        // The output must be the sole entry in the folder, so a temporary file left by the failed
        // write is caught under whatever name it has.
        EXPECT_EQ(qv::testing::folderEntries(folder), QStringList{QString::fromLatin1(c.out)});
    }
}

// ------------------------------------------------------------------ preview

TEST_F(QvbatchTest, PreviewWritesTheStoredPicture) {
    const QString file = redBlockTemplate();
    const QString out = path("preview.png");
    // The picture was stored when save wrote the template, so this checks the saving side as well
    // as the command.
    const ProcessResult run = RunQvbatch({"preview", file, out});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QImage picture(out);
    // Portrait A4: 150 pixels high, trunc(210 * 150 / 297) + 1 wide.
    ASSERT_EQ(picture.size(), QSize(107, 150));
    // The preview has 150 / 297 pixels per mm, about half a pixel, so the block's middle is at
    // 35.35, pixel 35 in both directions.
    EXPECT_EQ(picture.pixel(int(70 * 150 / 297.0), int(70 * 150 / 297.0)), qRgb(255, 0, 0));
}

// ------------------------------------------------------------------ print

TEST_F(QvbatchTest, PrintWithoutAnInstalledEngineSaysSoWithStatusThree) {
    const QString file = redBlockTemplate();
    // An installation whose registry names no printing engine.
    qv::testing::TempInstallation inst;
    // Without --pdf the command needs the printing engine. Its absence gets status 3, apart from
    // wrong use (1), a bad template (2) and a failed output (4).
    const ProcessResult run = RunQvbatch({"print", file});
    EXPECT_EQ(run.status, 3);
    EXPECT_TRUE(run.err.contains(
        "qvbatch: print: the printing engine (qvpress.QVPressing) is not available"))
        << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
}

// Into a PDF file: no installation, no printer; the design on A4 at its place.
TEST_F(QvbatchTest, PrintIntoAPdfFileNeedsNoPrinter) {
    const QString file = redBlockTemplate();
    // This is the same kind of installation in which the test above gets status 3, so success here
    // shows that --pdf does not go through the engine.
    qv::testing::TempInstallation inst;
    const QString pdf = path("job.pdf");
    const ProcessResult run = RunQvbatch({"print", file, "--pdf", pdf, "--quality", "low"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QProcess raster;
    raster.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-singlefile"),
                  QStringLiteral("-png"), pdf, path("page")});
    ASSERT_TRUE(raster.waitForFinished(60000));
    const QImage page(path("page.png"));
    ASSERT_EQ(page.size(), QSize(248, 351));  // A4 at 30 dpi
    // The block of 40 x 20 mm at (50, 60) mm: its middle is red, the corner white.
    const QColor middle = page.pixelColor(int(70 * 30 / 25.4), int(70 * 30 / 25.4));
    EXPECT_GT(middle.red(), 200);
    EXPECT_LT(middle.green(), 60);
    EXPECT_GT(page.pixelColor(5, 5).green(), 240);

    // A PDF file and a printer are two targets for one job, so naming both is wrong use.
    const ProcessResult both = RunQvbatch({"print", file, "--pdf", pdf, "--printer", "PDF"});
    EXPECT_EQ(both.status, 1);
    const ProcessResult folder = RunQvbatch({"print", file, "--pdf", path("")});
    EXPECT_EQ(folder.status, 1);
}

// ------------------------------------------------------------------ csv

TEST_F(QvbatchTest, CsvWritesOneTemplatePerProductAndPrintsTheCount) {
    const QString csv = path("products.csv");
    QFile list(csv);
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // The list has a header line and 21 fields per record, separated by semicolons. Numbers use
    // the decimal comma, as in 13,5, which is why a comma cannot be the separator. The two records
    // differ in the Form field, 0 for 1101 and 1 for 2202.
    list.write(
        "Produktcode;Beschreibung;Format;Farbe;Bogenbreite;Bogenhoehe;Spalten;Zeilen;"
        "Etikettenbreite;"
        "Etikettenhoehe;Rand links;Rand oben;Abstand waagerecht;Abstand "
        "senkrecht;Extra;Ausrichtung;Form;"
        "Lochdurchmesser;Text 1;Text 2;Text 3\r\n"
        "1101;Visitenkarten matt;85 x 54 "
        "mm;weiss;210;297;2;5;85;54;15;13,5;10;0;0;Hochformat;0;0;a;b;c\r\n"
        "2202;CD-Etiketten;117 "
        "mm;weiss;210;297;1;2;117;41;46,5;21,5;0;20;0;Hochformat;1;41;d;e;f\r\n");
    list.close();
    const QString outDir = path("made");
    const ProcessResult run = RunQvbatch({"csv", csv, outDir});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Standard output holds just the number of templates written, so a script can read it
    // directly.
    EXPECT_EQ(run.out, QByteArray("2\n"));
    // Each file is named after its product code. The output folder did not exist before, so the
    // command had to create it.
    EXPECT_EQ(QDir(outDir).entryList(QDir::Files, QDir::Name),
              (QStringList{"1101.lqd", "2202.lqd"}));

    // The templates read back: kind 55 and kind 1100 with their geometry.
    const ProcessResult info = RunQvbatch({"info", outDir + "/2202.lqd"});
    ASSERT_EQ(info.status, 0) << info.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(info.out).object();
    const QJsonObject item = json["items"].toArray()[0].toObject();
    // The record with Form 1 and a hole of 41 mm gives an item of another kind than the plain
    // label sheet.
    EXPECT_EQ(item["kind"].toInt(), 1100);
    EXPECT_EQ(item["m_para"]["ProductCode"].toString(), QStringLiteral("2202"));
    // "46,5" in the list is read as 46.5. A reader that stopped at the comma would give 46.
    EXPECT_EQ(item["m_para"]["Left"].toDouble(), 46.5);
    EXPECT_EQ(item["m_strText2"].toString(), QStringLiteral("e"));
}

TEST_F(QvbatchTest, CsvReportsLinesThatGiveNoTemplate) {
    const QString csv = path("bad.csv");
    QFile list(csv);
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // The first line is skipped whatever it says, so "header" is enough. Record 3303 has 4 fields
    // and cannot give a template, while 4404 is complete.
    list.write(
        "header\r\n"
        "3303;Kurz;1;2\r\n"
        "4404;Gut;85 x 54 mm;weiss;210;297;2;5;85;54;15;13,5;10;0;0;Hochformat;0;0;a;b;c\r\n");
    list.close();
    const ProcessResult run = RunQvbatch({"csv", csv, path("out")});
    // A skipped line is reported on standard error but does not fail the run, and the good record
    // after it is still converted and counted.
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QByteArray("1\n"));
    EXPECT_TRUE(run.err.startsWith("qvbatch: csv: skipped: ")) << run.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(path("out/4404.lqd")));
}

// ------------------------------------------------------------------ products

// A label template as the label database's import writes it.
void WriteProduct(const QString& file, const char* code, const char* description, const char* size,
                  const char* text1, const char* maker, int columns, int rows) {
    // The function returns void so that ASSERT can be used in it. A failed assertion leaves this
    // function, not the test that called it.
    qv::CDesignPage page;
    auto sheet = std::make_unique<qv::CSheetItemText>();
    sheet->m_para.setProductCode(QString::fromUtf8(code));
    sheet->m_para.setProductDescription(QString::fromUtf8(description));
    sheet->m_para.setProductSizeText(QString::fromUtf8(size));
    sheet->m_para.Columns = columns;
    sheet->m_para.Rows = rows;
    sheet->m_strText1 = QString::fromUtf8(text1);
    // The same text goes into every product, which lets a search find a sheet by words that its
    // own description lacks.
    sheet->m_strText2 = QStringLiteral("A4; Adressetiketten, address labels");
    sheet->m_strText3 = QString::fromUtf8(maker);
    page.AddItem(std::move(sheet));
    page.AddText(QString(), QStringLiteral("Arial"), 0, 0.5, 0, 0, 0, 0, 0);
    ASSERT_EQ(page.Save(file), qv::TemplateCode::kOk);
}

TEST_F(QvbatchTest, ProductsListsSearchesAndWritesJson) {
    const QString folder = path("labels");
    ASSERT_TRUE(QDir().mkpath(folder));
    // The files are written in another order than the one expected in the listing, and the sizes
    // use the sign × and not the letter x.
    WriteProduct(folder + "/Zweckform 3474.lqd", "3474", "Zweckform Address Labels", "70 × 37 mm",
                 "Zweckform 3474", "Zweckform", 3, 8);
    WriteProduct(folder + "/Avery L7160.lqd", "L7160", "Avery Address Labels", "63,5 × 38,1 mm",
                 "Avery L7160", "Avery", 3, 7);
    WriteProduct(folder + "/5101.lqd", "5101", "Adressetiketten 70 × 36", "70 × 36 mm", "100 Bogen",
                 "Adressetiketten", 3, 8);
    // A file that is no template lies among the others. The listing must pass over it without
    // failing.
    QFile junk(folder + "/junk.lqd");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("no template");
    junk.close();

    // Finding nothing is a valid answer: status 0, with the remark on standard error.
    const ProcessResult none = RunQvbatch({"products", "--folder", folder, "--search", "xyz"});
    EXPECT_EQ(none.status, 0);
    EXPECT_TRUE(none.err.contains("no product matches")) << none.err.toStdString();
    const ProcessResult all = RunQvbatch({"products", "--folder", folder});
    ASSERT_EQ(all.status, 0) << all.err.toStdString();
    const QStringList lines = QString::fromUtf8(all.out).split('\n', Qt::SkipEmptyParts);
    // One heading and three products; junk.lqd adds no line.
    ASSERT_EQ(lines.size(), 4) << all.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith("code ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("5101 ")) << lines[1].toStdString();  // ours: no maker
    // Columns are as wide as their longest entry plus two spaces. "Zweckform" has 9 letters, so
    // "Avery" with 5 is followed by 4 + 2 = 6 spaces.
    EXPECT_TRUE(lines[2].startsWith("L7160  Avery      63,5 × 38,1 mm  Avery Address Labels"))
        << lines[2].toStdString();
    EXPECT_TRUE(lines[3].contains("Zweckform  70 × 37 mm")) << lines[3].toStdString();

    struct Case {
        const char* search;
        QStringList codes;
    };
    // "70 x 37" must find "70 × 37 mm" but not the sheet of 70 × 36. "zweckform 3474" ignores
    // case. "address" finds 5101 too, whose description is German, through the shared second text.
    const Case cases[] = {{"3474", {"3474"}},
                          {"zweckform 3474", {"3474"}},
                          {"70 x 37", {"3474"}},
                          {"address", {"5101", "L7160", "3474"}},
                          {"Adresse", {"5101", "L7160", "3474"}},
                          {"nothing-like-it", {}}};
    for (const Case& c : cases) {
        const ProcessResult run =
            RunQvbatch({"products", "--folder", folder, "--search", c.search, "--json"});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QJsonArray array = QJsonDocument::fromJson(run.out).array();
        QStringList codes;
        for (const auto& v : array) codes << v.toObject()["code"].toString();
        // The lists are compared in order, so sorting is tested along with matching: 5101 without
        // a maker, then Avery, then Zweckform. Sorting by code would put 3474 first.
        EXPECT_EQ(codes, c.codes) << c.search;
    }
    const ProcessResult json =
        RunQvbatch({"products", "--folder", folder, "--search", "L7160", "--json"});
    const QJsonObject avery = QJsonDocument::fromJson(json.out).array()[0].toObject();
    EXPECT_EQ(avery["maker"].toString(), "Avery");
    // The file is given by its name within the folder, not by its full path.
    EXPECT_EQ(avery["file"].toString(), "Avery L7160.lqd");
    EXPECT_EQ(avery["size"].toString(), QString::fromUtf8("63,5 × 38,1 mm"));
    EXPECT_EQ(avery["sheet"]["rows"].toInt(), 7);

    // A folder named by the user that does not exist is wrong use. Below, where no folder is named
    // and the installation has none to offer, the status is 3 and the message points to --folder.
    EXPECT_EQ(RunQvbatch({"products", "--folder", path("none")}).status, 1);
    qv::testing::TempInstallation inst(false);  // no program folder
    const ProcessResult noFolder = RunQvbatch({"products"});
    EXPECT_EQ(noFolder.status, 3);
    EXPECT_TRUE(noFolder.err.contains("--folder")) << noFolder.err.toStdString();
}

// ------------------------------------------------------------------ merge

// A 3 x 8 sheet of 70 x 37 mm labels with «Name», «Strasse» and «PLZ» «Ort» in the first.
QString AddressSheet(const QString& file) {
    qv::CDesignPage page;
    auto sheet = std::make_unique<qv::CSheetItemText>();
    // k refers into the sheet item, so all parameters are set through it before the item is handed
    // to the page and the grid is applied.
    qv::KeldorPara& k = sheet->m_para;
    k.Columns = 3;
    k.Rows = 8;
    k.LabelWidth = 70;
    k.LabelHeight = 37;
    k.Left = 0;
    // Eight rows of 37 mm take 296 of the 297 mm of A4, so half a millimetre is left above and
    // below. Three columns of 70 mm fill the width of 210 mm exactly.
    k.Top = 0.5;
    k.GapX = 0;
    k.GapY = 0;
    page.AddItem(std::move(sheet));
    page.ApplyLabelSheet();
    page.AddText(QString::fromUtf8("«Name»\r\n«Strasse»\r\n«PLZ» «Ort»"), QStringLiteral("Arial"),
                 0, 5, 4, 5, 0, 0, 0);
    EXPECT_EQ(page.Save(file), qv::TemplateCode::kOk);
    return file;
}

QString AddressCsv(const QString& file, int records) {
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Name;Strasse;PLZ;Ort\r\n");
    // The quoted street contains a semicolon that must not split the field. The first arg fills
    // each %1 and the second fills %2, so record 1 reads: Person 1;"Weg 1; Hof";10001;Ort 1.
    for (int i = 1; i <= records; ++i)
        f.write(QStringLiteral("Person %1;\"Weg %1; Hof\";%2;Ort %1\r\n")
                    .arg(i)
                    .arg(10000 + i)
                    .toUtf8());
    f.write("kaputt;1\r\n");
    // The QFile is closed and flushed when the function returns, before qvbatch opens the list.
    return file;
}

TEST_F(QvbatchTest, PrintMergeFillsOneLabelPerAddressOnAsManyPages) {
    const QString sheet = AddressSheet(path("sheet.lqd"));
    const QString csv = AddressCsv(path("addresses.csv"), 30);
    const QString pdf = path("labels.pdf");
    // Starting at label 5 leaves 20 places on the first sheet of 24. The other 10 of the 30
    // records go to a second page.
    const ProcessResult run = RunQvbatch(
        {"print", sheet, "--pdf", pdf, "--quality", "low", "--merge", csv, "--first", "5"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, "qvbatch: print: skipped: line 32: 2 of 4 fields; the record is skipped\n");
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    // pdfinfo pads its values with spaces, and simplified reduces each run of them to one.
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).simplified().contains("Pages: 2"));

    // Three kinds of wrong use with --merge: a list that does not exist, --count alongside it, and
    // a template without a label sheet.
    EXPECT_EQ(RunQvbatch({"print", sheet, "--pdf", pdf, "--merge", path("none.csv")}).status, 1);
    EXPECT_EQ(RunQvbatch({"print", sheet, "--pdf", pdf, "--merge", csv, "--count", "3"}).status, 1);
    EXPECT_EQ(RunQvbatch({"print", redBlockTemplate(), "--pdf", pdf, "--merge", csv}).status, 1);
}

TEST_F(QvbatchTest, RenderMergeWritesOnePicturePerSheet) {
    const QString sheet = AddressSheet(path("sheet.lqd"));
    const QString csv = AddressCsv(path("addresses.csv"), 26);
    // 26 records on 24 labels need two sheets. The range 1-1 does not limit the merge to one
    // label, as the checks below find all 24 labels of the first sheet filled.
    const ProcessResult run = RunQvbatch({"render", sheet, path("labels.png"), "--dpi", "40",
                                          "--merge", csv, "--multi-label", "1-1"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // The sheet number goes before the extension, counting from 1. The plain name labels.png is
    // not written.
    const QImage first(path("labels-1.png")), second(path("labels-2.png"));
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_FALSE(QFileInfo::exists(path("labels-3.png")));
    EXPECT_FALSE(QFileInfo::exists(path("labels.png")));
    // The second sheet holds records 25 and 26 in its first two labels only.
    const auto inkIn = [](const QImage& page, int label) {
        // The scale comes from the picture's own width over the 210 mm of the page, so the helper
        // does not depend on the resolution or on how the size was rounded.
        const double s = page.width() / 210.0;
        const int r = (label - 1) / 3, c = (label - 1) % 3;
        int ink = 0;
        // The scanned area stays 2 mm inside the label on each side, so ink from a neighbour is
        // not counted. For label 5, r = 1 and c = 1, which gives 72 to 138 mm across and 39.5 to
        // 72.5 mm down. Pixels with a grey value below 200 count as ink, which leaves out faint
        // smoothing at the edges of letters.
        for (int y = int((0.5 + r * 37 + 2) * s); y < int((0.5 + r * 37 + 35) * s); ++y)
            for (int x = int((c * 70 + 2) * s); x < int((c * 70 + 68) * s); ++x)
                ink += qGray(page.pixel(x, y)) < 200;
        return ink;
    };
    // The first sheet must be full. On the second, labels 3 to 24 must be blank, so nothing of the
    // first sheet's text or of the unfilled field names may remain there.
    for (int label = 1; label <= 24; ++label) {
        EXPECT_GT(inkIn(first, label), 0) << label;
        EXPECT_EQ(inkIn(second, label) > 0, label <= 2) << label;
    }
}

}  // namespace
