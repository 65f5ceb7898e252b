#pragma once

namespace qvbatch {

struct ParsedCommand;

// qvbatch print: the print step's job without its bar. The printing engine is
// created by its ProgID from the installation's registry.
int RunPrint(const ParsedCommand& command);

}  // namespace qvbatch
