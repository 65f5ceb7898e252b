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
#include <QTabWidget>
#include <QTest>

#include "AppPaths.h"
#include "ComposerDocument.h"
#include "ContentLanguage.h"
#include "TempInstallation.h"
#include "catalogue/QvcomposerView.h"
#include "commands/CommandIds.h"
#include "editing/CalendarSheet.h"
#include "editing/Choosers.h"
#include "editing/ImagePropertiesDialog.h"
#include "editing/TextEntryDialog.h"
#include "editing/TextPropertiesDialog.h"
#include "frame/MainFrame.h"
#include "frame/PageFormatDialog.h"
#include "interfaces/IQVMessageBox.h"
#include "output/ResolutionDialog.h"
#include "pictures/ImageFileDialog.h"
#include "pictures/ImageInfoDialog.h"
#include "pictures/Jpeg2000OptionsDialog.h"
#include "pictures/JpegOptionsDialog.h"
#include "platform/Components.h"
#include "platform/Language.h"
#include "platformui/MessageLayer.h"
#include "view/DesignView.h"

namespace {

// Drives the real program window through the wizard and saves a picture of each step, then of
// single dialogs filled with sample values. Content is copied into a temporary installation and
// components are registered there before CAppPaths is pointed at it; the document and the frame
// come only after that. A message handler set up before them answers messages and modal dialogs,
// so that nothing waits for a user. Two lambdas take the pictures, one for the main window and one
// for dialogs, and both let the event loop run first so that layout and painting are done.
bool CopyTree(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + '/' + QDir(from).relativeFilePath(file);
        // QFile::copy neither creates folders nor overwrites a file, so the target's folder is
        // made and an older file removed first.
        QDir().mkpath(QFileInfo(target).path());
        QFile::remove(target);
        // The first failure ends the copy and leaves the files copied so far. A source without
        // files has nothing to fail on and counts as success.
        if (!QFile::copy(file, target)) return false;
    }
    return true;
}

void Settle(int ms = 300) {
    // qWait runs the event loop while it waits; a plain sleep would leave the windows unpainted.
    QTest::qWait(ms);
}

int IndexOf(CQvcomposerView* view, const QString& caption) {
    for (int i = 0; i < view->GetItemCount(); ++i)
        if (view->GetCaption(i) == caption) return i;
    // An unknown caption falls back to the first entry, so the walk goes on with another category
    // instead of stopping.
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // This has to come before the first widget and before the category name is translated below,
    // so that both use the same language.
    qv::Language::install();  // QV_LANGUAGE or the locale, as the program does
    if (argc < 3) {
        std::fprintf(stderr, "usage: qvcomposer_screens CONTENT_DIR OUT_DIR\n");
        return 2;
    }
    // Both paths are made absolute, so they no longer depend on the working directory.
    const QString content = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString out = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    QDir().mkpath(out);
    // Declared before the document and the frame, the installation is destroyed after them, and
    // its files last as long as they do.
    qv::testing::TempInstallation install;
    if (!CopyTree(content, install.programDir())) {
        std::fprintf(stderr, "cannot copy %s\n", argv[1]);
        return 1;
    }
    for (const char* component : {"qvsettings", "qvnotices", "qvpromoimages", "qvinfopane",
                                  "qvpromobar", "qvlayoutaid", "qvproductpick"}) {
        const QString library =
            qv::testing::TempInstallation::built(QString::fromLatin1(component) + ".so");
        // A component that wasn't built is skipped, and the pictures are taken without it.
        if (QFile::exists(library)) install.registerComponent(library);
    }
    CAppPaths::Init(install.programDir());
    // The sample content in the language, as the program takes it at its first start.
    CContentLanguage::Apply(install.programDir(), qv::Language::current());
    // Messages answered by themselves (no printer on the screenshot machine);
    // each modal dialog of the walk is photographed first.
    auto dialogShot = [&out](QDialog& d, const QString& name) {
        // The dialog is shown with show(), not exec(), so control returns here and the picture can
        // be taken without anybody closing it.
        d.adjustSize();
        d.show();
        Settle();
        d.grab().toImage().save(out + '/' + name);
        std::printf("%s\n", qPrintable(name));
    };
    // The handler acts while this object lives, here until the end of main. The first callback
    // answers messages with their default; the second photographs a modal dialog and returns its
    // result.
    qv::ScopedMessageHandler quiet([](const qv::MessageRequest& m) { return m.defaultAnswer(); },
                                   [&](QDialog& d) {
                                       dialogShot(
                                           d, QStringLiteral("modal-%1.png").arg(d.objectName()));
                                       // Without the property toInt() gives 0, which is
                                       // QDialog::Rejected.
                                       return d.property("qvDefaultResult").toInt();
                                   });

    CComposerDocument document;
    document.OnNewDocument();
    *CAppPaths::PrinterWarningFlag() = 0;
    CMainFrame frame(document);
    frame.Create();
    frame.setGeometry(0, 0, 1024, 768);
    frame.show();
    // The first display gets more time than the 300 ms used for the later pictures.
    Settle(800);
    auto shot = [&](const char* name) {
        Settle();
        QImage picture = frame.grab().toImage();
        // Under X11 the whole screen is grabbed, which also takes in separate windows above the
        // frame; elsewhere, or without a screen, the picture of the frame alone is kept.
        if (QGuiApplication::platformName() == "xcb")
            if (QScreen* screen = frame.screen()) picture = screen->grabWindow(0).toImage();
        picture.save(out + '/' + QString::fromLatin1(name));
        std::printf("%s\n", name);
    };
    CQvcomposerView* catalogue = frame.GetCatalogueView();
    shot("step1-category.png");
    // The captions are in the current language, so the German name is translated before the
    // search.
    catalogue->SelectItem(
        IndexOf(catalogue, QCoreApplication::translate("Categories", "Einladungen")));
    frame.SendCommand(cmd::ID_WIZNEXT);
    shot("step2-template.png");
    // Indices count from 0, so this is the second template.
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

    // The dialogs of the steps, with sample values.
    {
        // Each dialog lives in its own block. It is destroyed there, before its parent frame,
        // which therefore never deletes an object on the stack.
        qv::TextProperties shown;
        shown.text = QStringLiteral("Herzlichen Glückwunsch");
        qv::CTextPropertiesDialog d(shown, &frame);
        dialogShot(d, QStringLiteral("dialog-textproperties.png"));
    }
    {
        qv::CTextEntryDialog d(
            QStringLiteral("Herzlichen Glückwunsch"), [](const QString&) {}, &frame);
        dialogShot(d, QStringLiteral("dialog-textentry.png"));
    }
    {
        qv::ImageProperties shown;
        shown.pictureWidth = 1600;
        shown.pictureHeight = 1200;
        qv::CImagePropertiesDialog d(
            shown, [] { return QString(); }, &frame);
        dialogShot(d, QStringLiteral("dialog-imageproperties.png"));
    }
    {
        qv::CChoosers choosers;
        qv::CalendarProperties shown;
        qv::CCalendarSheet d(shown, choosers, &frame);
        // The pages are counted at run time, and each gets its own file, numbered from 1.
        for (int page = 0; page < d.Pages()->count(); ++page) {
            d.Pages()->setCurrentIndex(page);
            dialogShot(d, QStringLiteral("dialog-calendar-%1.png").arg(page + 1));
        }
    }
    {
        CPageFormatDialog d(&frame);
        dialogShot(d, QStringLiteral("dialog-pageformat.png"));
    }
    {
        CResolutionDialog d(&frame);
        dialogShot(d, QStringLiteral("dialog-resolution.png"));
    }
    {
        CJpegOptionsDialog d({}, &frame);
        dialogShot(d, QStringLiteral("dialog-jpeg.png"));
    }
    {
        CJpeg2000OptionsDialog d({}, &frame);
        dialogShot(d, QStringLiteral("dialog-jpeg2000.png"));
    }
    {
        ImageInfoTexts texts;
        texts.fileName = QStringLiteral("urlaub.jpg");
        CImageInfoDialog d(texts, &frame);
        dialogShot(d, QStringLiteral("dialog-imageinfo.png"));
    }
    {
        CImageFileDialog open(CImageFileDialog::kOpen, install.programDir(), &frame);
        open.resize(900, 600);
        dialogShot(open, QStringLiteral("dialog-openimage.png"));
        // The first dialog is still open here; grab() draws only the widget it is called on, so
        // the two don't mix.
        CImageFileDialog save(CImageFileDialog::kSave, install.programDir(), &frame);
        dialogShot(save, QStringLiteral("dialog-saveimage.png"));
    }
    // Messages of the catalogue, through the message component.
    qv::ComPtr<IQVMessageBox> box;
    // Without the message component the two messages are skipped and the tool still ends normally.
    if (qv::Components::create(QString::fromLatin1(IQVMessageBox::kIndependentProgId), box) ==
            qv::S_OK &&
        box) {
        std::uint32_t answer = 0;
        box->DisplayMsgBox3(9113, &answer);
        box->DisplayMsgBox2(9139, &answer);
    }
    // With the flag cleared, the document no longer counts as changed when the frame closes.
    document.SetModifiedFlag(false);
    frame.close();
    return 0;
}
