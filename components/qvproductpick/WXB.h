#pragma once

#include <cstdint>

#include <QString>

#include "interfaces/IWXB.h"
#include "platform/ComObject.h"

namespace qvproductpick {

// The product-selection component: holds the preselected product group, which
// holds for every dialog this object shows.
class WXB final : public qv::ComObject<WXB, IWXB> {
public:
    qv::HRESULT ShowWXBDialog(std::uint32_t* dwResult, QString* pbstrLayoutFileName) override;
    qv::HRESULT PreSelectProductGroup(const QString& bstrProductGroup) override;

private:
    QString preselectedGroup_;
};

qv::HRESULT createWXB(const qv::Guid& iid, void** object);
// The program folder the library started with.
QString programDir();

}  // namespace qvproductpick
