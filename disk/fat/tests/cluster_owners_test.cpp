/*
 * Checks which file ClusterOwners names for a cluster, on small volumes built in memory. Load runs
 * the whole sequence the class depends on: load the volume, build the map, which also clears the
 * directory clusters in the table, and only then work out the owners. The tests then ask Find
 * about single clusters, with end offsets on either side of a file's end. Clusters have 512 bytes
 * throughout.
 */
#include "disk/fat/cluster_owners.hpp"

#include <gtest/gtest.h>

#include "disk/fat/directory_walk.hpp"
#include "disk/fat/testing/memory_volume.hpp"

namespace yal::fat {
namespace {

using testing::VolumeBuilder;

// BuildMap requires an observer, but these tests look only at the finished map.
class Quiet : public WalkObserver {
public:
    void EntryFound(const WalkEntry&) override {}
    void PieceDone() override {}
};

class ClusterOwnersTest : public ::testing::Test {
protected:
    void Load(const VolumeBuilder& builder) {
        disk_ = std::make_unique<testing::MemoryDisk>(builder.Disk());
        auto volume = Volume::Load(*disk_, 0, memory_);
        ASSERT_TRUE(volume.ok());
        volume_.emplace(std::move(*volume));
        Quiet quiet;
        auto map = BuildMap(*volume_, memory_, quiet);
        ASSERT_TRUE(map.ok());
        map_.emplace(std::move(*map));
        // Built from the members rather than the locals above, because ClusterOwners has pointers
        // to a volume and a map, which must stay in place while owners_ is used.
        auto owners = ClusterOwners::Build(*volume_, *map_, memory_);
        ASSERT_TRUE(owners.ok());
        owners_.emplace(std::move(*owners));
    }
    // Declared first and therefore destroyed last; the map holds a pointer to it.
    WorkingMemory memory_{1 << 22};
    std::unique_ptr<testing::MemoryDisk> disk_;
    std::optional<Volume> volume_;
    std::optional<DirectoryMap> map_;
    std::optional<ClusterOwners> owners_;
};

TEST_F(ClusterOwnersTest, NamesTheFileOffsetAndTheAreaBeyondTheEnd) {
    VolumeBuilder b(64);
    b.RootEntry(0, "SUB        ", 0x10, 2);
    b.Chain({2});
    b.DirEntry(2, 0, "DATA    BIN", 0x20, 4, 1100);  // 4 → 6 → 5: 512 + 512 + 76 bytes
    b.Chain({4, 6, 5});
    Load(b);
    ClusterOwner first = owners_->Find(4, 10);
    EXPECT_EQ(first.kind, OwnerKind::InFile);
    EXPECT_EQ(first.path, "\\SUB\\DATA.BIN");
    EXPECT_EQ(first.offset, 0u);
    EXPECT_FALSE(first.deleted);
    // At cluster 6 there are 1100 - 512 = 588 bytes to go, fewer than the 600 asked for, yet the
    // file goes on in cluster 5.
    EXPECT_EQ(owners_->Find(6, 600).offset, 512u) << "the end offset counts only in the last cluster";
    ClusterOwner last = owners_->Find(5, 76);
    EXPECT_EQ(last.kind, OwnerKind::InFile);
    EXPECT_EQ(last.offset, 1024u);
    // The last cluster holds 1100 - 1024 = 76 bytes of the file, so a hit ending at 77 reaches
    // past its end.
    ClusterOwner beyond = owners_->Find(5, 77);
    EXPECT_EQ(beyond.kind, OwnerKind::BeyondEndOfFile);
    EXPECT_TRUE(beyond.path.empty());
    EXPECT_EQ(owners_->Find(2, 1).kind, OwnerKind::NotFound) << "directory clusters belong to nobody";
    EXPECT_EQ(owners_->Find(7, 1).kind, OwnerKind::NotFound);
}

TEST_F(ClusterOwnersTest, DeletedFilesOwnOnlyTheirFirstCluster) {
    VolumeBuilder b(64);
    b.RootEntry(0, "\xE5" "IRDEL     ", 0x10, 2);  // a deleted directory is a file record
    b.RootEntry(1, "\xE5" "OLD    TXT", 0x20, 10, 2000);
    Load(b);
    ClusterOwner owner = owners_->Find(10, 2000);
    EXPECT_EQ(owner.kind, OwnerKind::InFile);
    EXPECT_EQ(owner.path, "\\\xE5OLD.TXT");
    EXPECT_TRUE(owner.deleted);
    EXPECT_EQ(owners_->Find(11, 1).kind, OwnerKind::NotFound);
    EXPECT_EQ(owners_->Find(2, 1).path, "\\\xE5IRDEL");
}

TEST_F(ClusterOwnersTest, ALiveFileBeatsADeletedEntryThatStillNamesItsCluster) {
    // The root's entries are visited first: the deleted entry there names cluster 10, which a
    // live file in a subdirectory reuses for its first of two clusters.
    VolumeBuilder b(64);
    // The literal is split because A is a hex digit and would otherwise be read as part of the
    // \xE5 escape.
    b.RootEntry(0, "\xE5" "ALT    TXT", 0x20, 10, 100);
    b.RootEntry(1, "SUB        ", 0x10, 2);
    b.Chain({2});
    b.DirEntry(2, 0, "NEU     TXT", 0x20, 10, 700);
    b.Chain({10, 11});
    Load(b);
    // 200 lies beyond the deleted entry's 100 bytes but within the live file's 700, so the kind
    // shows whose size was used.
    ClusterOwner first = owners_->Find(10, 200);
    EXPECT_EQ(first.kind, OwnerKind::InFile) << "the deleted entry's 100 bytes must not decide";
    EXPECT_EQ(first.path, "\\SUB\\NEU.TXT");
    EXPECT_FALSE(first.deleted);
    // 700 - 512 = 188 is the last end offset still inside the file.
    EXPECT_EQ(owners_->Find(11, 188).path, "\\SUB\\NEU.TXT");
}

TEST_F(ClusterOwnersTest, TheFirstFileInVisitOrderWinsAndLoopsEnd) {
    VolumeBuilder b(64);
    b.RootEntry(0, "EARLY   TXT", 0x20, 20, 5000);
    b.RootEntry(1, "LATE    TXT", 0x20, 21, 5000);  // listed first: lists are in reverse order
    // EARLY reaches cluster 21 with 5000 - 512 = 4488 bytes to go, fewer than the 5000 LATE had
    // there, so its walk stops and it keeps only cluster 20.
    b.SetEntry(20, 21);
    b.SetEntry(21, 22);
    b.SetEntry(22, 21);  // a loop
    // The size alone would allow millions of steps round this loop; the walk must end on coming
    // back to cluster 30 with fewer bytes than before.
    b.RootEntry(2, "HUGE    TXT", 0x20, 30, 0xFFFFFFFF);
    b.SetEntry(30, 31);
    b.SetEntry(31, 30);
    Load(b);
    EXPECT_EQ(owners_->Find(21, 1).path, "\\LATE.TXT");
    EXPECT_EQ(owners_->Find(22, 1).path, "\\LATE.TXT");
    EXPECT_EQ(owners_->Find(20, 1).path, "\\EARLY.TXT");
    EXPECT_EQ(owners_->Find(31, 1).offset, 512u);
}

}  // namespace
}  // namespace yal::fat
