#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QString>

namespace qvsettings {

// One entry of the sponsor picture file: 530 bytes, kept as read.
//   0 int32 sponsor number, 4 picture resource, 8 page resource, 12 first value,
//   16 second value, 20 char[255] picture library, 275 char[255] page library.
struct SponsorPictureEntry {
    static constexpr std::size_t kSize = 530;
    std::array<std::uint8_t, kSize> bytes{};

    static SponsorPictureEntry make(std::int32_t sponsor, std::int32_t pictureResource,
                                    std::int32_t pageResource, std::int32_t first,
                                    std::int32_t second, const QByteArray& pictureLibrary,
                                    const QByteArray& pageLibrary);
    std::int32_t sponsorNumber() const;
};

// One entry of the sponsor sound file: 263 bytes, kept as read
// (a zero-terminated name in 260 bytes, an int16 and a uint8).
struct SponsorSoundEntry {
    static constexpr std::size_t kSize = 263;
    std::array<std::uint8_t, kSize> bytes{};
};

// The three sponsor lists of one store object.
struct SponsorLists {
    std::vector<std::int32_t> sponsors;
    std::vector<SponsorPictureEntry> pictures;
    std::vector<SponsorSoundEntry> sounds;

    void clear();
};

// Reading and writing of the sponsor files (each opens with the suite's
// 21-byte header, which readers skip without checking).
class SponsorFiles {
public:
    // File kinds in the header's kind byte.
    static constexpr std::uint8_t kMainKind = 1;
    static constexpr std::uint8_t kListKind = 2;
    static constexpr std::uint8_t kPictureKind = 3;
    static constexpr std::uint8_t kSoundKind = 4;

    // The 21-byte header of a settings file of `kind`.
    static QByteArray header(std::uint8_t kind);

    // Loads the lists from the three files. A missing list file leaves `lists`
    // untouched; otherwise all three lists are replaced, and a missing picture or
    // sound file leaves its list empty. Counts and lengths from the files are
    // never trusted: reading stops at the end of each file.
    static void load(const QString& listPath, const QString& picturePath, const QString& soundPath,
                     SponsorLists* lists);

    // The contents of the standard sponsor list file (sponsors 0 and 1) and
    // sponsor picture file (two entries).
    static QByteArray standardListFile();
    static QByteArray standardPictureFile();
};

}  // namespace qvsettings
