#include "tui/view.hpp"

#include "platform/terminal/cell_screen.hpp"
#include "platform/terminal/input_event.hpp"
#include "tui/group.hpp"
#include "tui/view_host.hpp"

namespace yal::tui {

namespace {
// Borrowed, not owned; it is null while there is no screen to draw on.
platform::CellScreen* gDrawTarget = nullptr;
constexpr std::uint8_t kErrorAttribute = 0xCF;
}  // namespace

void SetDrawTarget(platform::CellScreen* screen) { gDrawTarget = screen; }

View::View(const Rect& bounds) : origin_(bounds.a), size_(bounds.b - bounds.a) {}

void View::ChangeBounds(const Rect& bounds) {
    origin_ = bounds.a;
    size_ = bounds.b - bounds.a;
    DrawView();
}

// Trims the size but keeps the top left corner: with max.x 80, a request from 10 to 110 becomes 10
// to 90. Unchanged bounds skip ChangeBounds and its redraw request.
void View::Locate(Rect bounds) {
    Point min, max;
    SizeLimits(min, max);
    int width = std::clamp(bounds.Width(), min.x, max.x);
    int height = std::clamp(bounds.Height(), min.y, max.y);
    bounds.b = bounds.a + Point{width, height};
    if (bounds != GetBounds()) ChangeBounds(bounds);
}

void View::MoveTo(int x, int y) { Locate(Rect(x, y, x + size_.x, y + size_.y)); }

void View::GrowTo(int width, int height) {
    Locate(Rect(origin_.x, origin_.y, origin_.x + width, origin_.y + height));
}

void View::SizeLimits(Point& min, Point& max) const {
    min = {0, 0};
    if (owner_ != nullptr)
        max = owner_->size();
    else
        max = {0x7FFF, 0x7FFF};
}

// Only computes; the caller has to apply the result. The owner must already have its new size,
// since the old one is recovered as ownerSize - d.
void View::CalcBounds(Rect& bounds, Point delta) const {
    bounds = GetBounds();
    Point s = owner_ != nullptr ? owner_->size() : Point{};
    auto grow = [&](int& value, int ownerSize, int d) {
        if (growMode & gfGrowRel) {
            int old = ownerSize - d;
            // Scales the edge with rounding: edge 41 in an owner grown from 80 to 100 becomes
            // (4100 + 39) / 80 = 51. An old size of 0 leaves the edge alone, as it cannot be
            // divided by.
            if (old != 0) value = (value * ownerSize + ((old - 1) >> 1)) / old;
        } else {
            value += d;
        }
    };
    // Without gfGrowRel, the high edge alone stretches the view, while both edges together move
    // it.
    if (growMode & gfGrowLoX) grow(bounds.a.x, s.x, delta.x);
    if (growMode & gfGrowHiX) grow(bounds.b.x, s.x, delta.x);
    if (growMode & gfGrowLoY) grow(bounds.a.y, s.y, delta.y);
    if (growMode & gfGrowHiY) grow(bounds.b.y, s.y, delta.y);
    Point min, max;
    SizeLimits(min, max);
    bounds.b.x = bounds.a.x + std::clamp(bounds.Width(), min.x, max.x);
    bounds.b.y = bounds.a.y + std::clamp(bounds.Height(), min.y, max.y);
}

Point View::MakeGlobal(Point local) const {
    for (const View* v = this; v != nullptr; v = v->owner_) local = local + v->origin_;
    return local;
}

// The inverse of MakeGlobal: for a view at (5,3) in an outermost owner at (10,2), global (16,6)
// becomes (1,1).
Point View::MakeLocal(Point global) const {
    for (const View* v = this; v != nullptr; v = v->owner_) global = global - v->origin_;
    return global;
}

bool View::MouseInView(Point global) const { return GetExtent().Contains(MakeLocal(global)); }

void View::SetState(std::uint16_t flag, bool enable) {
    if (enable)
        state |= flag;
    else
        state &= static_cast<std::uint16_t>(~flag);
    if (owner_ == nullptr) return;
    // The bit is already cleared here, so the owner sees this view as hidden when it resets. Both
    // tests compare the whole value: a call with several flags combined changes the bits but skips
    // these steps.
    if (flag == sfVisible && !enable && owner_->current() == this) owner_->ResetCurrent();
    if (flag == sfFocused)
        Message(owner_, evBroadcast, enable ? cmReceivedFocus : cmReleasedFocus, this);
    DrawView();
}

void View::SetCursor(int x, int y) {
    cursor = {x, y};
    DrawView();
}

void View::Draw() {
    for (int y = 0; y < size_.y; ++y) WriteChar(0, y, ' ', GetColor(1), size_.x);
}

// Drawing happens when the program brings the whole screen up to date; a view only asks
// for it.
void View::DrawView() {
    if (ViewHost* program = host()) program->Invalidate();
}

// Entries count from 1, and each result is the index into the next palette up: if entry 2 here
// holds 5, the owner's entry 5 is read next. The last palette reached supplies the attribute.
std::uint8_t View::GetColor(int index) const {
    int color = index;
    for (const View* v = this; v != nullptr; v = v->owner_) {
        std::string_view palette = v->GetPalette();
        if (palette.empty()) continue;
        if (color <= 0 || color > static_cast<int>(palette.size())) return kErrorAttribute;
        // The cast matters where char is signed: a byte above 0x7F would turn negative and fail
        // the range check of the next palette.
        color = static_cast<std::uint8_t>(palette[static_cast<std::size_t>(color - 1)]);
    }
    return static_cast<std::uint8_t>(color);
}

// Finds the part of the view that its owners and the screen leave visible; false means nothing can
// be drawn. Overlapping siblings are not considered, so a view in front has to be drawn later.
bool View::GlobalClip(Rect& clip, Point& globalOrigin) const {
    if (gDrawTarget == nullptr) return false;
    clip = GetBounds();
    globalOrigin = origin_;
    for (const View* g = owner_; g != nullptr; g = g->owner_) {
        // Intersect before moving: clip is still in g's coordinates here. Bounds (5,3)-(15,7) in a
        // 12 by 6 owner at (20,10) shrink to (5,3)-(12,6), then move to (25,13)-(32,16).
        clip = clip.Intersect(g->GetExtent());
        clip.Move(g->origin_.x, g->origin_.y);
        globalOrigin = globalOrigin + g->origin_;
    }
    clip = clip.Intersect(Rect(0, 0, gDrawTarget->width(), gDrawTarget->height()));
    return !clip.Empty();
}

// Repeats the same buffer on each of the height rows. Positions may be negative or too large,
// because cells outside the clip are skipped one by one.
void View::WriteLine(int x, int y, int width, int height, const DrawBuffer& buffer) {
    Rect clip;
    Point global;
    if (!GlobalClip(clip, global)) return;
    for (int row = 0; row < height; ++row) {
        int screenY = global.y + y + row;
        if (screenY < clip.a.y || screenY >= clip.b.y) continue;
        for (int column = 0; column < width && column < buffer.Width(); ++column) {
            int screenX = global.x + x + column;
            if (screenX < clip.a.x || screenX >= clip.b.x) continue;
            gDrawTarget->at(screenX, screenY) = buffer[column];
        }
    }
}

void View::ShadeRect(const Rect& local, std::uint8_t attribute) {
    if (gDrawTarget == nullptr) return;
    // Shadows fall outside the view itself, so only the owners clip them.
    Rect clip(0, 0, gDrawTarget->width(), gDrawTarget->height());
    Point ownerOrigin;
    // The owner's clip replaces the full screen rectangle, which therefore counts only for a view
    // without an owner.
    if (owner_ != nullptr && !owner_->GlobalClip(clip, ownerOrigin)) return;
    Point global = ownerOrigin + origin_;
    for (int y = local.a.y; y < local.b.y; ++y)
        for (int x = local.a.x; x < local.b.x; ++x) {
            Point p{global.x + x, global.y + y};
            if (clip.Contains(p)) gDrawTarget->at(p.x, p.y).attribute = attribute;
        }
}

void View::WriteChar(int x, int y, std::uint8_t character, std::uint8_t attribute, int count) {
    if (count <= 0) return;
    DrawBuffer buffer(count);
    buffer.MoveChar(0, character, attribute, count);
    WriteLine(x, y, count, 1, buffer);
}

// Reserves one cell per byte, so the text must be in a single-byte character set. Cells after the
// text keep their content.
void View::WriteStr(int x, int y, std::string_view text, std::uint8_t attribute) {
    DrawBuffer buffer(static_cast<int>(text.size()));
    buffer.MoveStr(0, text, attribute);
    WriteLine(x, y, buffer.Width(), 1, buffer);
}

void View::HandleEvent(Event& event) {
    if (event.what == evMouseDown && !(state & (sfSelected | sfDisabled)) && (options & ofSelectable)) {
        Select();
        // Without ofFirstClick the selecting click is used up, so a derived class that calls this
        // first finds evNothing and does not act on it.
        if (!(options & ofFirstClick)) ClearEvent(event);
    }
}

// Leaves the handling view in infoPtr, which is how Message can tell its caller who took the
// event.
void View::ClearEvent(Event& event) {
    event.what = evNothing;
    event.infoPtr = this;
}

void View::GetEvent(Event& event) {
    if (owner_ != nullptr)
        owner_->GetEvent(event);
    else
        event.what = evNothing;
}

void View::PutEvent(const Event& event) {
    if (owner_ != nullptr) owner_->PutEvent(event);
}

bool View::Valid(std::uint16_t) { return true; }

std::uint16_t View::GetHelpCtx() const { return GetState(sfDragging) ? hcDragging : helpCtx; }

// A plain view has no modal loop, so running it ends at once.
std::uint16_t View::Execute() { return cmCancel; }

// The command goes to the view found by TopView, which need not be this one.
void View::EndModal(std::uint16_t command) {
    if (View* top = TopView()) top->endState_ = command;
}

void View::Select() {
    if (!(options & ofSelectable) || owner_ == nullptr) return;
    if (options & ofTopSelect)
        MakeFirst();
    else
        owner_->SetCurrent(this);
}

void View::MakeFirst() {
    if (owner_ != nullptr) owner_->BringToFront(this);
}

ViewHost* View::host() const {
    const View* root = this;
    while (root->owner_ != nullptr) root = root->owner_;
    return root->rootHost_;
}

void View::Awaken(ViewHost&) {}

bool View::InputEnded() const {
    ViewHost* program = host();
    return program != nullptr && program->InputRanOut();
}

View* View::TopView() {
    if (ViewHost* program = host(); program != nullptr && program->TopView() != nullptr)
        return program->TopView();
    View* top = this;
    for (View* v = this; v != nullptr; v = v->owner_)
        if (v->GetState(sfModal)) return v;
    while (top->owner_ != nullptr) top = top->owner_;
    return top;
}

void View::MoveGrow(Point newOrigin, Point newSize, Rect limits, Point minSize, Point maxSize,
                    std::uint8_t mode) {
    // The inner max keeps the bounds of clamp in order; if they conflict, the minimum size wins.
    newSize.x = std::clamp(newSize.x, minSize.x, std::max(minSize.x, maxSize.x));
    newSize.y = std::clamp(newSize.y, minSize.y, std::max(minSize.y, maxSize.y));
    auto limit = [](int value, int low, int high) { return high < low ? low : std::clamp(value, low, high); };
    // Without the limit flags at least one column stays inside: for limits 0 to 80 and width 20
    // the origin may run from -19 to 79. With both flags it runs from 0 to 60.
    newOrigin.x = limit(newOrigin.x, (mode & dmLimitLoX) ? limits.a.x : limits.a.x - newSize.x + 1,
                        (mode & dmLimitHiX) ? limits.b.x - newSize.x : limits.b.x - 1);
    newOrigin.y = limit(newOrigin.y, (mode & dmLimitLoY) ? limits.a.y : limits.a.y - newSize.y + 1,
                        (mode & dmLimitHiY) ? limits.b.y - newSize.y : limits.b.y - 1);
    // Trims only a view too large for the limits, whose origin was set to the low end: width 100
    // in 0 to 80 becomes 80.
    if (mode & dmLimitHiX) newSize.x = std::min(newSize.x, limits.b.x - newOrigin.x);
    if (mode & dmLimitHiY) newSize.y = std::min(newSize.y, limits.b.y - newOrigin.y);
    Locate(Rect(newOrigin, newOrigin + newSize));
}

// Returns only when the drag is over. Any event other than a mouse down, even a cleared one,
// selects the keyboard.
void View::DragView(Event& event, std::uint8_t mode, Rect limits, Point minSize, Point maxSize) {
    SetState(sfDragging, true);
    if (event.what == evMouseDown)
        DragWithMouse(event, mode, limits, minSize, maxSize);
    else
        DragWithKeyboard(mode, limits, minSize, maxSize);
    SetState(sfDragging, false);
}

void View::DragWithMouse(Event& event, std::uint8_t mode, Rect limits, Point minSize, Point maxSize) {
    Point start = owner_ != nullptr ? owner_->MakeLocal(event.where) : event.where;
    // Keeps the grabbed spot under the mouse: origin (10,5) grabbed at (14,5) gives offset (-4,0),
    // so a mouse at (20,8) puts the origin at (16,8).
    Point offset = (mode & dmDragMove) ? origin_ - start : size_ - start;
    Event e;
    do {
        GetEvent(e);
        // Tested before the event is used, since no button release would come to end the loop.
        if (InputEnded()) break;
        if (e.what & (evMouseMove | evMouseAuto | evMouseUp)) {
            Point mouse = owner_ != nullptr ? owner_->MakeLocal(e.where) : e.where;
            if (mode & dmDragMove)
                MoveGrow(mouse + offset, size_, limits, minSize, maxSize, mode);
            else
                MoveGrow(origin_, mouse + offset, limits, minSize, maxSize, mode);
        }
    } while (e.what != evMouseUp);
}

namespace {

// One key of moving or resizing from the keyboard: arrows move, Shift with arrows resizes,
// Ctrl-Left and Ctrl-Right move by eight, Home/End/PgUp/PgDn go to the edges.
bool KeyboardDragStep(const Event& e, const Rect& limits, Point& origin, Point& size) {
    namespace key = platform::key;
    Point step;
    switch (e.keyCode) {
        case key::Left: step = {-1, 0}; break;
        case key::Right: step = {1, 0}; break;
        case key::Up: step = {0, -1}; break;
        case key::Down: step = {0, 1}; break;
        // Steps may overshoot the limits, as MoveGrow brings the origin back. These keys ignore
        // Shift.
        case key::CtrlLeft: origin.x -= 8; return true;
        case key::CtrlRight: origin.x += 8; return true;
        case key::Home: origin.x = limits.a.x; return true;
        case key::End: origin.x = limits.b.x - size.x; return true;
        case key::PgUp: origin.y = limits.a.y; return true;
        case key::PgDn: origin.y = limits.b.y - size.y; return true;
        default: return false;
    }
    bool shifted = (e.shiftState & (platform::shift::LeftShift | platform::shift::RightShift)) != 0;
    if (shifted)
        size = size + step;
    else
        origin = origin + step;
    return true;
}

}  // namespace

void View::DragWithKeyboard(std::uint8_t mode, Rect limits, Point minSize, Point maxSize) {
    namespace key = platform::key;
    // Each key takes effect at once, so Esc needs the starting bounds to undo them; Enter keeps
    // the current ones.
    const Rect saved = GetBounds();
    for (;;) {
        Event e;
        GetEvent(e);
        if (InputEnded()) return;
        if (e.what != evKeyDown) continue;
        if (e.keyCode == key::Enter) return;
        if (e.keyCode == key::Esc) {
            Locate(saved);
            return;
        }
        Point o = origin_;
        Point s = size_;
        if (!KeyboardDragStep(e, limits, o, s)) continue;
        // Drops the part of the step that the mode does not allow, so Shift with an arrow has no
        // effect without dmDragGrow.
        if (!(mode & dmDragGrow)) s = size_;
        if (!(mode & dmDragMove)) o = origin_;
        MoveGrow(o, s, limits, minSize, maxSize, mode);
    }
}

bool View::CommandEnabled(std::uint16_t command) const {
    ViewHost* program = host();
    return program == nullptr || program->CommandEnabled(command);
}

void* Message(View* receiver, std::uint16_t what, std::uint16_t command, void* infoPtr,
              std::intptr_t infoInt) {
    if (receiver == nullptr) return nullptr;
    Event event;
    event.what = what;
    event.command = command;
    event.infoPtr = infoPtr;
    event.infoInt = infoInt;
    receiver->HandleEvent(event);
    // An event nobody cleared gives null, even if the caller passed an infoPtr.
    return event.what == evNothing ? event.infoPtr : nullptr;
}

}  // namespace yal::tui
