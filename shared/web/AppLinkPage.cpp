#include "AppLinkPage.h"

#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlSchemeHandler>

#include "web/WebSetup.h"

namespace qv::web {

namespace {

// Chromium sends navigations to a scheme it knows nothing of to the desktop;
// with a handler it asks the page first. Requests that get through anyway are refused.
class RefuseHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* job) override {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
    }
};

}  // namespace

AppLinkPage::AppLinkPage(QObject* parent) : QWebEnginePage(parent) {
    setUp();
}

AppLinkPage::AppLinkPage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent) {
    setUp();
}

void AppLinkPage::setUp() {
    QWebEngineProfile* p = profile();
    if (!p->urlSchemeHandler("app")) p->installUrlSchemeHandler("app", new RefuseHandler(p));
    WebSetup::applySafeSettings(settings());
}

QString AppLinkPage::appCommand(const QUrl& url) {
    const QString text = url.toString();
    if (!text.startsWith(QLatin1String("app:"), Qt::CaseInsensitive)) return {};
    return text.mid(4);
}

bool AppLinkPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    const QString command = appCommand(url);
    if (!command.isNull()) {
        emit appCommandRequested(command);
        return false;
    }
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

}  // namespace qv::web
