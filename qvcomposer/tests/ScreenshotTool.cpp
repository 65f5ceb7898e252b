// Takes the screenshots of the wizard's steps for the README: an installation
// with the first-start content and the built components, the frame at
// 1024 × 768, one picture per step. Run by scripts/screenshots.sh under Xvfb:
//   qvcomposer_screens CONTENT_DIR OUT_DIR
#include <cstdio>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QScreen>
#include <QTest>

#include "AppPaths.h"
#include "ComposerDocument.h"
#include "TempInstallation.h"
#include "catalogue/QvcomposerView.h"
#include "frame/CommandIds.h"
#include "frame/MainFrame.h"
#include "platform/Language.h"
#include "platformui/MessageLayer.h"
#include "view/DesignView.h"

namespace {

bool CopyTree(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + '/' + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).path());
        QFile::remove(target);
        if (!QFile::copy(file, target)) return false;
    }
    return true;
}

void Settle(int ms = 300) {
    QTest::qWait(ms);
}

int IndexOf(CQvcomposerView* view, const QString& caption) {
    for (int i = 0; i < view->GetItemCount(); ++i)
        if (view->GetCaption(i) == caption) return i;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    qv::Language::install();  // QV_LANGUAGE or the locale, as the program does
    if (argc < 3) {
        std::fprintf(stderr, "usage: qvcomposer_screens CONTENT_DIR OUT_DIR\n");
        return 2;
    }
    const QString content = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString out = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    QDir().mkpath(out);
    qv::testing::TempInstallation install;
    if (!CopyTree(content, install.programDir())) {
        std::fprintf(stderr, "cannot copy %s\n", argv[1]);
        return 1;
    }
    for (const char* component : {"qvsettings", "qvnotices", "qvpromoimages", "qvinfopane",
                                  "qvpromobar", "qvlayoutaid", "qvproductpick"}) {
        const QString library =
            qv::testing::TempInstallation::built(QString::fromLatin1(component) + ".so");
        if (QFile::exists(library)) install.registerComponent(library);
    }
    CAppPaths::Init(install.programDir());
    // Messages answered by themselves (no printer on the screenshot machine).
    qv::ScopedMessageHandler quiet(
        [](const qv::MessageRequest& m) { return m.defaultAnswer(); },
        [](QDialog& d) { return d.property("qvDefaultResult").toInt(); });

    CComposerDocument document;
    document.OnNewDocument();
    *CAppPaths::PrinterWarningFlag() = 0;
    CMainFrame frame(document);
    frame.Create();
    frame.setGeometry(0, 0, 1024, 768);
    frame.show();
    Settle(800);
    auto shot = [&](const char* name) {
        Settle();
        QImage picture = frame.grab().toImage();
        if (QGuiApplication::platformName() == "xcb")
            if (QScreen* screen = frame.screen()) picture = screen->grabWindow(0).toImage();
        picture.save(out + '/' + QString::fromLatin1(name));
        std::printf("%s\n", name);
    };
    CQvcomposerView* catalogue = frame.GetCatalogueView();
    shot("step1-category.png");
    catalogue->SelectItem(
        IndexOf(catalogue, QCoreApplication::translate("Categories", "Einladungen")));
    frame.SendCommand(cmd::ID_WIZNEXT);
    shot("step2-template.png");
    catalogue->SelectItem(1);
    frame.SendCommand(cmd::ID_WIZNEXT);
    frame.SendCommand(cmd::ID_ZOOM_ALL);
    shot("step3-text.png");
    frame.SendCommand(cmd::ID_WIZNEXT);
    frame.SendCommand(cmd::ID_ZOOM_100);
    shot("step4-photos.png");
    frame.SendCommand(cmd::ID_WIZNEXT);
    frame.SendCommand(cmd::ID_ZOOM_ALL);
    shot("step5-save.png");
    frame.SendCommand(cmd::ID_WIZNEXT);
    shot("step6-print.png");
    document.SetModifiedFlag(false);
    frame.close();
    return 0;
}
