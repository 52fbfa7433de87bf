#pragma once

#include "tui/view.hpp"

namespace yal::tui {

// A vertical (one column wide) or horizontal scroll bar. Palette: 1 page area, 2 arrows,
// 3 indicator. Every change of the value is broadcast to the owner (cmScrollBarChanged).
class ScrollBar : public View {
public:
    enum class Part { LeftArrow, RightArrow, PageLeft, PageRight, UpArrow, DownArrow, PageUp, PageDown, Indicator, None };

    explicit ScrollBar(const Rect& bounds);

    int value = 0;
    int minValue = 0;
    int maxValue = 0;
    int pageStep = 1;
    int arrowStep = 1;

    void SetParams(int newValue, int newMin, int newMax, int newPageStep, int newArrowStep);
    void SetRange(int newMin, int newMax) { SetParams(value, newMin, newMax, pageStep, arrowStep); }
    void SetStep(int newPageStep, int newArrowStep) { SetParams(value, minValue, maxValue, newPageStep, newArrowStep); }
    void SetValue(int newValue) { SetParams(newValue, minValue, maxValue, pageStep, arrowStep); }
    bool Vertical() const { return size_.x == 1; }

    void Draw() override;
    void HandleEvent(Event& event) override;
    std::string_view GetPalette() const override { return "\x04\x05\x05"; }
    // Tells the owner that the value changed.
    virtual void ScrollDraw();
    virtual int ScrollStep(Part part) const;

private:
    int Length() const { return Vertical() ? size_.y : size_.x; }
    int IndicatorPos() const;
    Part PartAt(Point local) const;
    void DragIndicator(Event& event);
    void RepeatStep(Event& event, Part part);
    bool HandleKey(const Event& event);
};

}  // namespace yal::tui
