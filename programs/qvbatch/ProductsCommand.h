#pragma once

namespace qvbatch {

struct ParsedCommand;

// "qvbatch products": the label products of a label folder (the
// installation's by default), one line each, or as JSON.
int RunProducts(const ParsedCommand& command);

}  // namespace qvbatch
