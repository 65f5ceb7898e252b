/*
 * Looks up installation values in the machine registry and reports by status whether the key and
 * the value were found.
 */
#include "InstallValues.h"

#include "platform/Registry.h"

namespace qvsettings {
namespace {

constexpr const char* kInstallKey = "Software\\tirvan_ag\\lumetrion";
// Both values are read into 260-byte buffers, terminator included.
constexpr qsizetype kMaxValueBytes = 259;

}  // namespace

InstallValues::Value InstallValues::read(const char* name) {
    Value result;
    qv::Registry& registry = qv::Registry::machine();
    const QString key = QString::fromLatin1(kInstallKey);
    if (!registry.keyExists(key)) return result;
    const std::optional<QString> value = registry.value(key, QString::fromLatin1(name));
    // The limit counts UTF-8 bytes, not characters: 259 bytes still pass, 260 give NoValue. An
    // empty value passes too and comes back as Ok with an empty text.
    if (!value || value->toUtf8().size() > kMaxValueBytes) {
        result.status = Status::NoValue;
        return result;
    }
    result.status = Status::Ok;
    result.text = *value;
    return result;
}

InstallValues::Value InstallValues::programDir() {
    return read("ProgramDir");
}
InstallValues::Value InstallValues::cfgFileName() {
    return read("CfgFileName");
}

}  // namespace qvsettings
