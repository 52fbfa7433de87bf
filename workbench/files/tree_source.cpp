#include "workbench/files/tree_source.hpp"

#include <string>

#include "platform/cp437.hpp"
#include "platform/files/dos_path.hpp"
#include "platform/files/host_file.hpp"
#include "workbench/shell/message_boxes.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/tree/tree_cache.hpp"
#include "workbench/tree/tree_scan.hpp"

namespace yal::workbench {
namespace {

std::string CacheName() { return ProgramDir + std::string(kTreeCacheName); }

}  // namespace

DirectoryTree LoadTreeForManager(tui::ViewHost& host) {
    if (std::optional<DirectoryTree> cached = LoadTreeCache(CacheName())) return std::move(*cached);
    return BuildTree(host, platform::CurrentDrive());
}

DirectoryTree BuildTree(tui::ViewHost& host, char drive) {
    DirectoryTree tree = ScanDrive(drive);
    (void)SaveTreeCache(CacheName(), tree);
    if (tree.capped)
        MessageBox(host,
                   Cp437("\x03" "Der Verzeichnisbaum ist zu groß:\r\x03" "es werden höchstens 65535 Verzeichnisse\r\x03"
                         "in 255 Ebenen gezeigt."),
                   mfInformation | mfOKButton);
    return tree;
}

void DeleteTreeCache() {
    if (platform::IsExistingFile(CacheName())) (void)platform::RemoveFile(CacheName());
}

}  // namespace yal::workbench
