/*
 * Turns one run of the external product selection into a Result and a template name. The component
 * is created afresh for each Pick and released when it returns.
 */
#include "frame/ProductPicker.h"

#include "interfaces/IWXB.h"
#include "platform/ComPtr.h"
#include "platform/Components.h"

namespace {

// The product-selection component, created for each selection.
class CComponentProductPicker final : public CProductPicker {
public:
    Result Pick(QWidget*, const QString& group, QString* labelTemplate) override {
        qv::ComPtr<IWXB> picker;
        if (qv::failed(
                qv::Components::create(QString::fromLatin1(IWXB::kIndependentProgId), picker)) ||
            !picker)
            return Result::NotInstalled;
        if (!group.isEmpty()) picker->PreSelectProductGroup(group);
        // Starts out as failed, so a dialog call that never writes it is treated as Cancelled.
        std::uint32_t result = IWXB::kDialogFailed;
        QString name;
        picker->ShowWXBDialog(&result, &name);
        if (result != IWXB::kSelected || name.isEmpty()) return Result::Cancelled;
        *labelTemplate = name;
        return Result::Chosen;
    }
};

}  // namespace

std::unique_ptr<CProductPicker> CProductPicker::CreateInstalled() {
    return std::make_unique<CComponentProductPicker>();
}
