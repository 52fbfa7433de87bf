#pragma once

#include <memory>

#include "tui/editor/editor_key_map.hpp"
#include "tui/editor/file_editor.hpp"
#include "tui/view.hpp"

namespace yal::tui {

class PositionIndicator;
class ScrollBar;

// The view of a file editor: draws the part of the text in view with the marked block,
// turns keys, mouse and commands into editing, and keeps its scroll bars, its position
// indicator and the editing commands of the program in step. Scroll bars and indicator may
// be null; they are shown only while the view is active. Palette: 1 text, 2 marked text.
class EditorView : public View {
public:
    EditorView(const Rect& bounds, ScrollBar* horizontal, ScrollBar* vertical, PositionIndicator* indicator,
               std::unique_ptr<FileEditor> editor);

    FileEditor& editor() { return *editor_; }
    const FileEditor& editor() const { return *editor_; }

    // After a change made from outside (inserting text, loading): shows the new state.
    void Update();

    void Draw() override;
    void HandleEvent(Event& event) override;
    void SetState(std::uint16_t flag, bool enable) override;
    void ChangeBounds(const Rect& bounds) override;
    // cmValid: the file was loaded; cmClose and cmQuit: a modified text may be dropped.
    bool Valid(std::uint16_t command) override;
    std::string_view GetPalette() const override { return "\x06\x07"; }

protected:
    // Enables the editing commands that apply now (while focused), or disables them all.
    virtual void UpdateCommands();

private:
    bool HandleKey(const Event& event);
    bool HandleCommand(std::uint16_t command);
    void TrackMouse(Event& event);
    std::size_t PositionAtMouse(Point global) const;
    void SyncScrollBars();
    void ShowDecorations(bool show);

    std::unique_ptr<FileEditor> editor_;
    EditorKeyMap keyMap_;
    ScrollBar* horizontal_;
    ScrollBar* vertical_;
    PositionIndicator* indicator_;
    bool updating_ = false;
};

}  // namespace yal::tui
