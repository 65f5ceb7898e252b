// Save as picture and the e-mail hand-over, with the dialogs answered as a
// user would.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "testing/TempInstallation.h"

#include "MailSender.h"
#include "PictureExporter.h"
#include "model/QvcomposerDoc.h"
#include "pictures/ImageFileDialog.h"
#include "platformui/MessageLayer.h"

namespace {

class SaveAndMailTest : public ::testing::Test {
protected:
    // A registry of its own: no component of this machine answers.
    qv::testing::TempInstallation inst_;

    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("prog/UserData")));
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("prog/bin")));
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("prog/temp")));
        doc_.SetPrinterInfo({[] { return false; }, {}});
        doc_.SetMessageFn(
            [this](qv::CQvcomposerDoc::MessageKind, const QString&, std::uint32_t id) {
                docMessages_ << QString::number(id);
                return 1u;
            });
        QImage red(40, 40, QImage::Format_RGB32);
        red.fill(Qt::red);
        doc_.m_page.AddImage(qv::Bitmap(red, 24), 20, 20, 0, 20, 0, 0);
        doc_.m_page.SetOutputRect(0, 0, 210, 297);
    }

    QString Prog() const { return dir_.filePath(QStringLiteral("prog")); }

    // Answers the resolution dialog with `dpi` (0: Cancel) and the save dialog
    // with `name` in save type `type` (empty: Cancel).
    qv::ScopedMessageHandler Answer(int dpi, const QString& name = {}, int type = 2) {
        return qv::ScopedMessageHandler(
            [this](const qv::MessageRequest& r) {
                messages_ << r.text;
                return int(qv::IDOK);
            },
            [=, this](QDialog& d) {
                dialogs_ << d.objectName();
                if (d.objectName() == QLatin1String("qvcomposer-225")) {
                    if (!dpi) return int(QDialog::Rejected);
                    d.findChild<QRadioButton*>(QStringLiteral("resolution%1").arg(dpi))->click();
                    return int(QDialog::Accepted);
                }
                auto* files = dynamic_cast<CImageFileDialog*>(&d);
                if (!files || name.isEmpty()) return int(QDialog::Rejected);
                folder_ = files->directory().absolutePath();
                files->selectNameFilter(files->nameFilters()[type - 1]);
                files->selectFile(name);
                return int(QDialog::Accepted);
            });
    }

    QTemporaryDir dir_;
    qv::CQvcomposerDoc doc_;
    QStringList messages_;
    QStringList docMessages_;  // the document's numbered messages
    QStringList dialogs_;
    QString folder_;
};

// An A4 page without printer at 150 DPI: 1220 x 1726, named by the rule, in
// the picture folder whatever the case of its name.
TEST_F(SaveAndMailTest, SavesThePictureInTheChosenType) {
    doc_.SetOutputRectFromPrinter();
    {
        auto answer = Answer(150, QStringLiteral("card"), 2);
        ASSERT_TRUE(CPictureExporter::SaveAsImage(doc_.m_page, Prog(), nullptr));
    }
    EXPECT_EQ(folder_, dir_.filePath(QStringLiteral("prog/UserData")));
    const QString saved = dir_.filePath(QStringLiteral("prog/UserData/card.JPG"));
    QImageReader reader(saved);
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    EXPECT_EQ(reader.size(), QSize(1220, 1726));
    EXPECT_EQ(dialogs_, QStringList({"qvcomposer-225", "qvcomposer-saveimage"}));

    // A ".png" name keeps its name and holds PNG bytes, whatever the type.
    {
        auto answer = Answer(75, dir_.filePath(QStringLiteral("prog/UserData/x.png")), 1);
        ASSERT_TRUE(CPictureExporter::SaveAsImage(doc_.m_page, Prog(), nullptr));
    }
    EXPECT_EQ(QImageReader(dir_.filePath(QStringLiteral("prog/UserData/x.png"))).format(),
              QByteArray("png"));
}

TEST_F(SaveAndMailTest, CancelAndRefusedNamesWriteNothing) {
    {
        auto answer = Answer(0);
        EXPECT_FALSE(CPictureExporter::SaveAsImage(doc_.m_page, Prog(), nullptr));
    }
    EXPECT_EQ(dialogs_, QStringList({"qvcomposer-225"}));
    {
        auto answer = Answer(150);  // the save dialog cancelled
        EXPECT_FALSE(CPictureExporter::SaveAsImage(doc_.m_page, Prog(), nullptr));
    }
    {
        auto answer = Answer(150, QStringLiteral("secret.pei"), 2);
        EXPECT_FALSE(CPictureExporter::SaveAsImage(doc_.m_page, Prog(), nullptr));
    }
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].contains(QStringLiteral("encrypted"))) << messages_[0].toStdString();
    EXPECT_TRUE(QDir(dir_.filePath(QStringLiteral("prog/UserData"))).isEmpty());
    // A folder that cannot be written: the reason is said.
    {
        auto answer = Answer(75, dir_.filePath(QStringLiteral("prog/none/a.png")), 4);
        EXPECT_FALSE(CPictureExporter::SaveAsImage(doc_.m_page, Prog(), nullptr));
    }
    ASSERT_EQ(messages_.size(), 2);
    EXPECT_TRUE(messages_[1].contains(QStringLiteral("could not be saved")))
        << messages_[1].toStdString();
}

// E-mail: the picture at the chosen resolution, then "qvmailer 2 PICTURE" as
// an argument list; after Cancel the mail program is not started.
TEST_F(SaveAndMailTest, MailHandsTheFreshPictureToTheMailProgram) {
    QFile mailer(dir_.filePath(QStringLiteral("prog/bin/qvmailer")));
    ASSERT_TRUE(mailer.open(QIODevice::WriteOnly));
    mailer.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args\"\n");
    mailer.close();
    mailer.setPermissions(mailer.permissions() | QFileDevice::ExeOwner);
    const QString picture = dir_.filePath(QStringLiteral("prog/temp/my \"mail\" $(x).jpg"));
    QStringList launched;
    auto record = [&](const QString& program, const QStringList& args) {
        launched << program << args;
        return CMailSender::StartDetached(program, args);
    };
    {
        auto answer = Answer(0);
        EXPECT_FALSE(CMailSender::Send(doc_, Prog(), picture, nullptr, record));
    }
    EXPECT_TRUE(launched.isEmpty());
    EXPECT_FALSE(QFile::exists(picture));
    {
        auto answer = Answer(75);
        EXPECT_TRUE(CMailSender::Send(doc_, Prog(), picture, nullptr, record));
    }
    EXPECT_EQ(launched, QStringList({mailer.fileName(), "2", picture}));
    EXPECT_EQ(QImageReader(picture).size(), QSize(610, 863));
    // The program got exactly two arguments, the path whole.
    QFile args(mailer.fileName() + QStringLiteral(".args"));
    for (int i = 0; i < 100 && !args.exists(); ++i) QTest::qWait(50);
    QTest::qWait(100);
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(args.readAll()), QStringLiteral("2\n") + picture + '\n');
}

TEST_F(SaveAndMailTest, AMailProgramThatCannotStartIsReported) {
    auto answer = Answer(75);
    EXPECT_FALSE(CMailSender::Send(doc_, Prog(),
                                   dir_.filePath(QStringLiteral("prog/temp/_tmp.jpg")), nullptr));
    ASSERT_EQ(messages_.size(), 1) << messages_.join('|').toStdString();
    EXPECT_EQ(docMessages_, QStringList({"9135"}));  // no printer: the whole page
    EXPECT_TRUE(messages_[0].startsWith(QStringLiteral("The e-mail program could not be started")));
}

}  // namespace
