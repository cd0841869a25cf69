// The conformance positions (a copy of the shared file, kept unchanged in
// tests/data/conformance/), read once for the tests that use them. A missing
// or unreadable file is a failure that names its path, never a pass.
#pragma once

#include <string>
#include <vector>

#include "formats/PositionFile.h"
#include "platform/TextFile.h"

inline const fiverow::Result<std::vector<fiverow::PositionBlock>>& ConformancePositions() {
    using Read = fiverow::Result<std::vector<fiverow::PositionBlock>>;
    static const Read read = [] {
        const std::string path =
            std::string(FIVEROW_SOURCE_DIR) + "/tests/data/conformance/positions.txt";
        const fiverow::Result<std::string> file = fiverow::platform::ReadWholeFile(path);
        if (!file) return Read::Failure(path + ": " + file.Error());
        Read r = fiverow::ParsePositions(*file, path);
        if (r && r->empty()) return Read::Failure(path + ": holds no positions");
        return r;
    }();
    return read;
}
