#include "platform/ZipFile.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/TextFile.h"

#ifdef FIVEROW_HAVE_MINIZIP
#include <minizip/unzip.h>
#endif

namespace fiverow::platform {

bool LooksLikeZip(std::string_view bytes) {
    return bytes.substr(0, 4) == std::string_view("PK\x03\x04", 4) ||
           bytes.substr(0, 4) == std::string_view("PK\x05\x06", 4);
}

#ifdef FIVEROW_HAVE_MINIZIP

Result<std::vector<ZipMember>> ReadZipMembers(const std::filesystem::path& path,
                                              std::string_view suffix) {
    using Members = std::vector<ZipMember>;
    const std::string name = path.string();
    const std::unique_ptr<void, int (*)(unzFile)> zip(unzOpen64(name.c_str()), unzClose);
    if (!zip) return Result<Members>::Failure("not a zip archive that can be read");
    Members members;
    size_t total = 0;
    for (int at = unzGoToFirstFile(zip.get()); at == UNZ_OK; at = unzGoToNextFile(zip.get())) {
        unz_file_info64 info{};
        char member[1024];
        if (unzGetCurrentFileInfo64(zip.get(), &info, member, sizeof member, nullptr, 0, nullptr,
                                    0) != UNZ_OK)
            return Result<Members>::Failure("a member's entry is damaged");
        const std::string memberName(member);
        if (memberName.empty() || memberName.back() == '/' || !NameEndsWith(memberName, suffix))
            continue;
        const auto refuse = [&](const std::string& why) {
            return Result<Members>::Failure(memberName + ": " + why);
        };
        if (info.uncompressed_size > MaxZipMemberBytes)
            return refuse("it unpacks to more than " + std::to_string(MaxZipMemberBytes >> 20) +
                          " MiB");
        if (info.flag & 1) return refuse("it is encrypted");
        if (unzOpenCurrentFile(zip.get()) != UNZ_OK) return refuse("it cannot be unpacked");
        std::string bytes;
        char chunk[65536];
        int read = 0;
        while ((read = unzReadCurrentFile(zip.get(), chunk, sizeof chunk)) > 0) {
            bytes.append(chunk, static_cast<size_t>(read));
            // The entry's size is the archive's word; the bytes are counted too.
            if (bytes.size() > MaxZipMemberBytes) {
                unzCloseCurrentFile(zip.get());
                return refuse("it unpacks to more than " + std::to_string(MaxZipMemberBytes >> 20) +
                              " MiB");
            }
        }
        const int closed = unzCloseCurrentFile(zip.get());
        if (read < 0 || closed != UNZ_OK) return refuse("it is damaged (its data or its check)");
        total += bytes.size();
        if (total > MaxZipTotalBytes)
            return Result<Members>::Failure("the archive unpacks to more than " +
                                            std::to_string(MaxZipTotalBytes >> 20) + " MiB");
        members.push_back({memberName, std::move(bytes)});
    }
    std::sort(members.begin(), members.end(),
              [](const ZipMember& a, const ZipMember& b) { return a.Name < b.Name; });
    return Result<Members>::Success(std::move(members));
}

#else

Result<std::vector<ZipMember>> ReadZipMembers(const std::filesystem::path&, std::string_view) {
    return Result<std::vector<ZipMember>>::Failure(
        "this build reads no zip archives: unpack it and give the folder");
}

#endif

} // namespace fiverow::platform
