// The usage text of fiverow: one text of the command forms, from which --help
// and every usage error are made.
#pragma once

#include <string>
#include <string_view>

namespace fiverow {

// Every form, "usage: fiverow ...", a line or two each.
std::string UsageText();

// The forms of one command ("--review"), with the notes they refer to; the
// whole text for a command that has none.
std::string UsageOf(std::string_view command);

// --help: what fiverow is, the forms, every option and the exit statuses.
std::string HelpText();

} // namespace fiverow
