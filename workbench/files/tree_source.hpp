#pragma once

#include <string>

#include "workbench/tree/directory_tree.hpp"

namespace yal::tui {
class ViewHost;
}

namespace yal::workbench {

// The cache of the tree is WUX_TREE.INI in the program directory (DOS form, ending with a
// backslash).

// The tree the file manager opens with: the cached one (for whatever drive it was built),
// else a new scan of the current drive.
DirectoryTree LoadTreeForManager(tui::ViewHost& host, const std::string& programDir);
// Scans a drive and stores its tree in the cache (a cache that cannot be written only
// costs the next opening a scan); a tree cut at the cache's limits is announced in a box of
// the program (host).
DirectoryTree BuildTree(tui::ViewHost& host, char drive, const std::string& programDir);
// Before MkDir and RmDir: the cached tree no longer holds.
void DeleteTreeCache(const std::string& programDir);

}  // namespace yal::workbench
