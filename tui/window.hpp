#pragma once

#include <string>

#include "tui/group.hpp"

namespace yal::tui {

class Frame;
class ScrollBar;

inline constexpr std::uint8_t wfMove = 0x01;
inline constexpr std::uint8_t wfGrow = 0x02;
inline constexpr std::uint8_t wfClose = 0x04;
inline constexpr std::uint8_t wfZoom = 0x08;
inline constexpr int wnNoNumber = 0;

enum class WindowPalette { Blue, Cyan, Gray };

// Scroll bar options for Window::StandardScrollBar.
inline constexpr std::uint16_t sbHorizontal = 0x0000;
inline constexpr std::uint16_t sbVertical = 0x0001;
inline constexpr std::uint16_t sbHandleKeyboard = 0x0002;

// A framed, movable group on the desktop. Its palette entries: 1 frame passive, 2 frame
// active, 3 frame icons, 4 scroll bar page, 5 scroll bar controls, 6 scroller normal text,
// 7 scroller selected text.
class Window : public Group {
public:
    Window(const Rect& bounds, std::string title, int number);

    std::string title;  // CP437
    int number;
    std::uint8_t flags = wfMove | wfGrow | wfClose | wfZoom;
    Rect zoomRect;
    WindowPalette palette = WindowPalette::Blue;

    Frame* frame() const { return frame_; }
    // Closes the window if it agrees (Valid(cmClose)); a modal window ends with cmCancel.
    virtual void Close();
    virtual void Zoom();
    virtual std::string GetTitle(int maxSize) const;
    // A scroll bar on the right or bottom edge of the frame.
    ScrollBar* StandardScrollBar(std::uint16_t options);
    bool Zoomed() const;

    void HandleEvent(Event& event) override;
    void SetState(std::uint16_t flag, bool enable) override;
    void SizeLimits(Point& min, Point& max) const override;
    std::string_view GetPalette() const override;

    static constexpr Point kMinimumSize{16, 6};

private:
    Frame* frame_;
};

}  // namespace yal::tui
