// Commands the preview passes over by their length: settings that change nothing a preview
// shows.

#include "utilities/punktor/interpreter.hpp"

namespace yal::punktor {
namespace {

constexpr std::string_view kWithoutParameter = "#<=>6789O";
constexpr std::string_view kWithOneParameter = "/INUakmqrst\x19ijh";
constexpr std::string_view kWithTwoParameters = "?efc";

bool Contains(std::string_view set, std::uint8_t command) { return set.find(static_cast<char>(command)) != std::string_view::npos; }

}  // namespace

// This never sets known, it only clears it, so the caller has to pass it in as true. An unlisted
// command clears it and still returns true, because false means that the parameters could not be
// taken.
bool Interpreter::SkippedEscape(std::uint8_t command, bool& known) {
    std::string_view parameters;
    if (Contains(kWithoutParameter, command)) return true;
    if (Contains(kWithOneParameter, command)) return cursor_.Take(1, parameters);
    if (Contains(kWithTwoParameters, command)) return cursor_.Take(2, parameters);
    switch (command) {
        case 'X': return cursor_.Take(3, parameters);
        case 'b': return cursor_.Take(1, parameters) && SkipParameterList(16);
        default: known = false; return true;
    }
}

// Takes the list with its closing zero. The loop runs limit + 1 times: with a limit of 16 that is
// 16 values and the zero, and a longer list is left after 17 bytes.
bool Interpreter::SkipParameterList(std::size_t limit) {
    for (std::size_t i = 0; i <= limit; ++i) {
        std::uint8_t value = 0;
        if (!cursor_.TakeByte(value)) return false;
        if (value == 0) return true;
    }
    return true;
}

}  // namespace yal::punktor
