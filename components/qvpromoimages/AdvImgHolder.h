#pragma once

#include <mutex>
#include <vector>

#include "PromoContainer.h"
#include "interfaces/IAdvImgHolder.h"
#include "platform/ComObject.h"

namespace qvpromoimages {

// The sponsor-picture holder: an in-memory list of up to 100 pictures that is
// read from and written to a container, and single pictures read straight from
// the container named by SetAdvFileName (the promotion bar's workers call
// GetImage, so the name is guarded).
class AdvImgHolder final : public qv::ComObject<AdvImgHolder, IAdvImgHolder> {
public:
    qv::HRESULT LoadImgFile(const QString& bstrFileName) override;
    qv::HRESULT SaveImgFile(const QString& bstrFileName) override;
    qv::HRESULT GetImage(std::uint32_t dwIndex, qv::Bitmap* pdwBMP) override;
    qv::HRESULT AddToEnd(const QString& bstrFileName) override;
    qv::HRESULT AddHead(const QString& bstrFileName) override;
    qv::HRESULT ResetContent() override;
    qv::HRESULT SetAdvFileName(const QString& bstrFileName) override;
    qv::HRESULT GetImgCount(std::uint32_t* pdwCount) override;
    qv::HRESULT GetLastErrorText(QString* pbstrText) override;

private:
    qv::HRESULT add(const QString& fileName, bool atHead);
    qv::HRESULT fail(const QString& reason);
    qv::HRESULT succeed();

    std::mutex mutex_;  // guards every member below
    std::vector<StoredPicture> pictures_;
    QString advFileName_;
    QString lastError_;
};

qv::HRESULT createAdvImgHolder(const qv::Guid& iid, void** object);

}  // namespace qvpromoimages
