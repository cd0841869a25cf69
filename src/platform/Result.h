// The one way every layer reports failure: a Result holds either the value of
// an operation that worked or the reason it failed, a sentence that names
// what failed (a file, a line, a game). Result<void> holds only the reason.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace fiverow {

template <typename T> class [[nodiscard]] Result {
public:
    static Result Success(T value) { return Result(std::move(value), {}); }
    static Result Failure(std::string why) { return Result(std::nullopt, std::move(why)); }

    bool Ok() const { return Held.has_value(); }
    explicit operator bool() const { return Ok(); }
    // The value; asking a failed result for one throws std::bad_optional_access.
    const T& Value() const& { return Held.value(); }
    T& Value() & { return Held.value(); }
    T&& Value() && { return std::move(Held.value()); }
    const T* operator->() const { return &Held.value(); }
    const T& operator*() const { return Held.value(); }
    // Why it failed; empty when Ok.
    const std::string& Error() const { return Why; }

private:
    Result(std::optional<T> value, std::string why) : Held(std::move(value)), Why(std::move(why)) {}
    std::optional<T> Held;
    std::string Why;
};

template <> class [[nodiscard]] Result<void> {
public:
    static Result Success() { return Result(false, {}); }
    static Result Failure(std::string why) { return Result(true, std::move(why)); }

    bool Ok() const { return !Failed; }
    explicit operator bool() const { return Ok(); }
    const std::string& Error() const { return Why; }

private:
    Result(bool failed, std::string why) : Failed(failed), Why(std::move(why)) {}
    bool Failed;
    std::string Why;
};

} // namespace fiverow
