#pragma once

#include <QString>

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

// The one table of what each code means: a sentence for messages to the user
// (the page's last error) and a short phrase for tools that print the code
// beside it (qvbatch).
struct Text {
    int code;
    const char* sentence;
    const char* phrase;
};
inline constexpr Text kTexts[] = {
    {kOk, "The template file was read or written.", "success"},
    {kOpenFailed, "The template file cannot be opened or created.", "the file cannot be opened"},
    {kWriteFailed, "The template file could not be written, or one of its designs cannot be read.",
     "a design object is damaged or cut short (or a write failed)"},
    {kReadFailed, "The template file ends early or holds a broken record.",
     "the file is damaged or cut short"},
    {kCloseFailed, "The template file could not be closed.", "the file cannot be closed"},
    {kNotATemplate, "The file is not a template file.", "not a template file"},
    {kNothingToSave, "The design is empty: there is nothing to save.",
     "the page holds no design object"},
};

inline const Text* find(int code) {
    for (const Text& t : kTexts)
        if (t.code == code) return &t;
    return nullptr;
}

// "The template file failed with code N." for codes outside the table.
inline QString sentence(int code) {
    const Text* t = find(code);
    return t ? QString::fromLatin1(t->sentence)
             : QStringLiteral("The template file failed with code %1.").arg(code);
}

inline QString phrase(int code) {
    const Text* t = find(code);
    return t ? QString::fromLatin1(t->phrase) : QStringLiteral("unknown result");
}
}  // namespace TemplateCode

}  // namespace qv
