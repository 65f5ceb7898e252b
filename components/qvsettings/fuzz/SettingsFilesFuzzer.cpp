// Feeds outside bytes to the readers of the settings files: the e-mail
// settings file and the main record.
#include <cstddef>
#include <cstdint>

#include "EmailSettingsFile.h"
#include "MainRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    qvsettings::EmailTexts texts;
    const auto decoded = qvsettings::EmailSettingsFile::decode(bytes, &texts);
    if (decoded.recordsRead > qvsettings::kEmailFieldCount) __builtin_trap();
    for (const QByteArray& t : texts)
        if (t.size() > 255) __builtin_trap();
    // Whatever was read writes back as a well-formed file.
    const QByteArray again = qvsettings::EmailSettingsFile::encode(texts);
    qvsettings::EmailTexts back;
    if (qvsettings::EmailSettingsFile::decode(again, &back).recordsRead !=
        qvsettings::kEmailFieldCount)
        __builtin_trap();

    qvsettings::MainRecord record = qvsettings::MainRecord::defaults();
    record.overlay(bytes);
    for (std::size_t offset :
         {qvsettings::MainRecord::kSndDataFileName, qvsettings::MainRecord::kBmpDataFileName,
          qvsettings::MainRecord::kCurMainSpConfigFileName})
        if (record.nameAt(offset).size() > 255) __builtin_trap();
    return 0;
}
