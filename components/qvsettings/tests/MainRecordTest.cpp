/*
 * Pins the main settings record to its packed layout of 786 bytes: 18 bytes of numbers and flags,
 * then three name fields of 256 bytes each. The tests change a record through its setters or lay
 * raw bytes over it, then compare single values or the whole byte image.
 */
#include "MainRecord.h"

#include <gtest/gtest.h>

namespace qvsettings {
namespace {

TEST(MainRecordTest, DefaultsAreLaidOutPackedLittleEndian) {
    const QByteArray bytes = MainRecord::defaults().toBytes();
    ASSERT_EQ(bytes.size(), 786);
    // Low byte first, 07 04 00 00 is 1031 and D0 07 00 00 is 2000.
    EXPECT_EQ(bytes.left(18), QByteArray::fromHex("07040000"
                                                  "01"
                                                  "01"
                                                  "00000000"
                                                  "D0070000"
                                                  "02000000"));
    struct Name {
        int offset;
        QByteArray text;
    };
    for (const Name& n :
         {Name{18, "QVMAINSPSND.DAT"}, Name{274, "QVMAINSPBMP.DAT"}, Name{530, "QVMAINSP.CFG"}}) {
        EXPECT_EQ(bytes.mid(n.offset, n.text.size()), n.text);
        EXPECT_EQ(bytes.mid(n.offset + n.text.size(), 256 - n.text.size()),
                  QByteArray(256 - n.text.size(), '\0'));
    }
}

TEST(MainRecordTest, NamesAreCutTo255BytesAndZeroFilled) {
    MainRecord r;
    r.setNameAt(MainRecord::kBmpDataFileName, QByteArray(300, 'x'));
    EXPECT_EQ(r.nameAt(MainRecord::kBmpDataFileName), QByteArray(255, 'x'));
    EXPECT_EQ(r.toBytes().at(MainRecord::kBmpDataFileName + 255), '\0');
    // The short name goes over the long one, so any x left behind would show.
    r.setNameAt(MainRecord::kBmpDataFileName, "ab");
    EXPECT_EQ(r.toBytes().mid(MainRecord::kBmpDataFileName, 256),
              QByteArray("ab") + QByteArray(254, '\0'));
}

TEST(MainRecordTest, NameWithoutTerminatorStopsAtTheFieldEnd) {
    MainRecord r;
    r.overlay(QByteArray(786, 'Q'));
    // All 256 bytes of the field are Q, but the last one is never taken as part of the name.
    EXPECT_EQ(r.nameAt(MainRecord::kCurMainSpConfigFileName), QByteArray(255, 'Q'));
    EXPECT_EQ(r.toBytes(), QByteArray(786, 'Q'));  // kept as read
}

TEST(MainRecordTest, OverlayReplacesOnlyWhatWasRead) {
    MainRecord r = MainRecord::defaults();
    // Only the low two bytes change, turning 0x0407 into 0x040C, which is 1036.
    r.overlay(QByteArray::fromHex("0C04"));
    EXPECT_EQ(r.int32At(MainRecord::kLanguageId), 1036);
    EXPECT_EQ(r.int32At(MainRecord::kStartupWndDisplayTime), 2000);
    r.overlay(QByteArray(2000, '\x01'));  // longer than the record: the rest is ignored
    EXPECT_EQ(r.toBytes(), QByteArray(786, '\x01'));
}

TEST(MainRecordTest, Int32FieldsKeepNegativeValues) {
    MainRecord r;
    // The smallest value is written as a subtraction because 2147483648 does not fit an int, and
    // the list needs one common type.
    for (std::int32_t v : {0, -1, 2147483647, -2147483647 - 1, 2000}) {
        r.setInt32At(MainRecord::kDisplayMainSponsorMode, v);
        EXPECT_EQ(r.int32At(MainRecord::kDisplayMainSponsorMode), v);
    }
}

}  // namespace
}  // namespace qvsettings
