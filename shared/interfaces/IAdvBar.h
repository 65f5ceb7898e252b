#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>

#include <QString>

#include "platform/Unknown.h"

class QProgressBar;
class QWidget;

// The promotion bar (component qvpromobar, class AdvBar): a side bar at the
// right of a host window with a picture, a column of buttons, the information
// text of the current step, a progress bar and an area in which sponsor
// pictures change; a click on a sponsor picture opens the sponsor's page,
// video or sound.
//
// Host contract:
// - SetWindowHandle names the host window. Initialize puts the bar into it: a
//   QMainWindow gets the bar as a fixed dock at its right edge (object name
//   "qvpromobar-dock"); any other widget is the place reserved for the bar,
//   which fills it (the bar is added to the widget's layout, one is made when
//   it has none). The bar widget's object name is "qvpromobar".
// - A press on one of the bar's buttons (2125 ... 2134, 500 ... 508) is handed
//   to the host's command routing: the bar calls the Q_INVOKABLE (or slot)
//   `SendCommand(int id)` of the host window's top-level window, synchronously
//   on the interface thread; a host without one gets the action named
//   "command<id>" triggered, if it has one. The bar never acts on its own buttons.
// - With colour index 8, a sponsor page is not shown in the information pane:
//   the bar calls the host's Q_INVOKABLE (or slot) `OpenAddress(QString)` with
//   a "qrc:" address of the page, for the host's own web view.
// - Before the host closes, it waits for the painting lock with a time-out
//   (WaitForAdvBarPaintingLock below) and then releases the bar. Releasing the
//   bar stops its timers and joins its worker threads.
//
// Every member returns S_OK (E_POINTER for a missing out-parameter); they must
// be called on the host's interface thread.
class IAdvBar : public qv::IUnknown {
public:
    static constexpr qv::Guid kIid{"{66CFD652-16E5-4351-AC58-171C70F79C20}"};
    // The class AdvBar that implements this interface.
    static constexpr qv::Guid kClsid{"{AAC1AD3C-CCE5-4DA8-B399-9709F4ACAB6E}"};
    static constexpr const char* kProgId = "Qvpromobar.AdvBar.1";
    static constexpr const char* kIndependentProgId = "Qvpromobar.AdvBar";
    // Type library QVPROMOBARLib.
    static constexpr qv::Guid kLibId{"{EBDABBE8-EB31-4601-8AD0-B568B1D448BD}"};

    // Colour and layout indices of SetBkIndex that the suite's programs use.
    static constexpr std::uint32_t kIndexButtonsSeven = 7;  // four stacked buttons
    static constexpr std::uint32_t kIndexBrowser = 8;       // the browser's tip buttons

    // Members in dispatch-id order (1 to 14).

    // 1: stores the host window that receives the bar (not owned).
    virtual qv::HRESULT SetWindowHandle(QWidget* hWnd) = 0;
    // 2: creates the bar in the host window, at its right edge, and shows it.
    virtual qv::HRESULT Initialize() = 0;
    // 3: shows the text in the information field (a scroll bar only when needed).
    virtual qv::HRESULT ShowInfoText(const QString& bstrInfo) = 0;
    // 4: shows (non-zero) or hides (0) the progress bar.
    virtual qv::HRESULT EnableProgressBar(std::uint32_t bEnable) = 0;
    // 5: the progress bar widget (owned by the bar; null before Initialize).
    virtual qv::HRESULT GetProgressBarHandle(QProgressBar** hWnd) = 0;
    // 6: starts a progress display at 0 (the title is not shown).
    virtual qv::HRESULT StartProcess(const QString& bstrTitle) = 0;
    // 7: progress position 0 ... 100 (larger values show 100).
    virtual qv::HRESULT SetPos(std::uint32_t dwPos) = 0;
    // 8: ends the progress display.
    virtual qv::HRESULT EndProcess() = 0;
    // 9: text colour (0x00BBGGRR) used by colour indices 1, 5, 8 and 9.
    virtual qv::HRESULT SetTextColor(std::uint32_t colTxt) = 0;
    // 10: colour and layout index 0 ... 9 (6 and 7 keep the previous colours).
    virtual qv::HRESULT SetBkIndex(std::uint32_t dwIndex) = 0;
    // 11: the painting lock, valid while the bar lives. Wait on it with a
    // time-out and unlock it at once; never hold it while releasing the bar.
    virtual qv::HRESULT GetWerbeMutexHandle(std::timed_mutex** dwMutexHandle) = 0;
    // 12: states of the four buttons of layout 7 (bit n set: button n enabled).
    virtual qv::HRESULT SetButtonStateForIndexSEVEN(std::uint32_t dwState) = 0;
    // 13: shows (non-zero) or hides (0) the bar.
    virtual qv::HRESULT ShowAdvBar(std::uint32_t bShow_) = 0;
    // 14: interval between two sponsor pictures in milliseconds; redraws the bar.
    virtual qv::HRESULT SetWerbeTime(std::uint32_t dwWerbeTime_) = 0;

protected:
    ~IAdvBar() = default;
};

// Waits up to `timeout` for the bar's painting lock and lets it go at once, so
// that a running picture change finishes before the host closes or hides the
// bar. True when the lock was free in time (also for a null bar).
inline bool WaitForAdvBarPaintingLock(IAdvBar* bar,
                                      std::chrono::milliseconds timeout = std::chrono::seconds(2)) {
    std::timed_mutex* lock = nullptr;
    if (!bar || bar->GetWerbeMutexHandle(&lock) != qv::S_OK || !lock) return true;
    if (!lock->try_lock_for(timeout)) return false;
    lock->unlock();
    return true;
}
