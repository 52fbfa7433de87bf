// Feeds damaged and random tables to the reader. Every input must end in rows or a clear
// error, never in a crash or a hang, and the text must not depend on the read buffer's
// size. Without arguments it runs a short deterministic pass over mutated tables; with
// file arguments it replays those files. Built with YAL_LIBFUZZER it is a libFuzzer target
// whose empty corpus starts from the same seed tables.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "dbase/byte_reader.hpp"
#include "dbase/import_text.hpp"
#include "dbase/row_text.hpp"
#include "dbase/table_header.hpp"
#include "dbase/tests/table_builder.hpp"
#include "platform/testing/fuzz_driver.hpp"

namespace {

using namespace yal;
using namespace yal::dbase;

struct Outcome {
    std::string text;
    int errorCode = 0;
};

Outcome Convert(const std::string& table, std::size_t bufferSize) {
    MemorySource source(table);
    ByteReader reader(source, bufferSize);
    Outcome outcome;
    Result<TableHeader> header = ReadTableHeader(reader);
    if (!header) {
        outcome.errorCode = header.error().code;
        return outcome;
    }
    TextBuffer text;
    const DataSetStart dataSetStart(header->rowCount);
    const RowText rowText(*header, kLineEnd);
    for (std::uint32_t row = 1; row <= header->rowCount && row != 0; ++row) {
        Status read = NextRowPresent(reader);
        if (read) {
            dataSetStart.Append(text, row);
            read = rowText.Append(reader, text);
        }
        if (!read) {
            outcome.errorCode = read.error().code;
            break;
        }
    }
    if (outcome.errorCode == 0) AppendEndLines(text, "T.DBF");
    outcome.text = text.str();
    return outcome;
}

bool CheckOne(const std::string& table, std::size_t smallBuffer) {
    Outcome large = Convert(table, 8192);  // holds every input whole
    Outcome small = Convert(table, smallBuffer);
    if (large.text != small.text || large.errorCode != small.errorCode) {
        std::fprintf(stderr, "buffer size %zu changes the result of a %zu-byte table\n", smallBuffer, table.size());
        return false;
    }
    return true;
}

std::vector<std::string> Seeds() {
    using testing::TableBuilder;
    return {
        TableBuilder().Character("NAME", 10).Character("ORT", 8).Row("Meier     Koeln   ").DeletedRow("Schulze   Bonn    ").Bytes(),
        TableBuilder().Character("LANG", 300).Numeric("N", 5, 2).Row(std::string(300, 'a') + "12.50").Bytes(),
        TableBuilder().Character("LEER", 4).Bytes(),
        TableBuilder().Bytes(),
        TableBuilder().Field("D", 'D', 8).Field("L", 'L', 1).Row("20241222T").Row("19991231F").Row("        ?").Bytes(),
    };
}

#ifndef YAL_LIBFUZZER  // the smoke pass's own mutations; libFuzzer brings its own
void Mutate(std::string& table, std::mt19937& random) {
    static const std::uint32_t kInteresting[] = {0, 1, 2, 31, 32, 33, 64, 65, 255, 256, 0x7FFF, 0xFFFF, 0xFFFFFFFF};
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    switch (pick(6)) {
        case 0:
            if (!table.empty()) table[pick(table.size())] = static_cast<char>(random());
            break;
        case 1:
            table.resize(pick(table.size() + 1));
            break;
        case 2:
            table.insert(pick(table.size() + 1), std::string(1 + pick(40), static_cast<char>(random())));
            break;
        case 3: {  // row count or header length set to a value at an edge
            std::size_t offset = pick(2) ? 4 : 8;
            std::uint32_t value = kInteresting[pick(std::size(kInteresting))];
            for (int i = 0; i < (offset == 4 ? 4 : 2) && offset + i < table.size(); ++i)
                table[offset + i] = static_cast<char>(value >> (8 * i));
            break;
        }
        case 4:  // a descriptor's length or type byte
            if (table.size() > 64) table[32 + 32 * pick((table.size() - 32) / 32) + (pick(2) ? 16 : 17)] = static_cast<char>(random());
            break;
        default:
            if (table.size() > 12 && table.size() < 4096) table += table.substr(pick(table.size()));
            break;
    }
    if (table.size() > 4096) table.resize(4096);
}

int SmokeRun() {
    std::mt19937 random(20241222);
    std::vector<std::string> seeds = Seeds();
    int failures = 0;
    for (int round = 0; round < 10000; ++round) {
        std::string table = seeds[random() % seeds.size()];
        for (int step = 1 + static_cast<int>(random() % 4); step > 0; --step) Mutate(table, random);
        if (!CheckOne(table, 1 + random() % 17)) ++failures;
    }
    for (int round = 0; round < 500; ++round) {  // pure noise
        std::string table(random() % 200, '\0');
        for (char& c : table) c = static_cast<char>(random());
        if (!CheckOne(table, 1 + random() % 5)) ++failures;
    }
    std::printf("%d failures\n", failures);
    return failures == 0 ? 0 : 1;
}

#endif

}  // namespace

#ifdef YAL_LIBFUZZER
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    yal::fuzz::SeedEmptyCorpus(*argc, *argv, Seeds());
    return 0;
}

// The first byte picks the small buffer's size, so that refills land everywhere.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string table(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (!CheckOne(table, 1 + data[0] % 17)) yal::fuzz::Finding("buffer size changes the result");
    return 0;
}
#else
int main(int argc, char** argv) {
    if (argc < 2) return SmokeRun();
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        std::string table((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (!CheckOne(table, 3)) ++failures;
    }
    return failures == 0 ? 0 : 1;
}
#endif
