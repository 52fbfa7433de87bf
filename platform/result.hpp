#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace yal {

// What an error's number is, which decides how the program shows it.
enum class ErrorKind {
    DosError,         // a DOS error number (2 file not found, 5 access denied, 29 write fault, ...)
    RunTimeError,     // a run-time error of the program's library (100 read past end, 101 disk full, ...)
    AlreadyReported,  // the program has told the user already; its caller only stops
    Usage,            // the user's call or input is wrong; the message says how
};

// The error a library routine hands back to its program: the program's own message text
// (code page 437), its number where it has one, and what kind of number that is.
struct Error {
    std::string message;
    int code = 0;
    ErrorKind kind = ErrorKind::DosError;

    // Numbers from 100 on are the run-time library's, below it DOS's.
    static Error Numbered(std::string message, int code) {
        return {std::move(message), code, code >= 100 ? ErrorKind::RunTimeError : ErrorKind::DosError};
    }
    static Error AlreadyReported() { return {{}, 0, ErrorKind::AlreadyReported}; }
    static Error Usage(std::string message) { return {std::move(message), 0, ErrorKind::Usage}; }
    bool alreadyReported() const { return kind == ErrorKind::AlreadyReported; }
};

// Returns from the calling function with the error of a failed Status or Result.
#define YAL_TRY(expression)                                            \
    do {                                                               \
        if (auto yal_try_outcome = (expression); !yal_try_outcome)     \
            return yal_try_outcome.error();                            \
    } while (false)

// Declares a variable from the value of a successful Result (or assigns it to one), or returns
// the error of a failed one from the calling function: YAL_TRY_ASSIGN(auto bytes,
// ReadFileBytes(name)). The Result is held in a temporary named after the line, so that several
// uses in one scope do not clash; as a declaration for what follows, it cannot be the lone
// statement of an if.
#define YAL_TRY_ASSIGN(declaration, ...) \
    YAL_TRY_ASSIGN_WITH_(YAL_TRY_CONCAT_(yal_try_result_, __LINE__), declaration, __VA_ARGS__)
#define YAL_TRY_ASSIGN_WITH_(temporary, declaration, ...) \
    auto temporary = (__VA_ARGS__);                       \
    if (!temporary) return temporary.error();             \
    declaration = std::move(*temporary)
#define YAL_TRY_CONCAT_(first, second) YAL_TRY_CONCAT_EXPANDED_(first, second)
#define YAL_TRY_CONCAT_EXPANDED_(first, second) first##second

// A success or an Error; library code returns these instead of throwing across modules.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Error error) : error_(std::move(error)) {}

    bool ok() const { return !error_; }
    explicit operator bool() const { return ok(); }
    const Error& error() const { return *error_; }

private:
    std::optional<Error> error_;
};

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(Error error) : state_(std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    const Error& error() const { return std::get<1>(state_); }
    Status status() const { return ok() ? Status() : Status(error()); }

private:
    std::variant<T, Error> state_;
};

}  // namespace yal
