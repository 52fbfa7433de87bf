#pragma once

#include <functional>
#include <memory>
#include <string>

#include "tui/view.hpp"
#include "workbench/tree/directory_tree.hpp"
#include "workbench/tree/tree_navigation.hpp"
#include "workbench/tree/tree_rows.hpp"

namespace yal::workbench {

// The drive's directories drawn as a tree in the file manager. The user moves with the
// cursor keys, by typing the start of a name or with the mouse; each new selection is
// announced to the dialog (cmTreeSelected with the full path, cmTreeIndex), and Space or
// a double click asks for the directory's files (cmShowFiles).
class DirectoryTreeView : public tui::View {
public:
    // How a drive's tree is built anew (a scan, which also rewrites the cache).
    using TreeBuilder = std::function<DirectoryTree(char drive)>;

    DirectoryTreeView(const tui::Rect& bounds, DirectoryTree tree, TreeBuilder rebuild);

    void Draw() override;
    void HandleEvent(tui::Event& event) override;
    // The list colours of the dialog: normal and focused.
    std::string_view GetPalette() const override { return "\x1A\x1B"; }

    const DirectoryTree& tree() const { return tree_; }
    int selected() const { return selected_; }
    int firstLevel() const { return firstLevel_; }
    int firstRow() const { return firstRow_; }
    const std::string& selectedPath() const { return selectedPath_; }

private:
    void SelectDirectory(int index);
    void ScrollToSelection();
    void SelectCurrentDirectory();
    void ReplaceTree(DirectoryTree tree);
    void ShowFiles();
    bool HandleKey(const tui::Event& event);
    void FollowMouse(tui::Event& event);
    int ItemUnder(tui::Point local) const;

    DirectoryTree tree_;
    std::unique_ptr<TreeRows> rows_;
    TreeBuilder rebuild_;
    TreeSearch search_;
    int selected_ = kRootSelected;
    int firstLevel_ = 0;
    int firstRow_ = 1;
    std::string selectedPath_;
};

}  // namespace yal::workbench
