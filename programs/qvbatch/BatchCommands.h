#pragma once

#include <QString>

namespace qv {
struct AddressList;
}

namespace qvbatch {

struct ParsedCommand;

// The commands that need no printer; each answers the program's exit status
// and reports failures on standard error as "qvbatch: COMMAND: reason".
int RunInfo(const ParsedCommand& command);
int RunRender(const ParsedCommand& command);
int RunPreview(const ParsedCommand& command);
int RunCsv(const ParsedCommand& command);

// "qvbatch: COMMAND: text" on standard error.
void ReportError(const ParsedCommand& command, const QString& text);
// Status 1 with "cannot find 'PATH'" unless the file exists.
bool InputFileExists(const ParsedCommand& command, const QString& path);
// Reads the address list of --merge; false after saying why. Records left out
// are reported ("skipped: line 7: ...").
bool LoadAddressList(const ParsedCommand& command, const QString& path, qv::AddressList* list);

}  // namespace qvbatch
