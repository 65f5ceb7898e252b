/*
 * Tests the built library from outside: the fixture registers it in a temporary installation,
 * creates the helper through the component registry and calls it by its interface. Templates are
 * written with the page model directly and read back with a fresh page, so the helper's own shared
 * page is not used to judge its results. Loading appends a texture, which the read-back drops
 * again; one that a helper call saved stays and shows up in the expected kinds. The closing tests
 * run a table of all changing members against broken files and against a template with a set page
 * size.
 */
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "interfaces/ILQDHelper.h"
#include "model/AuxLine.h"
#include "model/BkTexture.h"
#include "model/DesignPage.h"
#include "model/DiscMark.h"
#include "model/SheetItemText.h"
#include "model/TemplateCodes.h"
#include "platform/ComPtr.h"
#include "platform/Components.h"
#include "testing/TempInstallation.h"

namespace {

using Kinds = std::vector<std::int32_t>;
using qv::CLayoutItem;

constexpr std::int32_t kTexture = CLayoutItem::kBkTexture;
constexpr std::int32_t kLine = CLayoutItem::kAuxLine;

// Used to show that a file was not rewritten at all. Comparing bytes is stricter than comparing
// items, since a mere load and save would already add a texture. A file that does not open gives
// an empty array.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class LQDHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registration has to come first, as the creation by ProgId below looks the class up
        // there. A fatal failure in SetUp keeps the test body from running with an empty helper.
        ASSERT_TRUE(
            inst_.registerComponent(qv::testing::TempInstallation::built("qvlayoutaid.so")));
        ASSERT_EQ(qv::Components::create(QString::fromLatin1(ILQDHelper::kProgId), helper),
                  qv::S_OK)
            << qv::Components::lastLoaderError().toStdString();
        ASSERT_TRUE(helper);
        file = inst_.path(QStringLiteral("qvdata/drv/labels/test.lqd"));
    }
    // Gives up the fixture's reference while the temporary installation still stands; the
    // fixture's members are destroyed only after this.
    void TearDown() override { helper = {}; }

    // Writes a template with one text object and the given items, each made
    // with its defaults and then changed by `edit` (if given).
    void writeTemplate(const Kinds& kinds,
                       const std::function<void(int index, CLayoutItem&)>& edit = {}) {
        qv::CDesignPage page;
        // The text is a design object, not a layout item, so it does not appear in the item kinds.
        // EveryChangeKeepsObjectsAndPageSize later looks for exactly this one, at X 10.
        page.AddText(QStringLiteral("Hallo"), QStringLiteral("Arial"), 0, 5, 10, 10, 0, 0, 0);
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            auto item = CLayoutItem::Create(kinds[i]);
            ASSERT_TRUE(item) << kinds[i];
            // The index passed on is the position in `kinds`, which is also the item's position in
            // the file, so an edit can give each item its own values.
            if (edit) edit(int(i), *item);
            page.AddItem(std::move(item));
        }
        ASSERT_EQ(page.Save(file), qv::TemplateCode::kOk);
    }

    // The file as a page loads it, without the texture that loading appends.
    std::unique_ptr<qv::CDesignPage> loadStored() {
        auto page = std::make_unique<qv::CDesignPage>();
        // A function that returns a value cannot use the ASSERT macros, so these checks go on
        // after a failure and the removal below needs its own guard against an empty page.
        EXPECT_EQ(page->Load(file), qv::TemplateCode::kOk);
        EXPECT_GE(page->GetItemCount(), 1);
        // The appended texture is the last item. A file holding text and line loads as text, line,
        // texture, and removing index 2 leaves what the file really holds.
        if (page->GetItemCount() > 0) page->RemoveItem(page->GetItemCount() - 1);
        return page;
    }

    Kinds storedKinds() {
        const auto page = loadStored();
        Kinds kinds;
        for (int i = 0; i < page->GetItemCount(); ++i) kinds.push_back(page->GetItem(i)->Kind());
        return kinds;
    }

    // Null for an item without a parameter block, such as a disc mark. Lines and textures pass the
    // cast, as they carry a block as well.
    static qv::CSheetItem* sheet(const qv::CDesignPage& page, int i) {
        return dynamic_cast<qv::CSheetItem*>(page.GetItem(i));
    }

    qv::testing::TempInstallation inst_;
    qv::ComPtr<ILQDHelper> helper;
    QString file;
};

TEST_F(LQDHelperTest, CreatedByBothProgIdsAndTheClassId) {
    // SetUp has already created an object by the version-dependent name, so the two remaining ways
    // are tried here.
    qv::ComPtr<ILQDHelper> byIndependent, byClsid;
    EXPECT_EQ(
        qv::Components::create(QString::fromLatin1(ILQDHelper::kIndependentProgId), byIndependent),
        qv::S_OK);
    EXPECT_EQ(qv::Components::create(ILQDHelper::kClsid, byClsid), qv::S_OK);
    EXPECT_TRUE(byIndependent);
    EXPECT_TRUE(byClsid);
}

TEST_F(LQDHelperTest, ClearAuxLinesRemovesConsecutiveGuideLines) {
    writeTemplate({CLayoutItem::kSheetItemText, kLine, kLine, CLayoutItem::kSheetItem, kLine});
    // The call sees text, line, line, sheet, line and the appended texture. It removes indices 4,
    // 2 and 1 and saves the rest, so the texture is now stored in the file.
    EXPECT_EQ(helper->ClearAuxLines(file), qv::S_OK);
    EXPECT_EQ(storedKinds(),
              (Kinds{CLayoutItem::kSheetItemText, CLayoutItem::kSheetItem, kTexture}));
}

TEST_F(LQDHelperTest, ClearAdjustmentItemsThenTheFirstRemainingBlock) {
    writeTemplate({CLayoutItem::kSheetItemText, CLayoutItem::kDiscSheetItem, kLine,
                   CLayoutItem::kSheetItem, CLayoutItem::kDiscSheetItemText},
                  [](int i, CLayoutItem& item) {
                      auto& para = dynamic_cast<qv::CSheetItem&>(item).m_para;
                      // Each item gets values that tell it apart: the guide line at index 2 has
                      // Left 3.0 + 2 = 5.0 and the code P2, which the checks at the end look for.
                      para.Left = 3.0 + i;
                      para.setProductCode(QStringLiteral("P%1").arg(i));
                  });
    EXPECT_EQ(helper->ClearAdjustmentItems(file), qv::S_OK);
    // The four sheet kinds are gone, which makes the guide line the first item and so the one
    // whose block is handed out next.
    EXPECT_EQ(storedKinds(), (Kinds{kLine, kTexture}));

    const std::uint8_t* block = nullptr;
    EXPECT_EQ(helper->GetKeldorParameter(file, &block), qv::S_OK);
    ASSERT_TRUE(block);
    // The expected bytes come from the test's own load of the file, independent of the library's
    // page and buffer.
    const auto expected = loadStored();
    const auto bytes = sheet(*expected, 0)->m_para.toBytes();
    EXPECT_EQ(std::memcmp(block, bytes.data(), ILQDHelper::kKeldorParaSize), 0);
    // The pointer carries no type or length, so the bytes are copied into a block-sized array
    // before they are decoded.
    qv::KeldorPara::Bytes got;
    std::memcpy(got.data(), block, got.size());
    EXPECT_EQ(qv::KeldorPara::fromBytes(got).productCode(), QStringLiteral("P2"));
    EXPECT_DOUBLE_EQ(qv::KeldorPara::fromBytes(got).Left, 5.0);
}

TEST_F(LQDHelperTest, WithOnlyAdjustmentItemsTheDefaultBlockOfTheAppendedTexture) {
    writeTemplate({CLayoutItem::kSheetItemText, CLayoutItem::kSheetItem});
    helper->ClearAdjustmentItems(file);
    // Both items are removed and only the texture appended by that load is saved. It is then the
    // first item, and its block was never changed from the defaults.
    EXPECT_EQ(storedKinds(), Kinds{kTexture});
    const std::uint8_t* block = nullptr;
    helper->GetKeldorParameter(file, &block);
    ASSERT_TRUE(block);
    const auto defaults = qv::KeldorPara{}.toBytes();
    EXPECT_EQ(std::memcmp(block, defaults.data(), defaults.size()), 0);
}

TEST_F(LQDHelperTest, GetKeldorParameterHandsOutTheModuleBufferAndWritesNothing) {
    writeTemplate({CLayoutItem::kSheetItem}, [](int, CLayoutItem& item) {
        dynamic_cast<qv::CSheetItem&>(item).m_para.Rows = 7;
    });
    const QByteArray before = readBytes(file);
    // A second object shows that the buffer belongs to the library and not to the helper that was
    // asked.
    qv::ComPtr<ILQDHelper> other;
    ASSERT_EQ(qv::Components::create(QString::fromLatin1(ILQDHelper::kProgId), other), qv::S_OK);
    const std::uint8_t* a = nullptr;
    const std::uint8_t* b = nullptr;
    helper->GetKeldorParameter(file, &a);
    other->GetKeldorParameter(file, &b);
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);  // one buffer for the whole library
    std::int32_t rows = 0;
    // Rows lies at byte 162 of the block. That is no multiple of 4, so the value is copied out
    // instead of being read through an integer pointer.
    std::memcpy(&rows, a + 162, 4);
    EXPECT_EQ(rows, 7);
    // A reading call must not save: the texture appended by its load would otherwise end up in the
    // file.
    EXPECT_EQ(readBytes(file), before);
    EXPECT_EQ(helper->GetKeldorParameter(file, nullptr), qv::E_POINTER);
}

TEST_F(LQDHelperTest, GetKeldorParameterIsNullWithoutATemplateOrABlock) {
    // Starting from a pointer that is not null proves that the call itself sets it to null; it is
    // never dereferenced.
    const std::uint8_t* block = reinterpret_cast<const std::uint8_t*>(1);
    helper->GetKeldorParameter(inst_.path(QStringLiteral("missing.lqd")), &block);
    EXPECT_EQ(block, nullptr);
    // The sheet item in second place does have a block, so a null result also shows that the
    // search stops at the first item.
    writeTemplate({CLayoutItem::kDiscMark, CLayoutItem::kSheetItem});
    block = reinterpret_cast<const std::uint8_t*>(1);
    helper->GetKeldorParameter(file, &block);
    EXPECT_EQ(block, nullptr);  // a disc mark carries no parameter block
}

TEST_F(LQDHelperTest, SetKeldorParaStringsCutsAndSkipsGuideRectangles) {
    const Kinds kinds = {CLayoutItem::kSheetItem,
                         CLayoutItem::kSheetItemText,
                         CLayoutItem::kDiscSheetItem,
                         kLine,
                         kTexture,
                         CLayoutItem::kAuxRect,
                         CLayoutItem::kDiscSheetItemText,
                         CLayoutItem::kDiscMark};
    writeTemplate(kinds);
    // Three of the texts are longer than their fields: 12 characters for the code, 70 for the
    // description and 40 for the colour. The size text, with 16 characters, fits and must come
    // back whole.
    EXPECT_EQ(helper->SetKeldorParaStrings(file, QStringLiteral("ABCDEFGHIJKL"), QString(70, u'd'),
                                           QStringLiteral("Größe 85 × 54 mm"), QString(40, u'c')),
              qv::S_OK);
    const auto page = loadStored();
    // Eight items were written and the call's own load added a texture that was saved with them,
    // which makes nine. That ninth item was in the page before the strings were set, so it must
    // carry them too.
    ASSERT_EQ(page->GetItemCount(), int(kinds.size()) + 1);
    for (int i = 0; i < page->GetItemCount(); ++i) {
        SCOPED_TRACE(i);
        const qv::CSheetItem* item = sheet(*page, i);
        if (page->GetItem(i)->Kind() == CLayoutItem::kDiscMark) {
            EXPECT_FALSE(item);
            continue;
        }
        ASSERT_TRUE(item);
        // A guide rectangle has a block like the others, so its empty code shows that it was
        // skipped on purpose and did not merely fail the cast.
        if (item->Kind() == CLayoutItem::kAuxRect) {
            EXPECT_EQ(item->m_para.productCode(), QString());
            continue;
        }
        // The stored lengths are 9 of 12, 63 of 70 and 31 of 40 characters.
        EXPECT_EQ(item->m_para.productCode(), QStringLiteral("ABCDEFGHI"));
        EXPECT_EQ(item->m_para.productDescription(), QString(63, u'd'));
        EXPECT_EQ(item->m_para.productSizeText(), QStringLiteral("Größe 85 × 54 mm"));
        EXPECT_EQ(item->m_para.colorText(), QString(31, u'c'));
        // With one byte per character, G, r and ö fill bytes 0 to 2 and ß is byte 3. In UTF-8 the
        // ö would take two bytes and ß would start at 4.
        EXPECT_EQ(item->m_para.ProductSizeText[3], '\xdf');  // Windows-1252 in the file
    }
}

TEST_F(LQDHelperTest, SetKeldorParaStringsRefusesTextsWithoutWindows1252Form) {
    writeTemplate({CLayoutItem::kSheetItem});
    const QByteArray before = readBytes(file);
    // The check mark is the one character that cannot be encoded. The code 1234 could be, but it
    // must not be written alone.
    helper->SetKeldorParaStrings(file, QStringLiteral("1234"), QStringLiteral("Haken ✓"), QString(),
                                 QString());
    EXPECT_EQ(readBytes(file), before);
}

TEST_F(LQDHelperTest, ThreeAuxLinesAddThreeLinesAndThreeEmptyTextures) {
    writeTemplate({CLayoutItem::kSheetItemText});
    // Each round loads, which appends a texture, then adds its line and saves. The file therefore
    // grows by a texture and a line per call, always in that order.
    for (int i = 0; i < 3; ++i) helper->AddAuxLine(file, 10.0 + i, 20.0, 30.5, 40.0 + i);
    EXPECT_EQ(storedKinds(), (Kinds{CLayoutItem::kSheetItemText, kTexture, kLine, kTexture, kLine,
                                    kTexture, kLine}));
    const auto page = loadStored();
    for (int i = 0; i < 3; ++i) {
        qv::KeldorPara expected;
        expected.Left = 10.0 + i;
        expected.Top = 20.0;
        expected.Right = 30.5;
        expected.Bottom = 40.0 + i;
        // Lines sit at 2, 4 and 6, textures at 1, 3 and 5. Comparing the whole block also shows
        // that nothing but the four coordinates differs from the defaults.
        EXPECT_EQ(sheet(*page, 2 + 2 * i)->m_para.toBytes(), expected.toBytes()) << i;
        const auto* texture = dynamic_cast<const qv::CBkTexture*>(page->GetItem(1 + 2 * i));
        ASSERT_TRUE(texture);
        EXPECT_FALSE(texture->m_bmpTexture.isAllocated());
    }
}

TEST_F(LQDHelperTest, AddBkTextureAddsThePictureAt24Bits) {
    writeTemplate({CLayoutItem::kSheetItemText});
    const QString picture = inst_.path(QStringLiteral("texture.png"));
    // The source has 32 bits per pixel, so the 24 found at the end can only come from the
    // conversion on loading.
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(qRgb(10, 200, 30));
    ASSERT_TRUE(image.save(picture));
    helper->AddBkTexture(file, picture);
    EXPECT_EQ(storedKinds(), (Kinds{CLayoutItem::kSheetItemText, kTexture, kTexture}));
    const auto page = loadStored();
    // Index 0 is the text item and index 1 the empty texture appended by the call's load, so the
    // picture is at 2.
    const auto* texture = dynamic_cast<const qv::CBkTexture*>(page->GetItem(2));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->m_bmpTexture.width(), 4);
    EXPECT_EQ(texture->m_bmpTexture.height(), 3);
    EXPECT_EQ(texture->m_bmpTexture.bitsPerPixel(), 24);
    EXPECT_EQ(sheet(*page, 2)->m_para.toBytes(), qv::KeldorPara{}.toBytes());
}

TEST_F(LQDHelperTest, AddBkTextureLeavesTheTemplateWhenThePictureDoesNotLoad) {
    writeTemplate({CLayoutItem::kSheetItemText});
    const QByteArray before = readBytes(file);
    const QString notAPicture = inst_.path(QStringLiteral("notes.bmp"));
    QFile notes(notAPicture);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    // This file exists and can be opened but holds no image, while the second call below names a
    // path that does not exist. Both must end before the save.
    notes.write("these are no pixels");
    notes.close();
    helper->AddBkTexture(file, notAPicture);
    helper->AddBkTexture(file, inst_.path(QStringLiteral("missing.bmp")));
    EXPECT_EQ(readBytes(file), before);
}

TEST_F(LQDHelperTest, ClearBkTexturesRemovesEveryTexture) {
    writeTemplate({kTexture, CLayoutItem::kSheetItemText, kTexture}, [](int i, CLayoutItem& item) {
        // One texture gets pixels and the other stays empty, so both forms are covered. The
        // texture appended by the call's own load goes as well, which is why none is left in the
        // file.
        if (i == 0)
            dynamic_cast<qv::CBkTexture&>(item).m_bmpTexture =
                qv::Bitmap(QImage(2, 2, QImage::Format_RGB32), 24);
    });
    helper->ClearBkTextures(file);
    EXPECT_EQ(storedKinds(), Kinds{CLayoutItem::kSheetItemText});
}

struct TextsCase {
    const char* name;
    // The kind put in first place. The second item is a sheet item with texts in every case, so a
    // getter that searched on would return its values.
    std::int32_t firstKind;
    QStringList texts;  // text 1, 2, 3
};

// Test names and failure messages show the case by name.
void PrintTo(const TextsCase& c, std::ostream* os) {
    *os << c.name;
}

class LQDHelperTexts : public LQDHelperTest, public ::testing::WithParamInterface<TextsCase> {};

TEST_P(LQDHelperTexts, GetItemTextsOfTheFirstItem) {
    writeTemplate({GetParam().firstKind, CLayoutItem::kSheetItemText}, [](int i,
                                                                          CLayoutItem& item) {
        auto& sheetItem = dynamic_cast<qv::CSheetItem&>(item);
        sheetItem.m_para.setProductCode(i == 0 ? QStringLiteral("1234H") : QStringLiteral("9999"));
        sheetItem.m_para.setProductDescription(i == 0 ? QStringLiteral("Grußkarten")
                                                      : QStringLiteral("other"));
        // The pointer cast gives null for a plain sheet item, whose texts then cannot be set. The
        // reference cast above would throw instead, so every kind used here must carry a block.
        if (auto* t = dynamic_cast<qv::CSheetItemText*>(&item)) {
            t->m_strText1 = i == 0 ? QStringLiteral("eins") : QStringLiteral("x1");
            t->m_strText2 = i == 0 ? QStringLiteral("zwei") : QStringLiteral("x2");
            t->m_strText3 = i == 0 ? QStringLiteral("Glückwunschkarten") : QStringLiteral("x3");
        }
    });
    QString t1, t2, t3, code, description;
    EXPECT_EQ(helper->GetItemTexts(file, &t1, &t2, &t3, &code, &description), qv::S_OK);
    EXPECT_EQ((QStringList{t1, t2, t3}), GetParam().texts);
    EXPECT_EQ(code, QStringLiteral("1234H"));
    EXPECT_EQ(description, QStringLiteral("Grußkarten"));
    // The single getters, in their table order 1, 3, 2.
    QString one, three, two;
    // Each getter loads the file again by itself, and the results must agree with those of the
    // combined call.
    helper->GetItemText1(file, &one);
    helper->GetItemText3(file, &three);
    helper->GetItemText2(file, &two);
    EXPECT_EQ((QStringList{one, two, three}), GetParam().texts);
}

// The lambda turns each case's name into the test's suffix, which GoogleTest wants unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LQDHelperTexts,
    ::testing::Values(TextsCase{"rectangular_with_texts",
                                CLayoutItem::kSheetItemText,
                                {"eins", "zwei", "Glückwunschkarten"}},
                      TextsCase{"round_with_texts",
                                CLayoutItem::kDiscSheetItemText,
                                {"eins", "zwei", "Glückwunschkarten"}},
                      TextsCase{"without_texts", CLayoutItem::kSheetItem, {"", "", ""}}),
    [](const ::testing::TestParamInfo<TextsCase>& info) { return std::string(info.param.name); });

TEST_F(LQDHelperTest, GetItemTextsWithoutATemplateLeavesCodeAndDescription) {
    // No string starts out empty, so it can be seen which ones the call cleared and which it left
    // alone.
    QString t1 = "a", t2 = "b", t3 = "c", code = "keep", description = "keep too";
    helper->GetItemTexts(inst_.path(QStringLiteral("missing.lqd")), &t1, &t2, &t3, &code,
                         &description);
    EXPECT_EQ((QStringList{t1, t2, t3, code, description}),
              (QStringList{"", "", "", "keep", "keep too"}));
    QString text = "x";
    helper->GetItemText3(inst_.path(QStringLiteral("missing.lqd")), &text);
    EXPECT_EQ(text, QString());
    EXPECT_EQ(helper->GetItemText1(file, nullptr), qv::E_POINTER);
    EXPECT_EQ(helper->GetItemTexts(file, &t1, &t2, &t3, nullptr, &description), qv::E_POINTER);
}

TEST_F(LQDHelperTest, FirstItemWithoutABlockGivesEmptyCodeAndDescription) {
    // The load succeeds here, so code and description are overwritten with empty strings, whereas
    // a missing template leaves them as they were.
    writeTemplate({CLayoutItem::kDiscMark, CLayoutItem::kSheetItemText});
    QString t1, t2, t3, code = "x", description = "y";
    helper->GetItemTexts(file, &t1, &t2, &t3, &code, &description);
    EXPECT_EQ(code, QString());
    EXPECT_EQ(description, QString());
}

// Every member that rewrites the file, as it is called.
struct Change {
    const char* name;
    // The picture is used by AddBkTexture alone; the others take it and ignore it so that all fit
    // one signature.
    std::function<void(ILQDHelper&, const QString&, const QString& picture)> call;
};

const Change kChanges[] = {
    {"ClearAuxLines", [](ILQDHelper& h, const QString& f, const QString&) { h.ClearAuxLines(f); }},
    {"AddAuxLine",
     [](ILQDHelper& h, const QString& f, const QString&) { h.AddAuxLine(f, 1, 2, 3, 4); }},
    {"AddBkTexture",
     [](ILQDHelper& h, const QString& f, const QString& p) { h.AddBkTexture(f, p); }},
    {"ClearBkTextures",
     [](ILQDHelper& h, const QString& f, const QString&) { h.ClearBkTextures(f); }},
    {"ClearAdjustmentItems",
     [](ILQDHelper& h, const QString& f, const QString&) { h.ClearAdjustmentItems(f); }},
    {"SetKeldorParaStrings", [](ILQDHelper& h, const QString& f,
                                const QString&) { h.SetKeldorParaStrings(f, "1", "2", "3", "4"); }},
};

TEST_F(LQDHelperTest, AFileThatDoesNotLoadIsNeverRewritten) {
    writeTemplate({CLayoutItem::kSheetItemText, kLine, kTexture});
    const QByteArray good = readBytes(file);
    const QString picture = inst_.path(QStringLiteral("texture.png"));
    // The picture must be a good one: AddBkTexture would otherwise leave the file alone because of
    // the picture, and the test would say nothing about the template.
    ASSERT_TRUE(QImage(3, 3, QImage::Format_RGB32).save(picture));
    struct Broken {
        const char* name;
        QByteArray bytes;
    };
    QByteArray badHeader = good;
    badHeader[12] = '2';
    // Losing the last 30 bytes breaks the file among its items, after a part of it could already
    // be read. Saving such a partly filled page would destroy the rest of the template.
    QByteArray cutInItems = good.left(good.size() - 30);
    const Broken broken[] = {{"header", badHeader},
                             {"cut_in_the_items", cutInItems},
                             {"cut_after_header", good.left(21)}};
    for (const Change& change : kChanges) {
        for (const Broken& b : broken) {
            SCOPED_TRACE(std::string(change.name) + " / " + b.name);
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(b.bytes);
            // Closing writes out what is still buffered; the helper opens the file by its path and
            // must find all the bytes.
            out.close();
            change.call(*helper.get(), file, picture);
            EXPECT_EQ(readBytes(file), b.bytes);
        }
        SCOPED_TRACE(change.name);
        const QString missing = inst_.path(QStringLiteral("missing.lqd"));
        // With no file at the path, a save after the failed load would create one.
        change.call(*helper.get(), missing, picture);
        EXPECT_FALSE(QFile::exists(missing));
    }
}

// Changes touch the item list only; design objects and page size come back as they were.
TEST_F(LQDHelperTest, EveryChangeKeepsObjectsAndPageSize) {
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.name);
        // Written anew for each member, so that no change builds on the one before.
        writeTemplate({CLayoutItem::kSheetItemText});
        {
            qv::CDesignPage landscape;
            ASSERT_EQ(landscape.Load(file), qv::TemplateCode::kOk);
            // The size is set and saved through the page model first, so each change has a stored
            // size to carry through its load and save.
            landscape.SetPageSize(297.0, 210.0);
            ASSERT_EQ(landscape.Save(file), qv::TemplateCode::kOk);
        }
        const QString picture = inst_.path(QStringLiteral("texture.png"));
        ASSERT_TRUE(QImage(3, 3, QImage::Format_RGB32).save(picture));
        change.call(*helper.get(), file, picture);
        const auto page = loadStored();
        // GetSize counts design objects, not layout items: the one text from writeTemplate must
        // still be there.
        ASSERT_EQ(page->GetSize(), 1);
        EXPECT_DOUBLE_EQ(page->GetPageWidth(), 297.0);
        EXPECT_DOUBLE_EQ(page->GetPageHeight(), 210.0);
        EXPECT_DOUBLE_EQ(page->GetAt(0)->GetX(), 10.0);
    }
}

}  // namespace
