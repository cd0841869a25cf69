#include "platform/TextFile.h"

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>

namespace fiverow::platform {

namespace {
constexpr char EndOfText = 26;
constexpr char CR = 13;
constexpr char LF = 10;
} // namespace

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t pos = 0;
    const size_t end = text.size();
    while (pos < end && text[pos] != EndOfText) {
        size_t stop = pos;
        while (stop < end && text[stop] != CR && text[stop] != LF && text[stop] != EndOfText)
            ++stop;
        lines.emplace_back(text.substr(pos, stop - pos));
        pos = stop;
        if (pos < end && text[pos] == CR) {
            ++pos;
            if (pos < end && text[pos] == LF) ++pos;
        } else if (pos < end && text[pos] == LF) {
            ++pos;
        }
    }
    return lines;
}

Result<std::string> ReadWholeFile(const std::filesystem::path& path) {
    using Read = Result<std::string>;
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::is_directory(status)) return Read::Failure("is a directory");
    // A FIFO or a device could block the reader or never end.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return Read::Failure("is not a regular file");
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Read::Failure(std::string("cannot be read: ") +
                             (errno ? std::strerror(errno) : "it cannot be opened"));
    std::string text;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        text.append(buffer, static_cast<size_t>(in.gcount()));
    if (in.bad()) return Read::Failure("read error");
    return Read::Success(std::move(text));
}

Result<std::vector<std::string>> ReadTextLines(const std::filesystem::path& path) {
    const Result<std::string> file = ReadWholeFile(path);
    if (!file) return Result<std::vector<std::string>>::Failure(file.Error());
    return Result<std::vector<std::string>>::Success(SplitLines(*file));
}

namespace {
char FoldedAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldedAscii(a[i]) != FoldedAscii(b[i])) return false;
    return true;
}
} // namespace

bool NameEndsWith(std::string_view name, std::string_view suffix) {
    return name.size() >= suffix.size() &&
           SameIgnoringCase(name.substr(name.size() - suffix.size()), suffix);
}

std::filesystem::path ResolveName(const std::filesystem::path& dir, const std::string& name) {
    const std::filesystem::path exact = dir / name;
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(exact, ec))) return exact;
    std::filesystem::directory_iterator it(dir.empty() ? "." : dir, ec);
    if (ec) return exact;
    for (const auto& entry : it) {
        const std::string candidate = entry.path().filename().string();
        if (SameIgnoringCase(candidate, name)) return dir / candidate;
    }
    return exact;
}

Result<void> ReplaceFileAtomically(const std::filesystem::path& path, std::string_view text) {
    namespace fs = std::filesystem;
    using Done = Result<void>;
    const fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    std::error_code ec;
    // The temporary: a hidden name with a random suffix, in the same directory,
    // never one that exists already.
    std::random_device random;
    fs::path temp;
    for (int attempt = 0; attempt < 16 && temp.empty(); ++attempt) {
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, ".%08x%08x", random(), random());
        std::string name = path.filename().string();
        name.insert(name.begin(), '.');
        name.append(suffix);
        const fs::path candidate = dir / name;
        if (!fs::exists(fs::symlink_status(candidate, ec))) temp = candidate;
    }
    if (temp.empty()) return Done::Failure("cannot create a temporary file: no free name");
    errno = 0;
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out)
        return Done::Failure(std::string("cannot create a temporary file: ") +
                             (errno ? std::strerror(errno) : "it cannot be opened"));
    auto fail = [&](const std::string& why) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return Done::Failure(why);
    };
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out)
        return fail(std::string("cannot write the temporary file: ") +
                    (errno ? std::strerror(errno) : "write error"));
    // The new file keeps the old one's permissions (a new file: rw-r--r--).
    const fs::file_status old = fs::status(path, ec);
    const bool replacing = fs::is_regular_file(old);
    const fs::perms mode = replacing ? old.permissions()
                                     : fs::perms::owner_read | fs::perms::owner_write |
                                           fs::perms::group_read | fs::perms::others_read;
    fs::permissions(temp, mode, ec);
    // A read-only old file is made writable first: some systems refuse to
    // replace it otherwise. It is given its permissions back if the
    // replacement fails.
    const bool unlock =
        replacing && (old.permissions() & fs::perms::owner_write) == fs::perms::none;
    if (unlock) fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, ec);
    fs::rename(temp, path, ec);
    if (ec) {
        std::error_code ignored;
        if (unlock) fs::permissions(path, old.permissions(), ignored);
        return fail("cannot replace the file: " + ec.message());
    }
    return Done::Success();
}

Result<void> MakeDirectories(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (IsDirectory(path)) return Result<void>::Success();
    return Result<void>::Failure(ec ? ec.message() : "not a directory");
}

Result<std::vector<std::filesystem::path>> FilesIn(const std::filesystem::path& dir,
                                                   std::string_view suffix) {
    using Files = std::vector<std::filesystem::path>;
    std::error_code ec;
    std::filesystem::directory_iterator it(dir, ec);
    if (ec) return Result<Files>::Failure(ec.message());
    Files files;
    for (const std::filesystem::directory_entry& entry : it) {
        if (!NameEndsWith(entry.path().filename().string(), suffix)) continue;
        if (IsRegularFile(entry.path())) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        return a.filename().string() < b.filename().string();
    });
    return Result<Files>::Success(std::move(files));
}

bool IsDirectory(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

bool IsRegularFile(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

} // namespace fiverow::platform
