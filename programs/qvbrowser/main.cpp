// qvbrowser: the suite's small web browser with the promotion bar.
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>

#include "AddressList.h"
#include "BrowserWindow.h"
#include "interfaces/IQVSettingsStore.h"
#include "platform/ComPtr.h"
#include "platform/Components.h"
#include "platform/Language.h"
#include "platformui/MessageLayer.h"
#include "web/WebSetup.h"

namespace {

// Shows the text in a box without a parent, since no window exists yet, and returns 1 so that main
// can leave with "return fatal(...)". The text is decoded as Latin-1.
int fatal(const char* text) {
    qv::MessageLayer::messageBox(nullptr, QString::fromLatin1(text), QStringLiteral("fatal error"),
                                 qv::MB_OK | qv::MB_ICONERROR);
    return 1;
}

// The language of a Windows locale identifier, German for any we do not know.
QLocale localeOf(std::int32_t lcid) {
    switch (lcid) {
        case 1033:
            return QLocale(QLocale::English, QLocale::UnitedStates);
        case 2057:
            return QLocale(QLocale::English, QLocale::UnitedKingdom);
        case 1036:
            return QLocale(QLocale::French, QLocale::France);
        case 1040:
            return QLocale(QLocale::Italian, QLocale::Italy);
        case 1034:
            return QLocale(QLocale::Spanish, QLocale::Spain);
        case 2055:
            return QLocale(QLocale::German, QLocale::Switzerland);
        case 3079:
            return QLocale(QLocale::German, QLocale::Austria);
        default:
            return QLocale(QLocale::German, QLocale::Germany);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come before QApplication: Qt WebEngine accepts custom URL schemes and shared OpenGL
    // contexts only when they are set up before the application object exists.
    qv::web::WebSetup::prepareApplication();
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("tirvan_AG"));
    QCoreApplication::setApplicationName(QStringLiteral("qvbrowser"));
    qv::Language::install();

    // Two steps: the class is created through IUnknown, then asked for the settings interface, so
    // a missing component and a wrong one give different messages.
    qv::Guid clsid;
    qv::ComPtr<qv::IUnknown> unknown;
    if (qv::Components::clsidFromProgId(QString::fromLatin1(qv::kQVSettingsStoreProgId), &clsid) !=
            qv::S_OK ||
        qv::Components::createInstance(clsid, qv::IUnknown::kIid,
                                       reinterpret_cast<void**>(unknown.put())) != qv::S_OK)
        return fatal("qvalbums.exe : CreateInstance failed");
    qv::ComPtr<qv::IQVSettingsStore> store;
    if (unknown->QueryInterface(qv::IQVSettingsStore::kIid,
                                reinterpret_cast<void**>(store.put())) != qv::S_OK)
        return fatal("qvalbums.exe : QueryInterface failed");
    // 1031 is kept if the call below leaves the variable alone, as its result is not checked.
    // localeOf has no case for 1031, so it falls to the default, German (Germany).
    std::int32_t language = 1031;
    store->get_LanguageID(&language);
    // The stored language counts only while Language::current() is empty; otherwise the default
    // locale stays as it is.
    if (qv::Language::current().isEmpty()) QLocale::setDefault(localeOf(language));
    QString programDir;
    store->GetProgramDir(&programDir);
    // The result of GetProgramDir is not looked at; an empty folder stands for every failure.
    if (programDir.isEmpty()) return fatal("qvalbums.exe : csProgramDir invalid.");
    // Emptied here because, as locals of main, both would otherwise hold the component until the
    // event loop has ended.
    store = {};
    unknown = {};

    qvbrowser::BrowserWindow::Options options;
    options.programDir = programDir;
    options.favoritesDir =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
            .filePath(QStringLiteral("lumetrion/Favoriten"));
    qvbrowser::BrowserWindow window(options);
    window.showMaximized();
    const QStringList args = app.arguments().mid(1);
    // Only the first argument is used. A relative file name is resolved against the current
    // directory.
    window.navigate(args.isEmpty()
                        ? window.startPage()
                        : qvbrowser::AddressList::toUrl(args.first(), QDir::currentPath()));
    return app.exec();
}
