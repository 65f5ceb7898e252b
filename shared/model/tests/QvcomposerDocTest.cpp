// The document without windows: open and new, the save prompt, the printer
// check and the hidden developer edits.
#include <gtest/gtest.h>

#include <ostream>

#include <QTemporaryDir>

#include "model/AuxLine.h"
#include "model/AuxRect.h"
#include "model/QvcomposerDoc.h"
#include "model/SheetItem.h"
#include "model/TemplateCodes.h"

using namespace qv;

namespace {

// Runs the document class with no window: the message box, the save command and the printer are
// replaced by callbacks, so a test picks the answer and looks at what was asked. Asked keeps one
// such question, and the tests collect them in a vector to check both their number and their
// content. SaveModified consults the modified flag first, then the answer, then the flag again.
// Tests that need a real template write one into a temporary directory and open it from there.
struct Asked {
    CQvcomposerDoc::MessageKind kind;
    QString title;
    std::uint32_t id;
};

}  // namespace

TEST(Document, NewAndOpenSetTitleAndPath) {
    QTemporaryDir dir;
    CQvcomposerDoc doc;
    EXPECT_EQ(doc.GetPressing(), nullptr);  // no engine registered: no printer
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("qvcomposer"));
    EXPECT_EQ(doc.GetPathName(), QStringLiteral("noname.lqd"));
    doc.m_page.AddText("t", "Arial", 0, 5, 1, 1, 0, 0, 0);
    const QString path = dir.filePath("d.lqd");
    ASSERT_EQ(doc.m_page.Save(path), 0);
    EXPECT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("qvcomposer - ") + path);
    EXPECT_EQ(doc.GetPathName(), path);
    // The page still held the text it had just saved, so an open that added to the page instead of
    // replacing it would give 2.
    EXPECT_EQ(doc.m_page.GetSize(), 1);
    EXPECT_FALSE(doc.OnOpenDocument(dir.filePath("missing.lqd")));
    EXPECT_EQ(doc.GetLastLoadCode(), TemplateCode::kOpenFailed);
    EXPECT_EQ(doc.m_page.GetSize(), 0);  // emptied before the load
}

// One row of the prompt test: the answer the message callback returns, whether the save command
// clears the modified flag, and the expected result and number of saves.
struct PromptCase {
    std::uint32_t answer;
    bool saveClearsFlag;
    bool result;
    int saves;
};
// Readable test names in ctest's list.
void PrintTo(const PromptCase& c, std::ostream* os) {
    *os << "answer-" << c.answer << (c.saveClearsFlag ? "-saved" : "-still-modified");
}

class SavePrompt : public ::testing::TestWithParam<PromptCase> {};

// After a save the result follows the modified flag, not the fact that the command ran: answer 6
// with the flag still set calls the command once and yields false.
TEST_P(SavePrompt, AnswersDecide) {
    CQvcomposerDoc doc;
    // Gives the document a title without a path, which is why the prompt falls back to "Untitled
    // design" below.
    doc.OnNewDocument();
    std::vector<Asked> asked;
    doc.SetMessageFn([&](auto kind, const QString& title, std::uint32_t id) {
        asked.push_back({kind, title, id});
        return GetParam().answer;
    });
    int saves = 0;
    doc.SetSaveCommand([&] {
        ++saves;
        if (GetParam().saveClearsFlag) doc.SetModifiedFlag(false);
    });
    EXPECT_TRUE(doc.SaveModified());  // nothing changed: no question
    EXPECT_TRUE(asked.empty());
    doc.SetModifiedFlag(true);
    EXPECT_EQ(doc.SaveModified(), GetParam().result);
    // Must be fatal, because the next lines index the first element.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].kind, CQvcomposerDoc::MessageKind::Box6);
    EXPECT_EQ(asked[0].id, 9126u);
    EXPECT_EQ(asked[0].title, QStringLiteral("Untitled design"));
    EXPECT_EQ(saves, GetParam().saves);
}

// The prompt names the design the way the user knows it: its file's name,
// without folder or ending, never the window title.
TEST(Document, SavePromptNamesTheDesign) {
    // Only the last ending is removed, so "Karte.v2.lqd" keeps its ".v2", and underscores become
    // spaces. A title without a path, or a file name that is nothing but the ending, gives the
    // fallback name.
    const struct {
        const char* title;
        const char* name;
    } cases[] = {
        {"qvcomposer - /home/anna/Einladung.lqd", "Einladung"},
        {"qvcomposer - /x/drv/FotoTassen/Bester_Papa.lqd", "Bester Papa"},
        {"qvcomposer - /home/anna/Fest 2.lqd", "Fest 2"},
        {"qvcomposer - /home/anna/Karte.v2.lqd", "Karte.v2"},
        {"qvcomposer - /home/anna/.lqd", "Untitled design"},
        {"qvcomposer", "Untitled design"},
    };
    for (const auto& c : cases) {
        CQvcomposerDoc doc;
        // The name is worked out from the title alone, so none of these files has to exist.
        doc.SetTitle(QString::fromUtf8(c.title));
        doc.SetModifiedFlag(true);
        QString asked;
        doc.SetMessageFn([&](auto, const QString& title, std::uint32_t) {
            asked = title;
            // Answer 7 goes on without saving, so SaveModified returns true although this document
            // has no save command.
            return 7u;
        });
        EXPECT_TRUE(doc.SaveModified());
        EXPECT_EQ(asked, QString::fromUtf8(c.name)) << c.title;
    }
}

// A template keeps the name it was chosen by until it is saved as a file of its own.
TEST(Document, AGivenDesignNameLastsUntilTheTitleChanges) {
    CQvcomposerDoc doc;
    doc.SetTitle(QStringLiteral("qvcomposer - /inst/qvdata/drv/inv_garden.lqd"));
    EXPECT_EQ(doc.GetDesignName(), QStringLiteral("inv garden"));
    // A given name takes precedence over the one derived from the title, until the next SetTitle
    // drops it.
    doc.SetDesignName(QStringLiteral("Gartenfest"));
    EXPECT_EQ(doc.GetDesignName(), QStringLiteral("Gartenfest"));
    doc.SetTitle(QStringLiteral("qvcomposer - /home/anna/Mein Fest.lqd"));
    EXPECT_EQ(doc.GetDesignName(), QStringLiteral("Mein Fest"));
    doc.SetDesignName(QStringLiteral("Gartenfest"));
    // A new document drops the given name as well, and its title has no path to derive another
    // from.
    doc.OnNewDocument();
    EXPECT_EQ(doc.GetDesignName(), QStringLiteral("Untitled design"));
}

// Answer 6 saves, 2 refuses without saving, and 7 goes on without saving. 0xFFFF stands for an
// answer that is none of these and has the same outcome as 7.
INSTANTIATE_TEST_SUITE_P(Answers, SavePrompt,
                         ::testing::Values(PromptCase{6, true, true, 1},
                                           PromptCase{6, false, false, 1},
                                           PromptCase{2, true, false, 0},
                                           PromptCase{7, true, true, 0},
                                           PromptCase{0xFFFF, true, true, 0}));

TEST(Document, NoPrinterIsToldOncePerRun) {
    // Both documents get a pointer to this one integer, so it is declared before them and outlives
    // them. The first warning sets it to 0, which silences the second document too.
    int armed = 1;
    std::vector<Asked> asked;
    auto fn = [&](auto kind, const QString& title, std::uint32_t id) {
        asked.push_back({kind, title, id});
        return 1u;
    };
    CQvcomposerDoc doc;
    doc.SetPrinterWarningFlag(&armed);
    doc.SetMessageFn(fn);
    EXPECT_FALSE(doc.PrinterReady());
    // Only the message is held back the second time; the result is still false.
    EXPECT_FALSE(doc.PrinterReady());
    CQvcomposerDoc second;  // shares the application's flag
    second.SetPrinterWarningFlag(&armed);
    second.SetMessageFn(fn);
    EXPECT_FALSE(second.PrinterReady());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].kind, CQvcomposerDoc::MessageKind::Box3);
    EXPECT_EQ(asked[0].id, 9135u);
    EXPECT_EQ(armed, 0);
}

TEST(Document, OutputRectangleFromThePrinterMargins) {
    CQvcomposerDoc doc;
    doc.SetMessageFn([](auto, auto, auto) { return 1u; });
    // The first callable says whether a printer is there, the second fills in the left, top, right
    // and bottom margins.
    doc.SetPrinterInfo({[] { return true; },
                        [](double* l, double* t, double* r, double* b) {
                            *l = 3;
                            *t = 4;
                            *r = 5;
                            *b = 6;
                        }});
    EXPECT_TRUE(doc.PrinterReady());
    doc.SetOutputRectFromPrinter();
    // Left and top are the margins themselves; the far edges are measured back from the 210 x 297
    // page: 210 - 5 = 205 and 297 - 6 = 291.
    EXPECT_EQ(doc.m_page.GetOutputRect(), QRectF(QPointF(3, 4), QPointF(205, 291)));
}

TEST(Document, DeveloperEditsSaveTheTemplateAtOnce) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.lqd");
    CQvcomposerDoc doc;
    doc.m_page.AddText("t", "Arial", 0, 5, 1, 1, 0, 0, 0);
    // The sheet has to be the first item, since MakeFirstItemRound changes the item at index 0.
    doc.m_page.AddItem(std::make_unique<CSheetItem>());
    ASSERT_EQ(doc.m_page.Save(path), 0);
    ASSERT_TRUE(doc.OnOpenDocument(path));
    // The arguments are left, top, width and height, so the stored right edge is 10 + 30 = 40 and
    // the bottom 20 + 40 = 60.
    EXPECT_EQ(doc.AddAuxRect(10, 20, 30, 40), 0);
    EXPECT_EQ(doc.AddAuxLine(1, 2, 3, 4), 0);
    EXPECT_EQ(doc.MakeFirstItemRound(), 0);

    // Reads the file into a separate page, which shows that the edits reached the disk without a
    // call to Save here.
    CDesignPage saved;
    ASSERT_EQ(saved.Load(path), 0);
    // sheet, the texture of the first open, rectangle, line, this load's texture
    ASSERT_EQ(saved.GetItemCount(), 5);
    EXPECT_EQ(static_cast<CSheetItem*>(saved.GetItem(0))->m_para.Shape, 1);
    // Index 2, because the texture added by the first open sits at index 1, between the sheet and
    // the rectangle.
    auto* rect = dynamic_cast<CAuxRect*>(saved.GetItem(2));
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->m_para.Left, 10);
    EXPECT_EQ(rect->m_para.Top, 20);
    EXPECT_EQ(rect->m_para.LabelWidth, 30);
    EXPECT_EQ(rect->m_para.LabelHeight, 40);
    EXPECT_EQ(rect->m_para.Right, 40);
    EXPECT_EQ(rect->m_para.Bottom, 60);
    EXPECT_EQ(rect->m_para.Rows, 5);  // the other fields keep their defaults
    auto* line = dynamic_cast<CAuxLine*>(saved.GetItem(3));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->m_para.Left, 1);
    EXPECT_EQ(line->m_para.Top, 2);
    EXPECT_EQ(line->m_para.Right, 3);
    EXPECT_EQ(line->m_para.Bottom, 4);

    CQvcomposerDoc empty;
    // With no item to change, the call reports an error code instead of touching anything.
    EXPECT_EQ(empty.MakeFirstItemRound(), TemplateCode::kReadFailed);
}
