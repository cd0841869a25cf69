// Text files as the exchange files use them: lines end at CR, CR LF or LF, and
// a character with code 26 ends the text. Also the atomic replacement of a
// file and the lookup of a file name regardless of letter case.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

namespace fiverow::platform {

// Splits text into lines. The end of the text is tested before each line, so a
// line end after the last line makes no further empty line.
std::vector<std::string> SplitLines(std::string_view text);

// Reads the bytes of a file; a missing file, a directory and anything but a
// regular file (a FIFO, a device) are errors, told without the file's name.
Result<std::string> ReadWholeFile(const std::filesystem::path& path);

// Reads a whole text file and splits it into lines.
Result<std::vector<std::string>> ReadTextLines(const std::filesystem::path& path);

// The name to use for a file called name in dir: name itself when it exists,
// otherwise a directory entry whose name matches apart from letter case,
// otherwise name (which then does not exist).
std::filesystem::path ResolveName(const std::filesystem::path& dir, const std::string& name);

// Replaces the content of path with text through a temporary file in the same
// directory that is renamed over it. On failure path is unchanged and no
// temporary file remains.
Result<void> ReplaceFileAtomically(const std::filesystem::path& path, std::string_view text);

// Makes the directory path and its parents where missing (it may exist).
Result<void> MakeDirectories(const std::filesystem::path& path);

// Whether name ends in suffix, its ASCII letters compared in any case (the
// test that picks the files of a folder or an archive by their ending).
bool NameEndsWith(std::string_view name, std::string_view suffix);

// The regular files of the directory dir whose names end in suffix (in any
// letter case), in the byte order of their names; an error when dir cannot
// be listed.
Result<std::vector<std::filesystem::path>> FilesIn(const std::filesystem::path& dir,
                                                   std::string_view suffix);

// Whether path names an existing directory.
bool IsDirectory(const std::filesystem::path& path);
// Whether path names an existing regular file.
bool IsRegularFile(const std::filesystem::path& path);

} // namespace fiverow::platform
