// The brain's input, read line by line on a thread of its own, so that a
// STOP, YXSTOP or END that comes while the brain thinks is seen at once: the
// search asks Reached() and answers with its best move so far. The lines
// are handed over in order; a line longer than the limit is cut and marked.
#pragma once

#include <cstddef>
#include <istream>
#include <memory>
#include <string>

#include "solver/SearchStop.h"

namespace fiverow {

class BrainInput final : public SearchStop {
public:
    BrainInput(std::istream& in, size_t maxLine);
    // Waits a moment for the reader to finish; a reader still blocked in
    // its read (a manager that keeps the input open after END) is left to
    // the end of the process.
    ~BrainInput() override;
    BrainInput(const BrainInput&) = delete;
    BrainInput& operator=(const BrainInput&) = delete;

    // The next line, waiting for it; false when the input has ended.
    // tooLong: the line was longer than maxLine and was cut there.
    bool Next(std::string& line, bool& tooLong);

    // Whether a line read and not yet handed over asks the brain to stop.
    bool Reached() override;

private:
    struct Shared;
    std::shared_ptr<Shared> State;
};

} // namespace fiverow
