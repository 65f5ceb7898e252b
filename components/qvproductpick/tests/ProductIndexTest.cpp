// The product list's index in the user's cache: what it answers stays true to
// the templates on disk — changed, added and removed files — and a damaged
// index is as good as none.
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include "ProductCatalogue.h"
#include "ProductFixture.h"
#include "ProductIndex.h"
#include "TestPaths.h"
#include "interfaces/ILQDHelper.h"
#include "platform/Components.h"

using qvproductpick::ProductCatalogue;
using qvproductpick::ProductEntry;

namespace {

class ProductIndexTest : public ProductTest {
protected:
    void SetUp() override {
        ProductTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(qv::succeeded(qv::Components::create(ILQDHelper::kClsid, helper_)));
        writeLabel(QStringLiteral("a.lqd"), QStringLiteral("A1"), QStringLiteral("Alpha"),
                   QStringLiteral("Maker"), QStringLiteral("70 × 37 mm"));
        writeLabel(QStringLiteral("b.lqd"), QStringLiteral("B1"), QStringLiteral("Beta"),
                   QStringLiteral("Maker"));
    }
    QStringList read() {
        QStringList out;
        for (const ProductEntry& e : ProductCatalogue::read(labelFolder(), *helper_.get(), index()))
            out << e.fileName + QLatin1Char(' ') + e.line() + QLatin1Char(' ') + e.sizeText;
        return out;
    }
    QString index() const { return dir_.filePath(QStringLiteral("cache/products.index")); }
    QString file(const char* name) const {
        return labelFolder() + QLatin1Char('/') + QLatin1String(name);
    }

    QTemporaryDir dir_;
    qv::ComPtr<ILQDHelper> helper_;
};

TEST_F(ProductIndexTest, AnswersAsTheFilesOnDiskDo) {
    const QStringList first = read();
    ASSERT_EQ(first, QStringList({QString::fromUtf8("a.lqd A1; Alpha 70 × 37 mm"),
                                  QStringLiteral("b.lqd B1; Beta ")}));
    ASSERT_TRUE(QFile::exists(index()));
    EXPECT_EQ(read(), first);  // from the index

    // The index is what answers while a file keeps its size and time: a template
    // rewritten with a word of the same length and its old time shows the old word.
    const QDateTime time = QFileInfo(file("b.lqd")).lastModified();
    writeLabel(QStringLiteral("b.lqd"), QStringLiteral("B1"), QStringLiteral("Bete"),
               QStringLiteral("Maker"));
    {
        QFile b(file("b.lqd"));
        ASSERT_TRUE(b.open(QIODevice::ReadWrite));
        ASSERT_TRUE(b.setFileTime(time, QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(read(), first);
    // A newer time reads the template again.
    {
        QFile b(file("b.lqd"));
        ASSERT_TRUE(b.open(QIODevice::ReadWrite));
        ASSERT_TRUE(b.setFileTime(time.addSecs(5), QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(read().value(1), QStringLiteral("b.lqd B1; Bete "));

    // Added and removed templates.
    writeLabel(QStringLiteral("c.lqd"), QStringLiteral("C1"), QStringLiteral("Gamma"),
               QStringLiteral("Maker"));
    ASSERT_TRUE(QFile::remove(file("a.lqd")));
    EXPECT_EQ(read(),
              QStringList({QStringLiteral("b.lqd B1; Bete "), QStringLiteral("c.lqd C1; Gamma ")}));
}

TEST_F(ProductIndexTest, ADamagedIndexIsReadAgainFromTheTemplates) {
    const QStringList first = read();
    QFile whole(index());
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    whole.close();
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"cut short", bytes.left(bytes.size() / 2)},
        {"another version", QByteArray(bytes).replace(7, 1, "\x09")},
        {"a huge count", QByteArray(bytes).replace(8, 4, "\x7f\xff\xff\xff")},
        {"bytes after the end", bytes + "more"},
        {"not an index", QByteArray("just some text in the cache folder")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile damaged(index());
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write(c.bytes);
        damaged.close();
        EXPECT_EQ(read(), first);
        qvproductpick::ProductIndex again;
        EXPECT_TRUE(again.load(index()));  // written anew
        EXPECT_EQ(again.size(), 2);
    }
}

// An index as the file stores it (the fuzz target's seed): entries by file
// name, each with its size, time and texts.
TEST(ProductIndexFile, ReadsTheStoredLayout) {
    qvproductpick::ProductIndex index;
    ASSERT_TRUE(index.load(qv::testing::sourceDir() +
                           QStringLiteral("/components/qvproductpick/fuzz/index-seeds/"
                                          "two-entries.index")));
    EXPECT_EQ(index.size(), 2);
    const ProductEntry* a = index.find(QStringLiteral("a.lqd"), {1234, 1700000000000});
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->code, QStringLiteral("A1"));
    EXPECT_EQ(a->description, QStringLiteral("Alpha"));
    EXPECT_EQ(a->sizeText, QString::fromUtf8("70 × 37 mm"));
    EXPECT_EQ(index.find(QStringLiteral("a.lqd"), {1234, 1700000000001}), nullptr);  // stale
}

}  // namespace
