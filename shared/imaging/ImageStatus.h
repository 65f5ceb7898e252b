#pragma once

#include <QString>

namespace qv {

// Result of an imaging operation: code 1 is success, every code below 1 is a
// failure, with a reason a person can read.
struct ImageStatus {
    enum Code : int {
        Success = 1,
        Failure = -1,            // general failure (bad arguments, empty bitmap)
        NoMemory = -2,           // the memory for the picture could not be had
        TooLarge = -3,           // declared dimensions beyond the limits of the layer
        FileNotFound = -10,      // the file could not be opened
        ReadFailed = -7,         // truncated or unreadable data
        WriteFailed = -8,        // the file could not be written
        InvalidFormat = -9,      // not a picture, or a format that cannot be read
        UnsupportedFormat = -11  // a format number this layer cannot write
    };

    int code = Success;
    QString reason;

    bool ok() const { return code == Success; }
    explicit operator bool() const { return ok(); }

    static ImageStatus success() { return {}; }
    static ImageStatus failure(int c, QString why) { return {c, std::move(why)}; }
};

}  // namespace qv
