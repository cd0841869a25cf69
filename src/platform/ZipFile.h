// The files inside a zip archive, read with minizip where the build has it
// (the native builds of this system; the Windows and WebAssembly builds
// read no archives and say so).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

namespace fiverow::platform {

struct ZipMember {
    std::string Name; // its path inside the archive
    std::string Bytes;
};

// Whether bytes begin as a zip archive does.
bool LooksLikeZip(std::string_view bytes);

// The largest a member may be unpacked, and all of them together: an
// archive beyond them is refused, not unpacked into memory.
constexpr size_t MaxZipMemberBytes = size_t{64} << 20;
constexpr size_t MaxZipTotalBytes = size_t{1} << 30;

// The files of the archive whose names end in suffix (in any letter case),
// in the byte order of their names; folders inside are gone through, and
// other members left out. An archive that cannot be read, or one member that
// cannot (encrypted, damaged, too large), fails, naming the member.
Result<std::vector<ZipMember>> ReadZipMembers(const std::filesystem::path& path,
                                              std::string_view suffix);

} // namespace fiverow::platform
