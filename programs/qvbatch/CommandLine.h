#pragma once

#include <vector>

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace qvbatch {

// One option of a command: a flag, or an option taking a value
// (`--name VALUE` or `--name=VALUE`).
struct OptionSpec {
    const char* name;       // without the leading "--"
    const char* valueName;  // null for a flag
    const char* help;
};

// A command: its name, its positional arguments, its options and its usage text.
struct CommandSpec {
    const char* name;
    std::vector<const char*> arguments;  // names of the positional arguments, all required
    std::vector<OptionSpec> options;
    const char* summary;  // one line for the command list
    const char* details;  // paragraphs after the option list (may be empty)
};

// The commands the program knows, in the order the usage text lists them.
const std::vector<CommandSpec>& Commands();
const CommandSpec* FindCommand(const QString& name);

// The arguments of one run of a command, after checking them against its spec.
struct ParsedCommand {
    const CommandSpec* spec = nullptr;
    QStringList positional;
    QHash<QString, QString> values;  // options with a value (the last one given wins)
    QSet<QString> flags;             // flags given
    bool help = false;               // --help or -h was given

    bool has(const QString& option) const {
        return flags.contains(option) || values.contains(option);
    }
    QString value(const QString& option) const { return values.value(option); }
};

// Checks `args` (the words after the command's name) against `spec`. On failure
// the result is false and `error` holds a one-line reason.
bool ParseCommand(const CommandSpec& spec, const QStringList& args, ParsedCommand* out,
                  QString* error);

// Usage texts: the program's (command list) and one command's.
QString ProgramUsage();
QString CommandUsage(const CommandSpec& spec);
QString VersionText();

}  // namespace qvbatch
