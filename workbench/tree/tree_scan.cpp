/*
 * Walks a drive's directories depth first and lays them out as one flat list. ScanDrive resolves
 * the root and hands it to DriveScan, which keeps the directories still to visit on a stack of its
 * own instead of recursing. A directory taken off the stack becomes an item, and its children go
 * on top of whatever still waits, so a whole branch is listed before the next sibling. Rows and
 * connectors are worked out once the list is complete, also when the scan was cut short.
 */
#include "workbench/tree/tree_scan.hpp"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "platform/files/dos_path.hpp"
#include "platform/files/subdirectories.hpp"

namespace yal::workbench {
namespace {

struct IdentityHash {
    std::size_t operator()(const platform::DirectoryIdentity& identity) const {
        return std::hash<std::uint64_t>()(identity.inode * 31 + identity.device);
    }
};

struct Pending {
    std::string hostPath;
    std::string name;
    int depth;
};

constexpr std::size_t kMaxNameLength = 255;  // the cache's length byte

class DriveScan {
public:
    DriveScan(char drive, const std::string& rootPath, platform::DirectoryIdentity root)
        : rootDevice_(root.device) {
        tree_.drive = drive;
        visited_.insert(root);
        // The root gets no item of its own; its children are pushed with depth 1.
        PushChildren(rootPath, 0);
    }

    DirectoryTree Run() && {
        while (!pending_.empty()) {
            // Tested while something still waits: a tree that ends at exactly the limit empties
            // the stack and is not marked as capped.
            if (tree_.items.size() == kMaxTreeItems) {
                tree_.capped = true;
                break;
            }
            Pending next = std::move(pending_.back());
            pending_.pop_back();
            TreeItem item;
            item.name = std::move(next.name);
            item.depth = static_cast<std::uint8_t>(next.depth);
            tree_.items.push_back(std::move(item));
            PushChildren(next.hostPath, next.depth);
        }
        NumberRows(tree_.items);
        SetConnectors(tree_.items);
        return std::move(tree_);
    }

private:
    // Pushed last to first, so that they come off the stack in the directory's order.
    void PushChildren(const std::string& hostPath, int depth) {
        std::vector<platform::Subdirectory> children = platform::ReadSubdirectories(hostPath);
        // Only the entries above this mark are turned round; those below belong to directories
        // found earlier.
        std::size_t mark = pending_.size();
        for (platform::Subdirectory& child : children) {
            if (child.hostName[0] == '.') continue;
            if (child.identity.device != rootDevice_) continue;
            std::string name = platform::HostNameToDos(child.hostName);
            if (name.size() > kMaxNameLength) continue;
            if (!visited_.insert(child.identity).second) continue;
            // Comes after the filters, so only a directory that would have been listed marks the
            // tree as capped.
            if (depth == kMaxTreeDepth) {
                tree_.capped = true;
                break;
            }
            std::string childPath = hostPath;
            if (childPath.back() != '/') childPath += '/';
            childPath += child.hostName;
            pending_.push_back({std::move(childPath), std::move(name), depth + 1});
        }
        std::reverse(pending_.begin() + static_cast<std::ptrdiff_t>(mark), pending_.end());
    }

    std::uint64_t rootDevice_;
    DirectoryTree tree_;
    std::vector<Pending> pending_;
    std::unordered_set<platform::DirectoryIdentity, IdentityHash> visited_;
};

}  // namespace

DirectoryTree ScanDrive(char drive) {
    std::string rootPath = platform::DriveRoot(drive).string();
    std::optional<platform::DirectoryIdentity> root =
        rootPath.empty() ? std::nullopt : platform::IdentityOfDirectory(rootPath);
    if (!root) {
        DirectoryTree empty;
        empty.drive = drive;
        return empty;
    }
    return DriveScan(drive, rootPath, *root).Run();
}

}  // namespace yal::workbench
