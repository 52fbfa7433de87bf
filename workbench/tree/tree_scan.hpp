#pragma once

#include "workbench/tree/directory_tree.hpp"

namespace yal::workbench {

// Builds the tree of a drive from its root: every plain directory (not hidden: its name
// does not begin with "."), each followed by its own subdirectories, the subdirectories of
// one directory in the order the directory lists them. Symbolic links are not followed,
// the walk stays on the file system of the drive's root and visits no directory twice. At
// the format's limits (depth 255, 65,535 items) the rest is left out and the tree is
// marked as capped. An unmapped drive has no directories.
DirectoryTree ScanDrive(char drive);

}  // namespace yal::workbench
