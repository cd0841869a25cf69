// Text files as the exchange files use them: lines end at CR, CR LF or LF, and
// a character with code 26 ends the text. Also the atomic replacement of a
// file and the lookup of a file name regardless of letter case.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fiverow::platform {

// Splits text into lines. The end of the text is tested before each line, so a
// line end after the last line makes no further empty line.
std::vector<std::string> SplitLines(std::string_view text);

struct FileRead {
    bool Ok = false;
    std::string Error; // why the file could not be read, when not Ok
    std::string Text;
};

// Reads the bytes of a file; a missing file, a directory and anything but a
// regular file (a FIFO, a device) are errors.
FileRead ReadWholeFile(const std::filesystem::path& path);

struct TextRead {
    bool Ok = false;
    std::string Error; // why the file could not be read, when not Ok
    std::vector<std::string> Lines;
};

// Reads a whole text file and splits it into lines.
TextRead ReadTextLines(const std::filesystem::path& path);

// The name to use for a file called name in dir: name itself when it exists,
// otherwise a directory entry whose name matches apart from letter case,
// otherwise name (which then does not exist).
std::filesystem::path ResolveName(const std::filesystem::path& dir, const std::string& name);

// Replaces the content of path with text through a temporary file in the same
// directory that is renamed over it. Returns an empty string on success, else
// why it failed; on failure path is unchanged and no temporary file remains.
std::string ReplaceFileAtomically(const std::filesystem::path& path, std::string_view text);

// Makes the directory path and its parents where missing. Returns an empty
// string on success (also when it exists), else why it failed.
std::string MakeDirectories(const std::filesystem::path& path);

// Whether path names an existing directory.
bool IsDirectory(const std::filesystem::path& path);
// Whether path names an existing regular file.
bool IsRegularFile(const std::filesystem::path& path);

} // namespace fiverow::platform
