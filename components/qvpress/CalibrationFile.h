#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

namespace qvpress {

// One printer's calibration for one orientation: how far (mm) every position
// is moved when printing.
struct CalibrationRecord {
    QByteArray deviceName;         // as the device mode names the printer (Windows-1252 bytes)
    std::uint8_t orientation = 1;  // 1 portrait, 2 landscape
    double value1 = 0.0;           // horizontal
    double value2 = 0.0;           // vertical

    bool operator==(const CalibrationRecord&) const = default;
};

using CalibrationList = std::vector<CalibrationRecord>;

// The calibration file "<program folder>/bin/internal/calibinfo.dat", little-endian:
// int32 record count, then that many records of 275 bytes: the device name
// (char[255], zero-terminated), the orientation (uint8), 3 unused bytes, value 1
// and value 2 (IEEE doubles).
class CalibrationFile {
public:
    static constexpr int kRecordSize = 275;
    static constexpr int kNameSize = 255;

    static QString path(const QString& programDir);

    // Reads as many records as the file holds, at most the announced count; a
    // missing file is an empty list, a short file ends the list where it ends.
    static CalibrationList load(const QString& filePath);
    static CalibrationList parse(const QByteArray& bytes);

    // Writes the whole list (replacing the file atomically); false with a reason
    // when the file cannot be written or a name is too long for its field.
    static bool save(const QString& filePath, const CalibrationList& list,
                     QString* error = nullptr);
    static std::optional<QByteArray> serialize(const CalibrationList& list,
                                               QString* error = nullptr);

    // The first record of the name (exact, case-sensitive) and orientation.
    static const CalibrationRecord* find(const CalibrationList& list, const QByteArray& deviceName,
                                         int orientation);
    static CalibrationRecord* find(CalibrationList& list, const QByteArray& deviceName,
                                   int orientation);

    // The bytes a printer's name takes in the file (nullopt when it has no
    // Windows-1252 form).
    static std::optional<QByteArray> encodeName(const QString& deviceName);
};

}  // namespace qvpress
