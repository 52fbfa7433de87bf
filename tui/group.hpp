#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "tui/view.hpp"

namespace yal::tui {

// A view made of views: it owns its subviews in z-order (the last one is in front), keeps
// one of them current, and passes events on in three phases: views marked for
// pre-processing, the current view, views marked for post-processing.
class Group : public View {
public:
    enum class Phase { Focused, PreProcess, PostProcess };

    explicit Group(const Rect& bounds);
    ~Group() override;

    // Inserts in front of the others; a selectable view becomes current when the group has
    // none yet or when it is selected on top (windows).
    View* Insert(std::unique_ptr<View> view);
    template <class T>
    T* Insert(std::unique_ptr<T> view) {
        T* raw = view.get();
        Insert(std::unique_ptr<View>(std::move(view)));
        return raw;
    }
    std::unique_ptr<View> Remove(View* view);
    // Removes and disposes of the view once the current event is done with it.
    void Destroy(View* view);

    View* current() const { return current_; }
    void SetCurrent(View* view);
    void ResetCurrent();
    // Moves the focus to the next (or previous) selectable view in insertion order.
    void SelectNext(bool forwards);
    void BringToFront(View* view);
    void SendToBack(View* view);
    const std::vector<std::unique_ptr<View>>& subviews() const { return subviews_; }
    std::vector<View*> SubviewList() const;
    View* FirstThat(const std::function<bool(View*)>& test) const;
    Phase phase() const { return phase_; }

    void Awaken(ViewHost& host) override;
    void Draw() override;
    void HandleEvent(Event& event) override;
    void ChangeBounds(const Rect& bounds) override;
    void SetState(std::uint16_t flag, bool enable) override;
    bool Valid(std::uint16_t command) override;
    std::uint16_t GetHelpCtx() const override;
    std::uint16_t Execute() override;
    // Runs the view modally inside this group (inserting it for that time if it belongs
    // elsewhere) and returns the ending command. The caller keeps ownership.
    std::uint16_t ExecView(View& view);

private:
    void DrawShadow(const View& view);
    void HandleBy(View* view, Event& event);

    std::vector<std::unique_ptr<View>> subviews_;
    View* current_ = nullptr;
    Phase phase_ = Phase::Focused;
};

}  // namespace yal::tui
