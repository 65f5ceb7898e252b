/*
 * Puts the promotion bar into a host window and passes the host's calls on to it. SetWindowHandle
 * has to come before Initialize, which creates the widget. Text, colour, background index,
 * interval and button states are stored as well as forwarded, so they may be set at either time;
 * progress and visibility calls are not stored and have no effect without a bar. Host, bar and
 * dock are held in QPointers, which become null if Qt destroys the widgets first.
 */
#include "AdvBar.h"

#include <QBoxLayout>
#include <QDockWidget>
#include <QMainWindow>
#include <QProgressBar>

#include "PromoBarWidget.h"
#include "interfaces/IAdvImgHolder.h"
#include "interfaces/IQVSettingsStore.h"
#include "platform/Components.h"
#include "platformui/MessageLayer.h"

namespace qvpromobar {

AdvBar::AdvBar() {
    // The program folder, for the sponsor settings, pictures, videos and sounds.
    qv::ComPtr<qv::IQVSettingsStore> store;
    // Neither creation is required to succeed: without the settings store `programDir_` stays
    // empty, and the constructor completes either way.
    if (qv::Components::create(QString::fromLatin1(qv::kQVSettingsStoreProgId), store) == qv::S_OK)
        store->GetProgramDir(&programDir_);
    qv::Components::create(QString::fromLatin1(IAdvImgHolder::kProgId), holder_);
}

// The dock owns the bar once setWidget has run, so deleting the dock deletes both. This happens
// before the members are released, so the bar is gone while `holder_`, which it received as a
// plain pointer, is still held.
AdvBar::~AdvBar() {
    // Deleting the bar stops its timers and joins its worker thread.
    if (dock_)
        delete dock_.data();
    else if (bar_)
        delete bar_.data();
}

qv::HRESULT AdvBar::SetWindowHandle(QWidget* hWnd) {
    host_ = hWnd;
    return qv::S_OK;
}

qv::HRESULT AdvBar::Initialize() {
    // A missing host and a repeated call both return S_OK, so the result does not tell the caller
    // whether a bar was created.
    if (!host_ || bar_) return qv::S_OK;
    auto* bar = new PromoBarWidget(programDir_, holder_.get(), paintingLock_);
    bar_ = bar;
    if (auto* frame = qobject_cast<QMainWindow*>(host_.data())) {
        auto* dock = new QDockWidget(frame);
        dock->setObjectName(QStringLiteral("qvpromobar-dock"));
        dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
        // An empty widget as title bar replaces the standard one, leaving no caption above the
        // bar.
        dock->setTitleBarWidget(new QWidget(dock));
        dock->setAllowedAreas(Qt::RightDockWidgetArea);
        dock->setWidget(bar);
        frame->addDockWidget(Qt::RightDockWidgetArea, dock);
        dock_ = dock;
    } else {
        // A host's existing layout is used as it is; only a newly made one gets zero margins.
        QLayout* layout = host_->layout();
        if (!layout) {
            layout = new QVBoxLayout(host_);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        bar->setParent(host_);
        layout->addWidget(bar);
    }
    // Replays the stored values; those never set go in with their defaults, such as 20000 for the
    // interval.
    bar->setTextColor(textColor_);
    bar->setBkIndex(bkIndex_);
    bar->setChangeInterval(interval_);
    bar->setButtonStatesSeven(sevenStates_);
    bar->showInfoText(infoText_);
    bar->show();
    if (dock_) dock_->show();
    return qv::S_OK;
}

qv::HRESULT AdvBar::ShowInfoText(const QString& bstrInfo) {
    infoText_ = bstrInfo;
    if (bar_) bar_->showInfoText(bstrInfo);
    return qv::S_OK;
}

qv::HRESULT AdvBar::EnableProgressBar(std::uint32_t bEnable) {
    if (bar_) bar_->enableProgressBar(bEnable != 0);
    return qv::S_OK;
}

// Before Initialize this succeeds and hands out null, so callers must check the pointer as well as
// the result.
qv::HRESULT AdvBar::GetProgressBarHandle(QProgressBar** hWnd) {
    if (!hWnd) return qv::E_POINTER;
    *hWnd = bar_ ? bar_->progressBar() : nullptr;
    return qv::S_OK;
}

qv::HRESULT AdvBar::StartProcess(const QString&) {
    if (bar_) bar_->setProgress(0);
    return qv::S_OK;
}

qv::HRESULT AdvBar::SetPos(std::uint32_t dwPos) {
    if (bar_) bar_->setProgress(dwPos);
    return qv::S_OK;
}

qv::HRESULT AdvBar::EndProcess() {
    if (bar_) bar_->setProgress(0);
    return qv::S_OK;
}

qv::HRESULT AdvBar::SetTextColor(std::uint32_t colTxt) {
    textColor_ = colTxt;
    if (bar_) bar_->setTextColor(colTxt);
    return qv::S_OK;
}

qv::HRESULT AdvBar::SetBkIndex(std::uint32_t dwIndex) {
    bkIndex_ = dwIndex;
    if (bar_) bar_->setBkIndex(dwIndex);
    return qv::S_OK;
}

// The caller gets a plain pointer without a share in ownership, so it must not outlive this object
// and the bar.
qv::HRESULT AdvBar::GetWerbeMutexHandle(std::timed_mutex** dwMutexHandle) {
    if (!dwMutexHandle) return qv::E_POINTER;
    *dwMutexHandle = paintingLock_.get();
    return qv::S_OK;
}

qv::HRESULT AdvBar::SetButtonStateForIndexSEVEN(std::uint32_t dwState) {
    sevenStates_ = dwState;
    if (bar_) bar_->setButtonStatesSeven(dwState);
    return qv::S_OK;
}

// With a dock, the dock itself is switched, since hiding only the bar would leave its empty area
// in the window.
qv::HRESULT AdvBar::ShowAdvBar(std::uint32_t bShow_) {
    QWidget* shown = dock_ ? static_cast<QWidget*>(dock_.data()) : bar_.data();
    if (shown) shown->setVisible(bShow_ != 0);
    return qv::S_OK;
}

qv::HRESULT AdvBar::SetWerbeTime(std::uint32_t dwWerbeTime_) {
    interval_ = dwWerbeTime_;
    if (bar_) bar_->setChangeInterval(dwWerbeTime_);
    return qv::S_OK;
}

qv::HRESULT createAdvBar(const qv::Guid& iid, void** object) {
    return AdvBar::createInstance(iid, object);
}

}  // namespace qvpromobar
