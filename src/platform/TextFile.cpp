#include "platform/TextFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

FileRead ReadWholeFile(const std::filesystem::path& path) {
    FileRead result;
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::is_directory(status)) {
        result.Error = "is a directory";
        return result;
    }
    // A FIFO or a device could block the reader or never end.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        result.Error = "is not a regular file";
        return result;
    }
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        result.Error = std::string("cannot be read: ") + std::strerror(errno);
        return result;
    }
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) result.Text.append(buffer, n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        result.Error = "read error";
        result.Text.clear();
        return result;
    }
    result.Ok = true;
    return result;
}

TextRead ReadTextLines(const std::filesystem::path& path) {
    FileRead file = ReadWholeFile(path);
    TextRead result;
    result.Ok = file.Ok;
    result.Error = std::move(file.Error);
    if (file.Ok) result.Lines = SplitLines(file.Text);
    return result;
}

namespace {
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char ca = static_cast<unsigned char>(a[i]);
        unsigned char cb = static_cast<unsigned char>(b[i]);
        if (ca < 128 && cb < 128) {
            if (std::tolower(ca) != std::tolower(cb)) return false;
        } else if (ca != cb) {
            return false;
        }
    }
    return true;
}
} // namespace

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

std::string ReplaceFileAtomically(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::path dir = path.parent_path();
    if (dir.empty()) dir = ".";
    std::string hidden = ".";
    hidden.append(path.filename().string()).append(".XXXXXX");
    const std::string pattern = (dir / hidden).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd < 0) return std::string("cannot create a temporary file: ") + std::strerror(errno);
    const std::string tempName(name.data());
    auto fail = [&](const char* what) {
        std::string why = std::string(what) + ": " + std::strerror(errno);
        if (fd >= 0) close(fd);
        unlink(tempName.c_str());
        return why;
    };
    struct stat old {};
    if (stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        fchmod(fd, old.st_mode & 07777);
    else
        fchmod(fd, 0644);
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("cannot write the temporary file");
        }
        done += static_cast<size_t>(n);
    }
    if (close(fd) != 0) {
        fd = -1;
        return fail("cannot close the temporary file");
    }
    fd = -1;
    if (rename(tempName.c_str(), path.c_str()) != 0) return fail("cannot replace the file");
    return {};
}

} // namespace fiverow::platform
