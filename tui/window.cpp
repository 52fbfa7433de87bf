/*
 * Turns a group into a window by adding a frame, closing, zooming, edge scroll bars and the
 * reaction to window commands. An event goes to Group::HandleEvent first, and the window acts only
 * on what is left of it. Commands end in DragView, Close or Zoom, each gated by bits in flags.
 * Zoom and Zoomed compare the size with the maximum from SizeLimits, so no separate zoomed state
 * is kept.
 */
#include "tui/window.hpp"

#include "platform/terminal/input_event.hpp"
#include "tui/frame.hpp"
#include "tui/scroll_bar.hpp"

namespace yal::tui {

Window::Window(const Rect& bounds, std::string title_, int number_)
    : Group(bounds), title(std::move(title_)), number(number_), zoomRect(bounds) {
    state |= sfShadow;
    options |= ofSelectable | ofTopSelect | ofTileable;
    growMode = gfGrowAll | gfGrowRel;
    dragMode = dmLimitAll;
    frame_ = Insert(std::make_unique<Frame>(GetExtent()));
}

void Window::Close() {
    // A modal window is not destroyed here: it only gets its ending command, and Valid is not
    // asked on this path.
    if (GetState(sfModal)) {
        EndModal(cmCancel);
        return;
    }
    if (Valid(cmClose) && owner_ != nullptr) owner_->Destroy(this);
}

bool Window::Zoomed() const {
    Point min, max;
    SizeLimits(min, max);
    return size_ == max;
}

void Window::Zoom() {
    Point min, max;
    SizeLimits(min, max);
    // The size alone decides, not the position. With a maximum of 80x23, a window at (5,3) sized
    // 40x10 is saved as (5,3)-(45,13) and enlarged; the next call restores that rectangle.
    if (size_ != max) {
        zoomRect = GetBounds();
        Locate(Rect(0, 0, max.x, max.y));
    } else {
        Locate(zoomRect);
    }
}

std::string Window::GetTitle(int maxSize) const {
    // Must come before the cast below, which would turn a negative width into a huge one.
    if (maxSize <= 0) return {};
    return title.size() > static_cast<std::size_t>(maxSize) ? title.substr(0, static_cast<std::size_t>(maxSize)) : title;
}

ScrollBar* Window::StandardScrollBar(std::uint16_t scrollOptions) {
    Rect r = GetExtent();
    // The far corner of a Rect is exclusive. In a 40x10 window the vertical bar gets (39,1)-(40,9)
    // and the horizontal one (2,9)-(38,10), leaving the frame's corners free.
    if (scrollOptions & sbVertical)
        r = Rect(r.b.x - 1, r.a.y + 1, r.b.x, r.b.y - 1);
    else
        r = Rect(r.a.x + 2, r.b.y - 1, r.b.x - 2, r.b.y);
    auto* bar = Insert(std::make_unique<ScrollBar>(r));
    if (scrollOptions & sbHandleKeyboard) bar->options |= ofPostProcess;
    return bar;
}

void Window::HandleEvent(Event& event) {
    Group::HandleEvent(event);
    if (event.what == evCommand) {
        // A null infoPtr addresses whichever window receives the command; otherwise only the
        // window it points to may close or zoom. cmResize does not look at this.
        bool forMe = event.infoPtr == nullptr || event.infoPtr == this;
        switch (event.command) {
            case cmResize:
                if ((flags & (wfMove | wfGrow)) && owner_ != nullptr) {
                    ClearEvent(event);
                    Point min, max;
                    SizeLimits(min, max);
                    std::uint8_t mode = dragMode | ((flags & wfMove) ? dmDragMove : 0) |
                                        ((flags & wfGrow) ? dmDragGrow : 0);
                    DragView(event, mode, owner_->GetExtent(), min, max);
                }
                break;
            case cmClose:
                if ((flags & wfClose) && forMe) {
                    ClearEvent(event);
                    Close();
                }
                break;
            case cmZoom:
                if ((flags & wfZoom) && forMe) {
                    ClearEvent(event);
                    Zoom();
                }
                break;
            default: break;
        }
    } else if (event.what == evKeyDown) {
        if (event.keyCode == platform::key::Tab) {
            SelectNext(true);
            ClearEvent(event);
        } else if (event.keyCode == platform::key::ShiftTab) {
            SelectNext(false);
            ClearEvent(event);
        }
    } else if (event.what == evBroadcast && event.command == cmSelectWindowNum) {
        if (event.infoInt == number && (options & ofSelectable) && GetState(sfVisible)) {
            Select();
            ClearEvent(event);
        }
    }
}

void Window::SetState(std::uint16_t flag, bool enable) {
    Group::SetState(flag, enable);
    // The nested call comes back through this override with sfActive, which fails the test, so it
    // ends there. The test is for equality: a combined mask would not change sfActive.
    if (flag == sfSelected) SetState(sfActive, enable);
}

void Window::SizeLimits(Point& min, Point& max) const {
    View::SizeLimits(min, max);
    min = kMinimumSize;
}

std::string_view Window::GetPalette() const {
    // Blue leaves the switch and shares the last return, which also covers a value outside the
    // enum.
    switch (palette) {
        case WindowPalette::Cyan: return "\x10\x11\x12\x13\x14\x15\x16\x17";
        case WindowPalette::Gray: return "\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F";
        case WindowPalette::Blue: break;
    }
    return "\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F";
}

}  // namespace yal::tui
