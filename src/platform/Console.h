// Standard input as the brain reads it: the bytes as they come. On Windows a
// console stream in text mode would end the input at a byte 26 and drop the
// CR of CR LF; the protocol wants neither. And whether a person watches.
#pragma once

namespace fiverow::platform {

void UseBinaryStandardInput();

// Whether standard error is a terminal, where a person watches progress.
bool StandardErrorIsTerminal();

} // namespace fiverow::platform
