#pragma once

#include <cstdint>
#include <string_view>

#include "tui/commands.hpp"
#include "tui/draw_buffer.hpp"
#include "tui/event.hpp"
#include "tui/geometry.hpp"

namespace yal::platform {
class CellScreen;
}

namespace yal::tui {

class Group;
class ViewHost;

// The smallest visible thing on the screen: a rectangle relative to its owner that draws
// itself and reacts to events. Groups own their views.
class View {
public:
    explicit View(const Rect& bounds);
    virtual ~View() = default;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // Geometry; origin is relative to the owner.
    Point origin() const { return origin_; }
    Point size() const { return size_; }
    Rect GetBounds() const { return Rect(origin_, origin_ + size_); }
    Rect GetExtent() const { return Rect(0, 0, size_.x, size_.y); }
    // Sets the bounds without checking the size limits.
    virtual void ChangeBounds(const Rect& bounds);
    // Sets the bounds within the size limits.
    void Locate(Rect bounds);
    void MoveTo(int x, int y);
    void GrowTo(int width, int height);
    virtual void SizeLimits(Point& min, Point& max) const;
    // The new bounds when the owner's size changes by delta, following the grow mode.
    virtual void CalcBounds(Rect& bounds, Point delta) const;
    Point MakeGlobal(Point local) const;
    Point MakeLocal(Point global) const;
    bool MouseInView(Point global) const;

    // State and options.
    std::uint16_t state = sfVisible;
    std::uint16_t options = 0;
    std::uint16_t eventMask = evMouseDown | evKeyDown | evCommand;
    std::uint16_t helpCtx = hcNoContext;
    std::uint8_t growMode = 0;
    std::uint8_t dragMode = dmLimitLoY;
    bool GetState(std::uint16_t flags) const { return (state & flags) == flags; }
    virtual void SetState(std::uint16_t flag, bool enable);
    void Show() { if (!GetState(sfVisible)) SetState(sfVisible, true); }
    void Hide() { if (GetState(sfVisible)) SetState(sfVisible, false); }
    bool Focused() const { return GetState(sfFocused); }

    // The hardware cursor, shown where the focused view puts it.
    Point cursor;
    void SetCursor(int x, int y);
    void ShowCursor() { SetState(sfCursorVis, true); }
    void HideCursor() { SetState(sfCursorVis, false); }
    void NormalCursor() { SetState(sfCursorIns, false); }
    void BlockCursor() { SetState(sfCursorIns, true); }

    // Drawing: Draw composes the view with the Write functions; DrawView asks for the
    // screen to be brought up to date.
    virtual void Draw();
    void DrawView();
    // The view's colour map: entry n gives the index in the owner's palette. Empty means
    // the view passes indices through unchanged.
    virtual std::string_view GetPalette() const { return {}; }
    // The text attribute of palette entry index, mapped through every owner.
    std::uint8_t GetColor(int index) const;
    void WriteLine(int x, int y, int width, int height, const DrawBuffer& buffer);
    void WriteChar(int x, int y, std::uint8_t character, std::uint8_t attribute, int count);
    void WriteStr(int x, int y, std::string_view text, std::uint8_t attribute);

    // Events.
    virtual void HandleEvent(Event& event);
    void ClearEvent(Event& event);
    virtual void GetEvent(Event& event);
    virtual void PutEvent(const Event& event);
    virtual bool Valid(std::uint16_t command);
    virtual std::uint16_t GetHelpCtx() const;
    // Runs the view modally until EndModal; returns the ending command.
    virtual std::uint16_t Execute();
    void EndModal(std::uint16_t command);
    std::uint16_t endState() const { return endState_; }
    // Makes the view the current one of its owner (and brings it to front with ofTopSelect).
    void Select();
    void MakeFirst();
    // Moves or resizes the view with the mouse (from a mouse down) or with the keyboard.
    void DragView(Event& event, std::uint8_t mode, Rect limits, Point minSize, Point maxSize);

    Group* owner() const { return owner_; }
    // The program at the root of the owners, or null while the view is in no program.
    ViewHost* host() const;
    View* TopView();
    // True while the view is in no program, else whether the program has the command on.
    bool CommandEnabled(std::uint16_t command) const;
    // Called as the view is inserted under a program: a view whose state follows the
    // program's (a button's command) takes it up here. Groups pass it on.
    virtual void Awaken(ViewHost& host);

protected:
    friend class Group;
    // True once the program's scripted input has run out and every modal loop is to end
    // (tests only).
    bool InputEnded() const;
    // Changes only the attributes of the cells in the local rectangle (shadows).
    void ShadeRect(const Rect& local, std::uint8_t attribute);
    Point origin_;
    Point size_;
    Group* owner_ = nullptr;
    // Set only by a program, the root of its tree and the host of every view under it.
    ViewHost* rootHost_ = nullptr;
    std::uint16_t endState_ = 0;

private:
    bool GlobalClip(Rect& clip, Point& globalOrigin) const;
    void MoveGrow(Point origin, Point size, Rect limits, Point minSize, Point maxSize, std::uint8_t mode);
    void DragWithMouse(Event& event, std::uint8_t mode, Rect limits, Point minSize, Point maxSize);
    void DragWithKeyboard(std::uint8_t mode, Rect limits, Point minSize, Point maxSize);
};

// Sends an event to a view; returns the infoPtr the handling view left (itself), or null.
void* Message(View* receiver, std::uint16_t what, std::uint16_t command, void* infoPtr,
              std::intptr_t infoInt = 0);

// Where views draw: set by the program for the time of a screen update.
void SetDrawTarget(platform::CellScreen* screen);

}  // namespace yal::tui
