#pragma once

namespace qv::rasterkit {

// Shows "<function>: <text>" in the library's task-modal warning box titled
// "QVRASTERKIT.DLL". Both parts are UTF-8.
void fail(const char* function, const char* text);

// Texts shared by many functions.
inline constexpr const char* kNoDib = "Keine DIB vorhanden!";
inline constexpr const char* kNoDdb = "Keine DDB vorhanden!";
inline constexpr const char* kNoOs2 = "Keine Unterstützung für OS/2-Bitmaps!";
inline constexpr const char* kNoRle = "Keine Unterstützung für RLE-Bitmaps!";
inline constexpr const char* kIsRle = "Es liegt eine RLE-DIB vor!";
inline constexpr const char* kNoMemory = "Zu wenig Speicher für DIB vorhanden!";
// A block whose header does not fit its size (table or pixels outside the
// block, sizes that would overflow, depths the library does not know).
inline constexpr const char* kBadDib = "Ungültige DIB-Daten!";

}  // namespace qv::rasterkit
