/*
 * Checks path joining and the case-blind lookup of files, the latter against real files with
 * mixed-case names in a temporary folder.
 */
#include "platform/FileNames.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using qv::FileNames;

TEST(FileNames, JoinPutsExactlyOneSlash) {
    EXPECT_EQ(FileNames::join("/a", "b"), "/a/b");
    EXPECT_EQ(FileNames::join("/a/", "b"), "/a/b");
    EXPECT_EQ(FileNames::join("/a/", "/b"), "/a/b");
    // Just the seam is adjusted: the slash at the end of the second part stays.
    EXPECT_EQ(FileNames::join("/a", "/qvdata/drv/"), "/a/qvdata/drv/");
    // An empty first part adds no slash, which would turn a relative name into an absolute path.
    EXPECT_EQ(FileNames::join("", "b"), "b");
}

TEST(FileNames, NamesAreFoundWithoutRegardToCase) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("QvData/Drv");
    QFile f(dir.path() + "/QvData/Drv/Card.LQD");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QFile g(dir.path() + "/QvData/Drv/other.lqd");
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.close();
    QFile h(dir.path() + "/QvData/Drv/notes.txt");
    ASSERT_TRUE(h.open(QIODevice::WriteOnly));
    h.close();

    EXPECT_EQ(FileNames::resolveNoCase(dir.path() + "/qvdata/drv/card.lqd"),
              dir.path() + "/QvData/Drv/Card.LQD");
    // Without a match the path comes back exactly as asked, even though its folders exist in
    // another spelling.
    EXPECT_EQ(FileNames::resolveNoCase(dir.path() + "/qvdata/drv/missing.lqd"),
              dir.path() + "/qvdata/drv/missing.lqd");
    EXPECT_EQ(FileNames::listNoCase(dir.path() + "/QvData/Drv", "*.lqd"),
              (QStringList{"Card.LQD", "other.lqd"}));
}
