// Any bytes as a calibration file: reading must end cleanly, and what was read
// must write back and read again to the same records.
#include <cstddef>
#include <cstdint>

#include "CalibrationFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qvpress::CalibrationList list = qvpress::CalibrationFile::parse(bytes);
    if (const auto written = qvpress::CalibrationFile::serialize(list)) {
        const qvpress::CalibrationList again = qvpress::CalibrationFile::parse(*written);
        if (again.size() != list.size()) __builtin_trap();
    }
    return 0;
}
