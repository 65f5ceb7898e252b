/*
 * Prepares Qt WebEngine for the whole process and restricts the settings of single views.
 * prepareApplication() sets the attribute, registers the scheme and ends with
 * prepareChromiumFlags(), which also works alone. The switches travel in an environment variable
 * that is read when the engine starts, so they must be set before that.
 */
#include "WebSetup.h"

#include <QCoreApplication>
#include <QWebEngineSettings>
#include <QWebEngineUrlScheme>

namespace qv::web {

void WebSetup::prepareChromiumFlags() {
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    for (const char* flag : {"--disable-gpu", "--disable-background-networking",
                             "--disable-component-update", "--disable-sync", "--no-first-run"}) {
        // Keeps what is already there: after one call all five are present, and a second changes
        // nothing.
        if (!flags.contains(flag)) {
            if (!flags.isEmpty()) flags.append(' ');
            flags.append(flag);
        }
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

void WebSetup::prepareApplication() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Links to "app:" addresses are commands of the pages (see AppLinkPage).
    if (QWebEngineUrlScheme::schemeByName("app").name().isEmpty()) {
        QWebEngineUrlScheme app("app");
        // Path syntax has no host part, so all that follows "app:" stays together as the command.
        app.setSyntax(QWebEngineUrlScheme::Syntax::Path);
        QWebEngineUrlScheme::registerScheme(app);
    }
    prepareChromiumFlags();
}

void WebSetup::applySafeSettings(QWebEngineSettings* settings) {
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
}

}  // namespace qv::web
