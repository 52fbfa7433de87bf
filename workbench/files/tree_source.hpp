#pragma once

#include "workbench/tree/directory_tree.hpp"

namespace yal::workbench {

// The tree the file manager opens with: the one in WUX_TREE.INI in ProgramDir (for
// whatever drive it was built), else a new scan of the current drive.
DirectoryTree LoadTreeForManager();
// Scans a drive and stores its tree in the cache (a cache that cannot be written only
// costs the next opening a scan); a tree cut at the cache's limits is announced.
DirectoryTree BuildTree(char drive);
// Before MkDir and RmDir: the cached tree no longer holds.
void DeleteTreeCache();

}  // namespace yal::workbench
