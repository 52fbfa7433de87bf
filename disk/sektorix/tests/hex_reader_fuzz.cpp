// Feeds the hex work file reader with mutated work files. Built as a normal program it
// runs a short deterministic pass (a CTest test); with -DYAL_LIBFUZZER it is a libFuzzer
// target instead.
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "disk/sektorix/command_line.hpp"
#include "disk/hex_block_format.hpp"
#include "disk/hex_block_reader.hpp"
#include "disk/work_file_header.hpp"
#include "platform/testing/fuzz_driver.hpp"

namespace {

// Reads blocks until the first error, at most eight, so that a reader which keeps succeeding
// cannot hold up the pass.
void ReadAllBlocks(std::string_view text, std::size_t sectorSize, yal::sektorix::HexOnly hexOnly) {
    yal::sektorix::WorkFileLines lines(text);
    yal::sektorix::HexBlockReader reader(lines);
    std::vector<std::uint8_t> sector(sectorSize);
    for (int block = 0; block < 8; ++block)
        if (!reader.ReadBlock(sector, hexOnly).ok()) break;
}

// Puts one input through the block reader in four combinations of sector size and hexOnly, then
// through the header parser and the command line scan. Results are dropped, since a mutated file
// may rightly be refused.
void FuzzOne(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (std::size_t sectorSize : {128u, 512u})
        for (auto hexOnly : {yal::sektorix::HexOnly::Off, yal::sektorix::HexOnly::On})
            ReadAllBlocks(text, sectorSize, hexOnly);
    (void)yal::sektorix::ParseHeader(std::span<const std::uint8_t>(data, size));
    // Made anew for each input, so that a finding depends on that input alone.
    yal::sektorix::RunSettings settings;
    (void)yal::sektorix::ScanCommandLine(text.substr(0, 255), settings);
}

// A well-formed file of two sectors for the mutations to start from.
std::string Seed() {
    std::string text = "sektorix,RH,02,00000000,00000002\r\n\r\n";
    std::vector<std::uint8_t> sector(512);
    // 7 is odd, so i * 7 runs through all 256 byte values, twice in 512 bytes.
    for (std::size_t i = 0; i < sector.size(); ++i) sector[i] = static_cast<std::uint8_t>(i * 7);
    yal::sektorix::AppendSectorBlock(text, 0, sector);
    yal::sektorix::AppendSectorBlock(text, 1, sector);
    return text;
}

#ifndef YAL_LIBFUZZER
// Works on its own copy, so the caller's seed stays whole, and makes one to eight edits.
std::string Mutate(std::string text, std::mt19937& random) {
    static const std::string kPieces[] = {"\r\n", "\n", ":", "=", " ", "-", "FFFFFFFF", "\xFA", "\xB3", "0", "\x1A",
                                          "999999999999", "/r:c,", "/i:", "-W"};
    int edits = 1 + static_cast<int>(random() % 8);
    // An edit can empty the text, for example a cut at position 0, and random() % 0 would then be
    // undefined.
    for (int i = 0; i < edits && !text.empty(); ++i) {
        std::size_t at = random() % text.size();
        switch (random() % 5) {
            case 0: text[at] = static_cast<char>(random()); break;
            // erase stops at the end of the text by itself when fewer bytes are left.
            case 1: text.erase(at, 1 + random() % 100); break;
            case 2: text.insert(at, kPieces[random() % std::size(kPieces)]); break;
            case 3: text.resize(at); break;
            default: text.insert(at, std::string(random() % 300, static_cast<char>(random()))); break;
        }
    }
    return text;
}

#endif

}  // namespace

#ifdef YAL_LIBFUZZER
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // libFuzzer calls this once, before the first input.
    yal::fuzz::SeedEmptyCorpus(*argc, *argv, {Seed()});
    return 0;
}
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzOne(data, size);
    return 0;
}

#ifndef YAL_LIBFUZZER
int main(int argc, char** argv) {
    int rounds = argc > 1 ? std::atoi(argv[1]) : 3000;
    // A fixed seed, so that a failing round comes back on the next run.
    std::mt19937 random(20261222);
    const std::string seed = Seed();
    for (int round = 0; round < rounds; ++round) {
        // Every tenth round, from round 0, takes one byte repeated up to 1,999 times instead of an
        // edited seed.
        std::string input = round % 10 == 0 ? std::string(random() % 2000, static_cast<char>(random())) : Mutate(seed, random);
        FuzzOne(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    }
    std::printf("%d inputs read without a fault\n", rounds);
    return 0;
}
#endif
