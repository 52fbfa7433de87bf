#pragma once

#include <memory>

#include "tui/editor/edit_window.hpp"
#include "workbench/editor/workbench_editor.hpp"

namespace yal::workbench {

// An editor window of the workbench: the framework's, answering the workbench's own editor
// commands while it has the focus: raw printing of the text or the marked block, help on
// the word at the cursor, inserting the pending text, and going to a line and column.
class WorkbenchEditWindow : public tui::EditWindow {
public:
    WorkbenchEditWindow(const tui::Rect& bounds, std::unique_ptr<WorkbenchEditor> editor, int number);

    WorkbenchEditor& workbenchEditor() const { return static_cast<WorkbenchEditor&>(editor()); }

    void HandleEvent(tui::Event& event) override;
    void SetState(std::uint16_t flag, bool enable) override;

private:
    void InsertPendingText();
    void GoToLine();
    void ShowTextHelp();
};

}  // namespace yal::workbench
