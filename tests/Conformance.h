// The shared conformance positions, read once for the tests that use them. A
// missing or unreadable file is a failure that names its path, never a pass.
#pragma once

#include <string>

#include "platform/TextFile.h"
#include "protocol/Positions.h"

inline const fiverow::PositionsRead& ConformancePositions() {
    static const fiverow::PositionsRead read = [] {
        const std::string path = std::string(FIVEROW_SHARED_DIR) + "/conformance/positions.txt";
        const fiverow::platform::FileRead file = fiverow::platform::ReadWholeFile(path);
        fiverow::PositionsRead r;
        if (!file.Ok) {
            r.Error = path + ": " + file.Error;
            return r;
        }
        r = fiverow::ParsePositions(file.Text, path);
        if (r.Ok && r.Positions.empty()) {
            r.Ok = false;
            r.Error = path + ": holds no positions";
        }
        return r;
    }();
    return read;
}
