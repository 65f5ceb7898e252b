// A component for the start-up tests only: it registers under the
// configuration store's ProgIDs but its objects do not offer the store's
// interface, as an installation with a wrong or outdated library would.
#include "platform/ComObject.h"
#include "platform/ComponentModule.h"

namespace {

class IQVUnrelated : public qv::IUnknown {
public:
    static constexpr qv::Guid kIid{"{5D0E8C41-7B2A-4C55-9E0B-3F1A2C6D7E80}"};
    virtual qv::HRESULT Nothing() = 0;

protected:
    ~IQVUnrelated() = default;
};

class NoStore final : public qv::ComObject<NoStore, IQVUnrelated> {
public:
    qv::HRESULT Nothing() override { return qv::S_OK; }
    static qv::HRESULT create(const qv::Guid& iid, void** object) {
        return createInstance(iid, object);
    }
};

const qv::ComponentClass kClasses[] = {
    {qv::Guid{"{9B3C7E12-4F6A-4D8B-A1C2-6E5F4D3C2B1A}"}, "qvsettings.QVSettingsStore.1",
     "qvsettings.QVSettingsStore", "Start-up test: not a configuration store", "Apartment",
     &NoStore::create},
};

}  // namespace

QV_COMPONENT_EXPORTS(kClasses)
