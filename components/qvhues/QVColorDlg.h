#pragma once

#include <cstdint>

#include "interfaces/IQVColorDlg.h"
#include "platform/ComObject.h"

namespace qvhues {

// The colour-dialog component: keeps the type, the input and output colours
// and the last result between calls.
class QVColorDlg final : public qv::ComObject<QVColorDlg, IQVColorDlg> {
public:
    qv::HRESULT SetDlgType(std::uint32_t dwType) override;
    qv::HRESULT DoModal(std::int32_t* Result) override;
    qv::HRESULT put_InputColor(std::int32_t newVal) override;
    qv::HRESULT get_OutputColor(std::int32_t* pVal) override;

private:
    std::uint32_t type_ = 0;
    std::uint32_t input_ = 0;
    std::int32_t output_ = 0;
    std::int32_t result_ = 0;
};

qv::HRESULT createQVColorDlg(const qv::Guid& iid, void** object);

}  // namespace qvhues
