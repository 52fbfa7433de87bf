#pragma once

#include <bitset>
#include <cstdint>
#include <initializer_list>

namespace yal::tui {

// Which of the 65536 command numbers are enabled. Disabled commands are neither shown as
// available in menus and status lines nor sent by them.
class CommandSet {
public:
    CommandSet() { bits_.set(); }

    bool Has(std::uint16_t command) const { return bits_.test(command); }
    void Enable(std::uint16_t command) { bits_.set(command); }
    void Disable(std::uint16_t command) { bits_.reset(command); }
    void Enable(std::initializer_list<std::uint16_t> commands) {
        for (auto c : commands) Enable(c);
    }
    void Disable(std::initializer_list<std::uint16_t> commands) {
        for (auto c : commands) Disable(c);
    }
    void EnableAll() { bits_.set(); }
    friend bool operator==(const CommandSet&, const CommandSet&) = default;

private:
    std::bitset<65536> bits_;
};

}  // namespace yal::tui
