// Feeds damaged volumes to the loader, the directory walk and the cluster owners. An input
// is a list of byte changes to one of two small, healthy volumes (FAT12 and FAT16 with a
// few nested directories and files); the changes land in the boot sector, the table and
// the directories, where a damaged disk hurts. Without arguments it runs a deterministic
// smoke pass of random inputs; with file arguments it runs those inputs.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "disk/fat/cluster_owners.hpp"
#include "disk/fat/directory_walk.hpp"
#include "disk/fat/testing/memory_volume.hpp"
#include "disk/fat/volume.hpp"

namespace yal::fat {
namespace {

class CountingObserver : public WalkObserver {
public:
    void EntryFound(const WalkEntry& entry) override { names += entry.name.size(); }
    void PieceDone() override { ++pieces; }
    std::size_t names = 0;
    long pieces = 0;
};

const std::vector<std::uint8_t>& Base(bool sixteenBit) {
    static std::vector<std::uint8_t> volumes[2];
    std::vector<std::uint8_t>& volume = volumes[sixteenBit];
    if (!volume.empty()) return volume;
    // The FAT16 volume claims more sectors than the image holds: reads beyond it fail.
    testing::VolumeBuilder b(sixteenBit ? 5000 : 64, 2, 32);
    b.RootEntry(0, "LABEL      ", 0x08, 0);
    b.RootEntry(1, "DIR        ", 0x10, 2);
    b.RootEntry(2, "FILE    TXT", 0x20, 5, 1500);
    b.RootEntry(3, "\xE5" "ONE    TXT", 0x20, 9, 100);
    b.DirEntry(2, 0, ".          ", 0x10, 2);
    b.DirEntry(2, 1, "..         ", 0x10, 0);
    b.DirEntry(2, 2, "SUB        ", 0x10, 3);
    b.DirEntry(2, 3, "IN      DAT", 0x20, 8, 10);
    b.DirEntry(3, 0, "DEEP    BIN", 0x20, 10, 600);
    b.Chain({2});
    b.Chain({3});
    b.Chain({5, 6, 7});
    b.Chain({8});
    b.Chain({10, 11});
    volume.assign(b.bytes().begin(), b.bytes().begin() + 64 * 512);
    return volume;
}

// Byte changes: first byte picks the volume, then triples of offset (two bytes) and value.
long walked = 0;

void RunOne(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    std::vector<std::uint8_t> image = Base(data[0] & 1);
    for (std::size_t at = 1; at + 2 < size; at += 3) {
        std::size_t offset = (data[at] | data[at + 1] << 8) % image.size();
        image[offset] = data[at + 2];
    }
    testing::MemoryDisk disk(image, 512);
    WorkingMemory memory(256ull << 20);
    auto volume = Volume::Load(disk, 0, memory);
    if (!volume) return;
    CountingObserver observer;
    auto map = BuildMap(*volume, memory, observer);
    if (!map) return;
    auto owners = ClusterOwners::Build(*volume, *map, memory);
    if (!owners) return;
    ++walked;
    std::size_t found = 0;
    for (std::uint32_t cluster = 0; cluster < volume->ClusterLimit() + 2; ++cluster)
        found += owners->Find(cluster, 1).path.size();
    if (observer.pieces < 0 || found == static_cast<std::size_t>(-1)) std::abort();
}

#ifndef YAL_LIBFUZZER
// Changes aimed where damage matters: the boot sector fields, the table, the root and
// the first directory clusters.
std::vector<std::uint8_t> RandomInput(std::mt19937& random) {
    static const std::pair<int, int> kAreas[] = {{11, 36}, {512, 1536}, {1536, 2560}, {2560, 4608}};
    std::vector<std::uint8_t> input{static_cast<std::uint8_t>(random())};
    int changes = 1 + static_cast<int>(random() % 12);
    for (int i = 0; i < changes; ++i) {
        auto [from, to] = kAreas[random() % 4];
        int offset = from + static_cast<int>(random() % static_cast<unsigned>(to - from));
        std::uint8_t value = static_cast<std::uint8_t>(random() % 4 == 0 ? 0xFF : random());
        input.push_back(static_cast<std::uint8_t>(offset));
        input.push_back(static_cast<std::uint8_t>(offset >> 8));
        input.push_back(value);
    }
    return input;
}

#endif
}  // namespace
}  // namespace yal::fat

#ifdef YAL_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    yal::fat::RunOne(data, size);
    return 0;
}
#else
int main(int argc, char** argv) {
    if (argc > 1) {
        for (int i = 1; i < argc; ++i) {
            std::ifstream file(argv[i], std::ios::binary);
            std::vector<std::uint8_t> input((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            yal::fat::RunOne(input.data(), input.size());
        }
        return 0;
    }
    std::mt19937 random(20261222);
    const int rounds = 3000;
    for (int round = 0; round < rounds; ++round) {
        std::vector<std::uint8_t> input = yal::fat::RandomInput(random);
        yal::fat::RunOne(input.data(), input.size());
    }
    std::printf("%d damaged volumes, %ld of them walked to the end\n", rounds, yal::fat::walked);
    return 0;
}
#endif
