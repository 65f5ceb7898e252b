#pragma once

class QWebEngineSettings;

namespace qv::web {

// What every host of a web view of the suite sets up.
class WebSetup {
public:
    // Before the application object exists: shared OpenGL contexts (Qt
    // WebEngine asks for them) and the Chromium switches the suite runs with
    // (software drawing; no background networking, component updates, sync or
    // first-run work: the views show our own pages), and the "app:" scheme of
    // the pages' commands. Switches already in
    // QTWEBENGINE_CHROMIUM_FLAGS are kept.
    static void prepareApplication();
    // The same switches, for a component loaded into a running program before
    // its first web view exists (the attribute cannot be set any more then).
    static void prepareChromiumFlags();
    // Local pages may not read other local files or reach the network.
    static void applySafeSettings(QWebEngineSettings* settings);
};

}  // namespace qv::web
