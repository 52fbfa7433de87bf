#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/cp437.hpp"
#include "platform/testing/program_run.hpp"
#include "platform/testing/text_checks.hpp"

namespace yal::sektorix::testing {

// Runs the real sektorix in a fresh directory with drives mapped to images made by
// mkfs.fat and sfdisk, and compares what it did with dd and cmp.
class SektorixRun : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"mkfs.fat", "dd", "cmp"})
            if (!yal::testing::ToolAvailable(tool)) GTEST_SKIP() << tool << " is not installed";
    }

    std::string Path(const std::string& name) const { return (directory_ / name).string(); }

    // A FAT image of the given size in KiB made by mkfs.fat.
    std::string MakeFat(const std::string& name, int kilobytes, const std::string& options = "") {
        std::string path = Path(name);
        std::string command = "mkfs.fat -C " + options + " " + path + " " + std::to_string(kilobytes) + " >/dev/null 2>&1";
        EXPECT_EQ(yal::testing::RunShell(command), 0) << command;
        return path;
    }
    void Map(const std::string& variable, const std::string& value) { environment_[variable] = value; }

    yal::testing::ProgramOutcome Sektorix(const std::vector<std::string>& arguments, const std::string& input = "") {
        yal::testing::ProgramCall call;
        call.program = "sektorix";
        call.arguments = arguments;
        call.environment = environment_;
        call.input = input;
        call.directory = directory_.path();
        return yal::testing::RunProgram(call);
    }

    // The bytes of `count` sectors of `size` bytes from `first` on, as dd reads them.
    std::string Dd(const std::string& image, long first, long count, int size = 512) {
        std::string out = Path("dd.out");
        std::string command = "dd if=" + image + " of=" + out + " bs=" + std::to_string(size) +
                              " skip=" + std::to_string(first) + " count=" + std::to_string(count) + " 2>/dev/null";
        EXPECT_EQ(yal::testing::RunShell(command), 0);
        return yal::testing::ReadHostFile(out);
    }
    // Writes bytes into an image at a byte offset with dd, leaving the rest as it is.
    void Poke(const std::string& image, long offset, const std::string& bytes) {
        yal::testing::WriteHostFile(Path("poke.bin"), bytes);
        std::string command = "dd if=" + Path("poke.bin") + " of=" + image + " bs=1 seek=" + std::to_string(offset) +
                              " conv=notrunc 2>/dev/null";
        EXPECT_EQ(yal::testing::RunShell(command), 0);
    }
    bool SameFiles(const std::string& a, const std::string& b) {
        return yal::testing::RunShell("cmp -s " + a + " " + b) == 0;
    }
    std::string Read(const std::string& name) { return yal::testing::ReadHostFile(Path(name)); }
    void Write(const std::string& name, const std::string& bytes) { yal::testing::WriteHostFile(Path(name), bytes); }
    // The report file as UTF-8 lines.
    std::vector<std::string> Report();

    yal::testing::TemporaryDirectory directory_;
    std::map<std::string, std::string> environment_;
};

using yal::testing::Lines;

// The bytes a hex work file shows in its digit columns, read independently of the reader.
inline std::string DigitBytes(const std::string& hexFile) {
    std::string bytes;
    for (const std::string& line : Lines(hexFile)) {
        if (line.size() != 77 || line.substr(0, 5) != "     ") continue;
        for (int i = 0; i < 16; ++i) bytes.push_back(static_cast<char>(std::stoi(line.substr(11 + 3 * i, 2), nullptr, 16)));
    }
    return bytes;
}

inline std::vector<std::string> SektorixRun::Report() { return Lines(Cp437ToUtf8(Read("SEKTORIX.DAT"))); }

}  // namespace yal::sektorix::testing
