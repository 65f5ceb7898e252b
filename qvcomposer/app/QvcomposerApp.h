#pragma once

#include <cstdint>
#include <memory>

#include <QApplication>
#include <QString>

#include "RecentFileList.h"

class CComposerDocument;
class CMainFrame;

// The application object of qvcomposer: the start-up checks and set-up in
// InitInstance, the input filter of the splash window while the program runs,
// and the clean-up in ExitInstance.
//
// main() hands Qt only the program's name, so that nothing on the command
// line (not even a Qt option) changes what the program does, except the
// template named there (CCommandLine), which opens in step 3 once the main
// window is up.
//
// For tests only: when the environment variable QV_EXIT_AFTER_MS holds a
// number, the main window closes itself that many milliseconds after it was
// shown, so that a test can watch a whole run end by itself through the
// normal exit path. Nothing else reads it.
class CQvcomposerApp final : public QApplication {
public:
    static constexpr const char* kFatalCaption = "fatal error";
    static constexpr const char* kErrCreateInstance = "qvalbums.exe : CreateInstance failed";
    static constexpr const char* kErrQueryInterface = "qvalbums.exe : QueryInterface failed";
    static constexpr const char* kErrProgramDir = "qvalbums.exe : g_csProgramDir invalid.";
    // The per-user key of the framework: QSettings(kCompanyKey, kProductKey).
    static constexpr const char* kCompanyKey = "tirvan_ag";
    static constexpr const char* kProductKey = "lumetrion";
    static constexpr int kMaxRecentFiles = 4;
    // Status of a run that ended in start-up.
    static constexpr int kStartupFailed = 1;

    CQvcomposerApp(int& argc, char** argv);
    ~CQvcomposerApp() override;

    // The start-up sequence; false ends the program before the main window is shown.
    bool InitInstance();
    // Clean-up after the last window closed; returns the exit status.
    int ExitInstance(int frameworkResult);
    // InitInstance, the event loop, ExitInstance: the process's exit status.
    int Run();

    static CQvcomposerApp* Instance();

    // The template named on the command line (absolute path), opened after
    // start-up; empty for none.
    void SetStartupTemplate(const QString& path) { m_strStartupTemplate = path; }
    QString GetStartupTemplate() const { return m_strStartupTemplate; }

    CMainFrame* GetMainFrame() const { return m_pMainFrame.get(); }
    CComposerDocument* GetDocument() const { return m_pDocument.get(); }
    CRecentFileList& GetRecentFileList() { return m_recentFiles; }

    // A copy of the program directory (CAppPaths::ProgramDir()).
    QString m_strProgramDir;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The configuration store: language and program directory. False after a
    // fatal message.
    bool ReadConfiguration();
    // Colour depth and screen size; false after the message that says why.
    bool CheckDisplay();
    // The document, the main frame and its catalogue view.
    bool ProcessShellCommand();
    void ReleaseComponents();

    std::unique_ptr<CComposerDocument> m_pDocument;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    CRecentFileList m_recentFiles{kMaxRecentFiles};
    bool m_bRecentFilesLoaded = false;
    QString m_strStartupTemplate;
};
