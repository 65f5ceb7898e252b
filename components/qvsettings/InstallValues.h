#pragma once

#include <QString>

namespace qvsettings {

// The installation's values "ProgramDir" and "CfgFileName" under
// "Software\tirvan_ag\lumetrion" in the machine registry, read afresh at each call.
class InstallValues {
public:
    enum class Status {
        Ok,
        NoKey,    // the key does not exist
        NoValue,  // the value does not exist or is longer than 260 bytes
    };
    struct Value {
        Status status = Status::NoKey;
        QString text;
    };

    static Value programDir();
    static Value cfgFileName();
    static Value read(const char* name);
};

}  // namespace qvsettings
