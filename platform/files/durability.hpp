#pragma once

namespace yal::platform {

// How far the replacement of a file is protected. Both kinds are written into a new file
// beside the old one and renamed over it only when complete, so that a killed run or a
// full disk leaves the old file whole.
enum class Durability {
    // A file a user wrote or one that holds state (a label file, an edited text, settings):
    // it also reaches the disk before its name does, so that after a power cut it is the
    // old file or the whole new one.
    Synced,
    // A file the program makes again from its input in the same way (a converted table, a
    // sector dump, a search report, a preview): a power cut may cut it, and the next run
    // makes it again, so the run does not wait for the disk.
    Remade,
};

}  // namespace yal::platform
