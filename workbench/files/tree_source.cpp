/*
 * Supplies the directory tree of the file manager, from a cache file in the program directory when
 * that loads and otherwise from a drive scan that also rewrites the cache. The functions derive
 * the same cache path, so after a deletion the next load scans again.
 */
#include "workbench/files/tree_source.hpp"

#include <string>

#include "platform/cp437.hpp"
#include "platform/files/dos_path.hpp"
#include "platform/files/host_file.hpp"
#include "workbench/shell/message_boxes.hpp"
#include "workbench/tree/tree_cache.hpp"
#include "workbench/tree/tree_scan.hpp"

namespace yal::workbench {
namespace {

std::string CacheName(const std::string& programDir) { return programDir + std::string(kTreeCacheName); }

}  // namespace

DirectoryTree LoadTreeForManager(tui::ViewHost& host, const std::string& programDir) {
    if (std::optional<DirectoryTree> cached = LoadTreeCache(CacheName(programDir))) return std::move(*cached);
    return BuildTree(host, platform::CurrentDrive(), programDir);
}

DirectoryTree BuildTree(tui::ViewHost& host, char drive, const std::string& programDir) {
    DirectoryTree tree = ScanDrive(drive);
    (void)SaveTreeCache(CacheName(programDir), tree);
    // The cache is written before this test, so a capped tree is stored as well, and a later load
    // that takes it from the cache shows no box.
    if (tree.capped)
        MessageBox(host,
                   Cp437("\x03" "Der Verzeichnisbaum ist zu groß:\r\x03" "es werden höchstens 65535 Verzeichnisse\r\x03"
                         "in 255 Ebenen gezeigt."),
                   mfInformation | mfOKButton);
    return tree;
}

void DeleteTreeCache(const std::string& programDir) {
    std::string cache = CacheName(programDir);
    if (platform::IsExistingFile(cache)) (void)platform::RemoveFile(cache);
}

}  // namespace yal::workbench
