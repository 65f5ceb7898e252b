// The wizard's six steps in one language (the test target sets QV_LANGUAGE to
// "de" or "en") at 1024 × 768 over the first-start content: a screenshot of
// each step in build/screens/<language>, no text shown in the program's own
// words where the catalogue has another, none cut off, and every text the
// interface asks for found in the catalogue.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QTest>
#include <QTranslator>

#include "AppPaths.h"
#include "ComposerDocument.h"
#include "ContentLanguage.h"
#include "TempInstallation.h"
#include "TestPaths.h"
#include "TranslatedTextCheck.h"
#include "catalogue/QvcomposerView.h"
#include "commands/CommandIds.h"
#include "frame/MainFrame.h"
#include "platform/Language.h"
#include "platformui/MessageLayer.h"

namespace {

// Installed before the catalogues, so that Qt asks it only for texts that no
// catalogue translates: it notes those of the suite (Qt's own contexts start
// with "Q" and a lower-case or second capital letter other than "V").
class MissingTexts final : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        const QByteArray name(context ? context : "");
        const bool qts = name.size() > 1 && name[0] == 'Q' && name[1] != 'V';
        if (!qts && source && *source)
            missing_.insert(QString::fromUtf8(name) + QStringLiteral(": ") +
                            QString::fromUtf8(source));
        return {};
    }
    bool isEmpty() const override { return false; }
    QStringList texts() const { return QStringList(missing_.begin(), missing_.end()); }

private:
    mutable QSet<QString> missing_;
};

bool CopyTree(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + '/' + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(file, target)) return false;
    }
    return true;
}

using walk::ChangedSources;
using walk::Findings;
using walk::Inspect;

class LanguageWalk : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        missing_ = new MissingTexts;
        QCoreApplication::installTranslator(missing_);
        qv::Language::install();
    }
    static MissingTexts* missing_;
};

MissingTexts* LanguageWalk::missing_ = nullptr;

TEST_F(LanguageWalk, EveryStepInOneLanguageAndWhole) {
    const QString language = qv::Language::current();
    ASSERT_FALSE(language.isEmpty()) << "the target sets QV_LANGUAGE to de or en";
    const QString content = qv::testing::buildDir() + QStringLiteral("/samples/content");
    if (!QFile::exists(content + QStringLiteral("/qvcomposer.cfg")))
        GTEST_SKIP() << "the first-start content is not built";
    qv::testing::TempInstallation install;
    ASSERT_TRUE(CopyTree(content, install.programDir()));
    for (const char* component : {"qvsettings", "qvnotices", "qvpromobar", "qvpromoimages"}) {
        const QString library =
            qv::testing::TempInstallation::built(QString::fromLatin1(component) + ".so");
        if (QFile::exists(library)) install.registerComponent(library);
    }
    CAppPaths::Init(install.programDir());
    // The sample content in the language, as the program takes it at its first start.
    CContentLanguage::Apply(install.programDir(), qv::Language::current());

    const QString out = qv::testing::buildDir() + QStringLiteral("/screens/") + language;
    QDir().mkpath(out);
    const QSet<QString> changed = ChangedSources(language);
    ASSERT_FALSE(changed.isEmpty());
    // Messages answer by themselves; a dialog is photographed and inspected first.
    Findings dialogs;
    qv::ScopedMessageHandler quiet(
        [](const qv::MessageRequest& m) { return m.defaultAnswer(); },
        [&](QDialog& d) {
            d.show();
            QTest::qWait(100);
            d.grab().save(out + u'/' + d.objectName() + QStringLiteral(".png"));
            const Findings found = Inspect(d, changed);
            dialogs.untranslated << found.untranslated;
            dialogs.clipped << found.clipped;
            d.hide();
            return d.property("qvDefaultResult").toInt();
        });

    CComposerDocument document;
    document.OnNewDocument();
    *CAppPaths::PrinterWarningFlag() = 0;
    CMainFrame frame(document);
    frame.Create();
    frame.setGeometry(0, 0, 1024, 768);
    frame.show();
    QTest::qWait(500);

    for (int step = 1; step <= 6; ++step) {
        SCOPED_TRACE(step);
        if (step > 1) frame.SendCommand(cmd::ID_WIZNEXT);
        if (step >= 3) frame.SendCommand(cmd::ID_ZOOM_ALL);
        QTest::qWait(200);
        ASSERT_EQ(frame.GetStep(), step);
        EXPECT_TRUE(frame.grab().save(out + QStringLiteral("/step%1.png").arg(step)));
        const Findings found = Inspect(frame, changed);
        EXPECT_TRUE(found.untranslated.isEmpty()) << found.untranslated.join(u'\n').toStdString();
        EXPECT_TRUE(found.clipped.isEmpty()) << found.clipped.join(u'\n').toStdString();
        if (step == 1) {
            // The categories' captions come through the catalogue too.
            CQvcomposerView* catalogue = frame.GetCatalogueView();
            for (int i = 0; i < catalogue->GetItemCount(); ++i)
                EXPECT_FALSE(changed.contains(catalogue->GetCaption(i)))
                    << catalogue->GetCaption(i).toStdString();
            frame.SendCommand(cmd::ID_LANGUAGE);  // the language dialog, from this step's bar
            catalogue->SelectItem(0);             // the invitations: ordinary templates
        }
        if (step == 2) frame.GetCatalogueView()->SelectItem(1);
    }
    EXPECT_TRUE(dialogs.untranslated.isEmpty()) << dialogs.untranslated.join(u'\n').toStdString();
    EXPECT_TRUE(dialogs.clipped.isEmpty()) << dialogs.clipped.join(u'\n').toStdString();
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/qvlanguage.png")));
    EXPECT_TRUE(missing_->texts().isEmpty()) << missing_->texts().join(u'\n').toStdString();
    document.SetModifiedFlag(false);
    frame.close();
}

}  // namespace
