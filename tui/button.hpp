#pragma once

#include <string>

#include "tui/view.hpp"

namespace yal::tui {

inline constexpr std::uint8_t bfNormal = 0x00;
inline constexpr std::uint8_t bfDefault = 0x01;
inline constexpr std::uint8_t bfLeftJust = 0x02;
inline constexpr std::uint8_t bfBroadcast = 0x04;

// A push button with a shadow. Pressed by click, Space while focused, its hot letter (Alt,
// or the plain letter when the focused control leaves it), or Enter when it is the default.
// Palette: 1 normal, 2 default, 3 selected, 4 disabled, 5 short-cut, 6 shadow.
class Button : public View {
public:
    Button(const Rect& bounds, std::string title, std::uint16_t command, std::uint8_t flags);

    void Awaken(ViewHost& host) override;
    void Draw() override;
    void HandleEvent(Event& event) override;
    void SetState(std::uint16_t flag, bool enable) override;
    std::string_view GetPalette() const override { return "\x0A\x0B\x0C\x0D\x0E\x0F"; }
    virtual void Press();
    // Makes this button the one Enter presses while it has the focus.
    void MakeDefault(bool enable);

    std::string title;
    std::uint16_t command;
    std::uint8_t flags;
    bool isDefault() const { return amDefault_; }

private:
    void DrawState(bool down);
    bool amDefault_;
    bool down_ = false;
};

}  // namespace yal::tui
