#pragma once

#include <QWebEnginePage>

namespace qv::web {

// A web page that does not follow links to "app:" addresses (any case): the
// rest of the address is a command for the host, handed out by appCommand.
class AppLinkPage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit AppLinkPage(QObject* parent = nullptr);
    AppLinkPage(QWebEngineProfile* profile, QObject* parent);

    // The command of an "app:" address, or a null text for any other address.
    static QString appCommand(const QUrl& url);

signals:
    void appCommandRequested(const QString& command);

protected:
    void setUp();
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};

}  // namespace qv::web
