#pragma once

#include <QString>

// The first-start content comes in two languages: German, as the program
// folder is installed, and English in qvdata/lang/en, laid out like the
// program folder. At the first start in a language whose set is there, its
// files replace the German ones (each file whole or not at all); a marker,
// qvdata/lang/chosen, remembers that the choice was made, so that no later
// start, in whatever language, touches the user's files again. Under the
// program's own texts (no language) nothing is chosen yet.
class CContentLanguage {
public:
    // False when a file could not be replaced; `error` says which. The
    // marker is then not written, so that the next start tries again.
    static bool Apply(const QString& programDir, const QString& language, QString* error = nullptr);
    // The language chosen at the first start; empty before it.
    static QString Chosen(const QString& programDir);
};
