#pragma once

namespace qv {

// Results of reading and writing a design-template file and its records.
namespace TemplateCode {
inline constexpr int kOk = 0;
inline constexpr int kOpenFailed = -100;  // the file cannot be created or opened
inline constexpr int kWriteFailed =
    -101;  // a write failed; also a read inside an object's common part, a text or a calendar
inline constexpr int kReadFailed = -102;     // a read failed
inline constexpr int kCloseFailed = -103;    // closing (committing) the file failed
inline constexpr int kNotATemplate = -104;   // the header is not that of a template file
inline constexpr int kNothingToSave = -200;  // the page holds no design object
}  // namespace TemplateCode

}  // namespace qv
