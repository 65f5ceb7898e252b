#include "QvcomposerApp.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include "AppPaths.h"
#include "ComposerDocument.h"
#include "ContentLanguage.h"
#include "DisplayCheck.h"
#include "ImagingLibraries.h"
#include "SplashWnd.h"
#include "WindowsLocale.h"
#include "frame/MainFrame.h"
#include "interfaces/IQVMessageBox.h"
#include "interfaces/IQVSettingsStore.h"
#include "platform/Components.h"
#include "platform/Language.h"
#include "platformui/MessageLayer.h"

namespace {

void FatalError(const char* text) {
    qv::MessageLayer::messageBox(nullptr, QString::fromLatin1(text),
                                 QString::fromLatin1(CQvcomposerApp::kFatalCaption),
                                 qv::MB_OK | qv::MB_ICONERROR);
}

// Shows a numbered message with the error icon through the message component.
void ShowErrorMessage(std::uint32_t id) {
    qv::ComPtr<IQVMessageBox> box;
    if (qv::failed(
            qv::Components::create(QString::fromLatin1(IQVMessageBox::kIndependentProgId), box))) {
        // Without the message component the reason must still reach the user.
        qv::MessageLayer::messageBox(
            nullptr,
            QStringLiteral("qvalbums.exe : message %1 cannot be shown: the message component "
                           "qvnotices is not installed.")
                .arg(id),
            QString::fromLatin1(CQvcomposerApp::kFatalCaption), qv::MB_OK | qv::MB_ICONERROR);
        return;
    }
    std::uint32_t answer = 0;
    box->DisplayMsgBox3(id, &answer);
}

}  // namespace

CQvcomposerApp::CQvcomposerApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("qvcomposer"));
    setOrganizationName(QString::fromLatin1(kCompanyKey));
}

CQvcomposerApp::~CQvcomposerApp() {
    removeEventFilter(this);
    delete CSplashWnd::Current();
    m_pMainFrame.reset();
    m_pDocument.reset();
}

CQvcomposerApp* CQvcomposerApp::Instance() {
    return dynamic_cast<CQvcomposerApp*>(QCoreApplication::instance());
}

bool CQvcomposerApp::InitInstance() {
    // 1-2: the splash first, while the rest starts up. Key and mouse presses
    // pass the splash's filter from now on.
    installEventFilter(this);
    qv::Language::install();
    CSplashWnd::EnableSplashScreen(true);
    CSplashWnd::ShowSplashScreen(nullptr);

    // 3-4: language and program directory, and the values built from it.
    if (!ReadConfiguration()) {
        ReleaseComponents();
        return false;
    }
    CAppPaths::Init(m_strProgramDir);
    // The sample content in the interface's language, chosen at the first start.
    QString contentError;
    if (!CContentLanguage::Apply(m_strProgramDir, qv::Language::current(), &contentError))
        qWarning("qvcomposer: the sample content stays German: %s", qPrintable(contentError));

    // 5-6: a display the program can be used on.
    if (!CheckDisplay()) return false;

    // 7: the imaging layer.
    CImagingLibraries::Load();

    // 8: the per-user key with the recent files.
    {
        QSettings settings(QString::fromLatin1(kCompanyKey), QString::fromLatin1(kProductKey));
        m_recentFiles.Load(settings);
        m_bRecentFilesLoaded = true;
    }

    // 9-11: document, main frame and catalogue view. The command line plays
    // no part: the program always starts with a new design.
    if (!ProcessShellCommand()) return false;

    // 12: maximised. Without a window manager nothing maximises a window, so
    // its normal size already covers the screen's work area.
    CMainFrame* frame = m_pMainFrame.get();
    if (QScreen* screen = frame->screen()) frame->setGeometry(screen->availableGeometry());
    frame->showMaximized();
    frame->update();
    // The splash stays in front of the frame that was shown after it.
    if (CSplashWnd* splash = CSplashWnd::Current()) splash->raise();

    // A template from the command line opens in the page view; one that cannot
    // be read is reported and the wizard stays in step 1. Once the event loop
    // runs, so that the message has the shown frame as its owner.
    if (!m_strStartupTemplate.isEmpty())
        QTimer::singleShot(0, frame,
                           [frame, path = m_strStartupTemplate] { frame->OpenTemplate(path); });

    bool ok = false;
    const int exitAfterMs = qEnvironmentVariableIntValue("QV_EXIT_AFTER_MS", &ok);
    if (ok && exitAfterMs >= 0) QTimer::singleShot(exitAfterMs, frame, &QWidget::close);
    return true;
}

bool CQvcomposerApp::ReadConfiguration() {
    qv::ComPtr<qv::IUnknown> unknown;
    if (qv::failed(qv::Components::createInstance(
            QString::fromLatin1(qv::kQVSettingsStoreVersionIndependentProgId), qv::IUnknown::kIid,
            unknown.put())) ||
        !unknown) {
        FatalError(kErrCreateInstance);
        return false;
    }
    qv::ComPtr<qv::IQVSettingsStore> store;
    if (qv::failed(unknown.query(store)) || !store) {
        FatalError(kErrQueryInterface);
        return false;
    }

    std::int32_t languageId = 0;
    store->get_LanguageID(&languageId);
    // The store's language formats only where the interface shows its own texts.
    if (const auto locale = CWindowsLocale::FromLcid(languageId);
        locale && qv::Language::current().isEmpty())
        QLocale::setDefault(*locale);

    QString programDir;
    store->GetProgramDir(&programDir);
    if (programDir.isEmpty()) {
        FatalError(kErrProgramDir);
        return false;
    }
    m_strProgramDir = programDir;
    return true;
}

bool CQvcomposerApp::CheckDisplay() {
    const std::uint32_t message = CDisplayCheck::MessageFor(QGuiApplication::primaryScreen());
    if (message == 0) return true;
    ShowErrorMessage(message);
    return false;
}

bool CQvcomposerApp::ProcessShellCommand() {
    m_pDocument = std::make_unique<CComposerDocument>();
    if (!m_pDocument->OnNewDocument()) return false;
    m_pMainFrame = std::make_unique<CMainFrame>(*m_pDocument);
    CSplashWnd::SetMainWindow(m_pMainFrame.get());
    return m_pMainFrame->Create();
}

int CQvcomposerApp::ExitInstance(int frameworkResult) {
    CSplashWnd::HideSplashScreen();
    if (m_bRecentFilesLoaded) {
        QSettings settings(QString::fromLatin1(kCompanyKey), QString::fromLatin1(kProductKey));
        m_recentFiles.Save(settings);
    }
    m_pMainFrame.reset();
    m_pDocument.reset();
    ReleaseComponents();
    CImagingLibraries::Unload();
    return frameworkResult;
}

void CQvcomposerApp::ReleaseComponents() {
    qv::Components::freeUnusedLibraries();
}

int CQvcomposerApp::Run() {
    if (!InitInstance()) return kStartupFailed;
    const int result = exec();
    return ExitInstance(result);
}

bool CQvcomposerApp::eventFilter(QObject* watched, QEvent* event) {
    if (CSplashWnd::PreTranslateAppMessage(event)) return true;
    return QApplication::eventFilter(watched, event);
}
