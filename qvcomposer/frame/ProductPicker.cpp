#include "frame/ProductPicker.h"

#include "platform/ComPtr.h"
#include "platform/Components.h"

namespace {

// The product-selection component. Until its interface is part of this
// program, an installed component is reported like a missing one.
class CComponentProductPicker final : public CProductPicker {
public:
    Result Pick(QWidget*, const QString&, QString*) override {
        qv::ComPtr<qv::IUnknown> unknown;
        if (qv::failed(qv::Components::createInstance(QStringLiteral("qvproductpick.WXB"),
                                                      qv::IUnknown::kIid, unknown.put())) ||
            !unknown)
            return Result::NotInstalled;
        return Result::NotInstalled;
    }
};

}  // namespace

std::unique_ptr<CProductPicker> CProductPicker::CreateInstalled() {
    return std::make_unique<CComponentProductPicker>();
}
