// Standard input as the brain reads it: the bytes as they come. On Windows a
// console stream in text mode would end the input at a byte 26 and drop the
// CR of CR LF; the protocol wants neither.
#pragma once

namespace fiverow::platform {

void UseBinaryStandardInput();

} // namespace fiverow::platform
