// What ends a search before its budget of nodes: a deadline passed, or a
// request to stop from outside. A search asks now and then, and a search it
// ends is stopped, as one its budget ends.
#pragma once

namespace fiverow {

class SearchStop {
public:
    virtual ~SearchStop() = default;
    // Whether the search should end now.
    virtual bool Reached() = 0;
};

} // namespace fiverow
