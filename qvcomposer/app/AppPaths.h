#pragma once

#include <QString>

// The folders and files that the whole program derives once from the program
// directory at start-up (CQvcomposerApp::InitInstance), and the two values of
// the run that several windows share: the last picture folder and the pending
// printer warning. Paths use "/"; folders that callers extend with a file name
// end with "/", the others do not.
//
// Everything runs on the one user-interface thread; the values are set before
// the first window other than the splash exists.
class CAppPaths {
public:
    // Sets every value from the program directory (without trailing "/"),
    // empties the last picture folder and arms the printer warning.
    static void Init(const QString& programDir);
    static bool IsInitialised();

    // g_csProgramDir: the program directory as the configuration store gave it.
    static const QString& ProgramDir();
    // dir + "/qvdata/drvth/": preview pictures of the design templates.
    static const QString& TemplateThumbDir();
    // dir + "/qvdata/drv/": the design templates.
    static const QString& TemplateDir();
    // dir + "/qvdata/drv/userdrv": designs the user saved.
    static const QString& UserTemplateDir();
    // dir + "/qvdata/drv/labels": label-sheet templates.
    static const QString& LabelTemplateDir();
    // dir + "/qvcomposer.cfg": the category list of the catalogue.
    static const QString& CategoryFile();
    // dir + "/temp/_tmp.jpg": the picture handed to the e-mail program.
    static const QString& TempPictureFile();

    // The folder the open-picture dialog last used; empty at start.
    static const QString& LastPictureDir();
    static void SetLastPictureDir(const QString& dir);

    // 1 while the "no printer" message may still be shown in this run; the
    // document clears it after showing the message once.
    static int* PrinterWarningFlag();
};
