#pragma once

#include <memory>
#include <mutex>

#include <QPointer>
#include <QWidget>

#include "interfaces/IAdvBar.h"
#include "platform/ComObject.h"
#include "platform/ComPtr.h"

class QDockWidget;
class IAdvImgHolder;

namespace qvpromobar {

class PromoBarWidget;

// The promotion bar component: keeps what the host sets before Initialize and
// hands it to the bar widget once that exists. Releasing the object removes
// the bar from its host, which stops its timers and joins its worker.
class AdvBar final : public qv::ComObject<AdvBar, IAdvBar> {
public:
    AdvBar();
    ~AdvBar() override;

    qv::HRESULT SetWindowHandle(QWidget* hWnd) override;
    qv::HRESULT Initialize() override;
    qv::HRESULT ShowInfoText(const QString& bstrInfo) override;
    qv::HRESULT EnableProgressBar(std::uint32_t bEnable) override;
    qv::HRESULT GetProgressBarHandle(QProgressBar** hWnd) override;
    qv::HRESULT StartProcess(const QString& bstrTitle) override;
    qv::HRESULT SetPos(std::uint32_t dwPos) override;
    qv::HRESULT EndProcess() override;
    qv::HRESULT SetTextColor(std::uint32_t colTxt) override;
    qv::HRESULT SetBkIndex(std::uint32_t dwIndex) override;
    qv::HRESULT GetWerbeMutexHandle(std::timed_mutex** dwMutexHandle) override;
    qv::HRESULT SetButtonStateForIndexSEVEN(std::uint32_t dwState) override;
    qv::HRESULT ShowAdvBar(std::uint32_t bShow_) override;
    qv::HRESULT SetWerbeTime(std::uint32_t dwWerbeTime_) override;

private:
    QString programDir_;
    qv::ComPtr<IAdvImgHolder> holder_;
    std::shared_ptr<std::timed_mutex> paintingLock_ = std::make_shared<std::timed_mutex>();
    QPointer<QWidget> host_;
    QPointer<PromoBarWidget> bar_;
    QPointer<QDockWidget> dock_;

    // Values set before Initialize.
    QString infoText_;
    std::uint32_t textColor_ = 0;
    std::uint32_t bkIndex_ = 0;
    std::uint32_t interval_ = 20000;
    std::uint32_t sevenStates_ = 0xF;
};

qv::HRESULT createAdvBar(const qv::Guid& iid, void** object);

}  // namespace qvpromobar
