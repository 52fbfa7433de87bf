#pragma once

#include <string>
#include <vector>

#include "tui/view.hpp"

namespace yal::tui {

// A group of marked items in columns (as many rows as the view is high). Arrow keys move,
// Space or a click presses, a hot letter selects and presses. Palette: 1 normal, 2 selected,
// 3 short-cut, 4 disabled.
class Cluster : public View {
public:
    Cluster(const Rect& bounds, std::vector<std::string> items);

    void Draw() override;
    void HandleEvent(Event& event) override;
    void SetState(std::uint16_t flag, bool enable) override;
    std::string_view GetPalette() const override { return "\x10\x11\x12\x1F"; }

    std::uint32_t value = 0;
    std::uint32_t enableMask = 0xFFFFFFFF;
    int selected() const { return sel_; }
    const std::vector<std::string>& items() const { return items_; }
    void SetValue(std::uint32_t newValue);
    bool ItemEnabled(int item) const { return item < 32 && (enableMask >> item) & 1; }

protected:
    virtual bool Mark(int item) const = 0;
    virtual void Press(int item) = 0;
    virtual void MovedTo(int item);
    virtual std::string_view Icon() const = 0;
    virtual std::uint8_t MarkChar() const = 0;

private:
    int ItemAt(Point local) const;
    int ColumnOf(int item) const;
    void MoveTo(int item);
    std::vector<std::string> items_;
    int sel_ = 0;
};

// Check boxes: item i is bit i of the value.
class CheckBoxes : public Cluster {
public:
    using Cluster::Cluster;
    bool Checked(int item) const { return Mark(item); }

protected:
    bool Mark(int item) const override { return (value >> item) & 1; }
    void Press(int item) override { value ^= 1u << item; }
    std::string_view Icon() const override { return " [ ] "; }
    std::uint8_t MarkChar() const override { return 'X'; }
};

// Radio buttons: the value is the index of the chosen item.
class RadioButtons : public Cluster {
public:
    using Cluster::Cluster;

protected:
    bool Mark(int item) const override { return value == static_cast<std::uint32_t>(item); }
    void Press(int item) override { value = static_cast<std::uint32_t>(item); }
    void MovedTo(int item) override { value = static_cast<std::uint32_t>(item); }
    std::string_view Icon() const override { return " ( ) "; }
    std::uint8_t MarkChar() const override { return 0x07; }
};

}  // namespace yal::tui
