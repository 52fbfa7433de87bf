/*
 * Runs a set of child views as one view: it draws them, routes events to them, hands on state and
 * size changes, and can run one modally. The children lie back to front in subviews_, so drawing
 * walks it forwards and the mouse search walks it backwards. current_ points into that vector
 * without owning; while the group lives it changes through SetCurrent, which keeps the selected
 * and focused flags in step. Execute loops until endState_ stays nonzero after Valid, or the input
 * ends.
 */
#include "tui/group.hpp"

#include <algorithm>

#include "tui/view_host.hpp"

namespace yal::tui {

namespace {
constexpr std::uint8_t kShadowAttribute = 0x08;
}

Group::Group(const Rect& bounds) : View(bounds) { eventMask = 0xFFFF; }

Group::~Group() {
    // Cleared first so that current_ does not point to a destroyed view while the subviews go one
    // by one, front to back.
    current_ = nullptr;
    while (!subviews_.empty()) subviews_.pop_back();
}

namespace {

bool Selectable(const View& view) {
    return (view.options & ofSelectable) && view.GetState(sfVisible) && !view.GetState(sfDisabled);
}

// The first selectable view becomes current, or one selected on top (windows).
bool TakesFocusOnInsert(const View& view, const View* current) {
    return Selectable(view) && (current == nullptr || (view.options & ofTopSelect));
}

}  // namespace

View* Group::Insert(std::unique_ptr<View> view) {
    View* raw = view.get();
    // Awakened before it is judged for focus below, since that may disable it; a group without a
    // host leaves this to its own Awaken.
    if (ViewHost* program = host()) raw->Awaken(*program);
    raw->owner_ = this;
    if (raw->options & ofCenterX) raw->origin_.x = (size_.x - raw->size_.x) / 2;
    if (raw->options & ofCenterY) raw->origin_.y = (size_.y - raw->size_.y) / 2;
    subviews_.push_back(std::move(view));
    if (TakesFocusOnInsert(*raw, current_)) SetCurrent(raw);
    DrawView();
    return raw;
}

// A group built before it reached the program may hold views the program's state now
// disables; the current view is then the one the insertions would have chosen.
void Group::Awaken(ViewHost& host) {
    for (const std::unique_ptr<View>& view : subviews_) view->Awaken(host);
    if (current_ == nullptr || !current_->GetState(sfDisabled)) return;
    // Replays the insertion rule on the states as they are now: the first selectable view is
    // taken, and each later selectable one with ofTopSelect replaces it. With none left, the group
    // has no current view.
    View* chosen = nullptr;
    for (const std::unique_ptr<View>& view : subviews_)
        if (TakesFocusOnInsert(*view, chosen)) chosen = view.get();
    SetCurrent(chosen);
}

std::unique_ptr<View> Group::Remove(View* view) {
    auto it = std::find_if(subviews_.begin(), subviews_.end(),
                           [view](const std::unique_ptr<View>& v) { return v.get() == view; });
    if (it == subviews_.end()) return nullptr;
    bool wasCurrent = current_ == view;
    // Done while the view is still owned, so that it gets the calls that take away its focus and
    // selection. ResetCurrent runs after the erase and so cannot pick it again.
    if (wasCurrent) SetCurrent(nullptr);
    std::unique_ptr<View> owned = std::move(*it);
    subviews_.erase(it);
    owned->owner_ = nullptr;
    if (wasCurrent) ResetCurrent();
    DrawView();
    return owned;
}

void Group::Destroy(View* view) {
    std::unique_ptr<View> owned = Remove(view);
    // With a host the view outlives this call, because one of its own handlers may still be
    // running; without a host it dies on return.
    if (ViewHost* program = host(); program != nullptr && owned != nullptr) program->Dispose(std::move(owned));
}

void Group::SetCurrent(View* view) {
    if (current_ == view) return;
    View* old = current_;
    if (old != nullptr) {
        // Focus is passed on only if the group itself has it; otherwise the new view is merely
        // selected and gets the focus later through SetState.
        if (GetState(sfFocused)) old->SetState(sfFocused, false);
        old->SetState(sfSelected, false);
    }
    current_ = view;
    if (view != nullptr) {
        view->SetState(sfSelected, true);
        if (GetState(sfFocused)) view->SetState(sfFocused, true);
    }
}

void Group::ResetCurrent() {
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
        View* v = it->get();
        if (v != current_ && (v->options & ofSelectable) && v->GetState(sfVisible) &&
            !v->GetState(sfDisabled)) {
            SetCurrent(v);
            return;
        }
    }
    SetCurrent(nullptr);
}

void Group::SelectNext(bool forwards) {
    std::vector<View*> list = SubviewList();
    if (list.empty()) return;
    auto at = std::find(list.begin(), list.end(), current_);
    int n = static_cast<int>(list.size());
    int index = at == list.end() ? (forwards ? -1 : n) : static_cast<int>(at - list.begin());
    for (int step = 1; step <= n; ++step) {
        // The remainder can be negative in C++, hence the second + n: with n = 3, index 0 and one
        // step back, -1 % 3 is -1 and i becomes 2. Without a current view the first step lands on
        // index 0 forwards or n - 1 backwards.
        int i = ((index + (forwards ? step : -step)) % n + n) % n;
        View* v = list[static_cast<std::size_t>(i)];
        if ((v->options & ofSelectable) && v->GetState(sfVisible) && !v->GetState(sfDisabled)) {
            v->Select();
            return;
        }
    }
}

void Group::BringToFront(View* view) {
    auto it = std::find_if(subviews_.begin(), subviews_.end(),
                           [view](const std::unique_ptr<View>& v) { return v.get() == view; });
    if (it == subviews_.end()) return;
    // Moves one view to the end and keeps the order of the rest: with B, the list A B C D becomes
    // A C D B.
    std::rotate(it, it + 1, subviews_.end());
    if (view->options & ofSelectable) SetCurrent(view);
    DrawView();
}

void Group::SendToBack(View* view) {
    auto it = std::find_if(subviews_.begin(), subviews_.end(),
                           [view](const std::unique_ptr<View>& v) { return v.get() == view; });
    if (it == subviews_.end()) return;
    std::rotate(subviews_.begin(), it, it + 1);
    DrawView();
}

std::vector<View*> Group::SubviewList() const {
    std::vector<View*> list;
    list.reserve(subviews_.size());
    for (const auto& v : subviews_) list.push_back(v.get());
    return list;
}

View* Group::FirstThat(const std::function<bool(View*)>& test) const {
    for (const auto& v : subviews_)
        if (test(v.get())) return v.get();
    return nullptr;
}

void Group::Draw() {
    for (const auto& v : subviews_) {
        if (!v->GetState(sfVisible)) continue;
        v->Draw();
        if (v->GetState(sfShadow)) DrawShadow(*v);
    }
}

void Group::DrawShadow(const View& view) {
    int width = 2;
    if (ViewHost* program = host()) width = program->ShadowWidth();
    Point size = view.size();
    View& target = const_cast<View&>(view);
    // The two strips meet without overlapping, so no cell is shaded twice. For a 10 by 4 view and
    // width 2 they cover columns 10 to 11 in rows 1 to 4, and columns 2 to 9 in row 4.
    target.ShadeRect(Rect(size.x, 1, size.x + width, size.y + 1), kShadowAttribute);
    target.ShadeRect(Rect(width, size.y, size.x, size.y + 1), kShadowAttribute);
}

void Group::HandleBy(View* view, Event& event) {
    if (view == nullptr || event.what == evNothing) return;
    // Events that are neither positional nor focused still reach a disabled view.
    if (view->GetState(sfDisabled) && (event.what & (positionalEvents | focusedEvents))) return;
    if (event.what & view->eventMask) view->HandleEvent(event);
}

void Group::HandleEvent(Event& event) {
    View::HandleEvent(event);
    if (event.what == evNothing) return;
    // A copy, because a handler may insert, remove or reorder subviews while the loops run.
    std::vector<View*> list = SubviewList();
    if (event.what & focusedEvents) {
        // A handler that clears the event ends its journey without a break here, since HandleBy
        // ignores evNothing.
        phase_ = Phase::PreProcess;
        for (View* v : list)
            if (v->options & ofPreProcess) HandleBy(v, event);
        phase_ = Phase::Focused;
        HandleBy(current_, event);
        phase_ = Phase::PostProcess;
        for (View* v : list)
            if (v->options & ofPostProcess) HandleBy(v, event);
        phase_ = Phase::Focused;
    } else if (event.what & positionalEvents) {
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if ((*it)->GetState(sfVisible) && (*it)->MouseInView(event.where)) {
                HandleBy(*it, event);
                break;
            }
        }
    } else {
        for (View* v : list) HandleBy(v, event);
    }
}

void Group::ChangeBounds(const Rect& bounds) {
    // Taken before size_ changes; a pure move gives a zero delta and leaves the subviews' bounds
    // alone.
    Point delta = (bounds.b - bounds.a) - size_;
    origin_ = bounds.a;
    size_ = bounds.b - bounds.a;
    if (delta != Point{}) {
        for (View* v : SubviewList()) {
            Rect r;
            v->CalcBounds(r, delta);
            v->ChangeBounds(r);
        }
    }
    DrawView();
}

void Group::SetState(std::uint16_t flag, bool enable) {
    View::SetState(flag, enable);
    if (flag & (sfActive | sfDragging))
        for (View* v : SubviewList()) v->SetState(flag, enable);
    if (flag == sfFocused && current_ != nullptr) current_->SetState(sfFocused, enable);
}

bool Group::Valid(std::uint16_t command) {
    if (command == cmReleasedFocus) return current_ == nullptr || current_->Valid(command);
    for (View* v : SubviewList())
        if (!v->Valid(command)) return false;
    return true;
}

std::uint16_t Group::GetHelpCtx() const {
    std::uint16_t h = current_ != nullptr ? current_->GetHelpCtx() : hcNoContext;
    return h != hcNoContext ? h : View::GetHelpCtx();
}

std::uint16_t Group::Execute() {
    endState_ = 0;
    do {
        Event event;
        GetEvent(event);
        if (InputEnded()) {
            endState_ = cmCancel;
            break;
        }
        HandleEvent(event);
        // A refusal by Valid resets the end state, so the loop goes on as if nobody had asked to
        // end.
        if (endState_ != 0 && !Valid(endState_)) endState_ = 0;
    } while (endState_ == 0);
    return endState_;
}

std::uint16_t Group::ExecView(View& view) {
    // A view that belongs to another group cannot run here.
    if (InputEnded() || (view.owner_ != nullptr && view.owner_ != this)) return cmCancel;
    ViewHost* program = host();
    View* savedCurrent = current_;
    CommandSet savedCommands;
    if (program != nullptr) savedCommands = program->commands();
    bool inserted = false;
    if (view.owner_ != this) {
        // The group holds this pointer only while the view runs; release() below gives it up
        // without deleting, as the caller owns the view.
        Insert(std::unique_ptr<View>(&view));
        inserted = true;
    }
    view.Select();
    view.SetState(sfModal, true);
    if (program != nullptr) program->PushModal(&view);
    std::uint16_t result = view.Execute();
    if (program != nullptr) program->PopModal(&view);
    view.SetState(sfModal, false);
    if (inserted) (void)Remove(&view).release();
    if (savedCurrent != nullptr && savedCurrent->owner_ == this) savedCurrent->Select();
    if (program != nullptr) program->SetCommands(savedCommands);
    return result;
}

}  // namespace yal::tui
