#pragma once

// A fuzz target runs as an ordinary program: "--smoke N" feeds N inputs made by mutating
// the seeds with a fixed random sequence, so that a CTest run is short and repeatable;
// file arguments are fed as they are (to replay a finding). Built with YAL_LIBFUZZER the
// same target is a libFuzzer entry point instead; an empty corpus directory given to it is
// first filled with the target's seeds, so that a long run starts from well-formed files.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace yal::fuzz {

using Target = void (*)(const std::string& input);

inline std::string Mutate(std::string input, const std::vector<std::string>& tokens, std::mt19937& random) {
    int steps = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < steps; ++i) {
        std::size_t at = input.empty() ? 0 : random() % (input.size() + 1);
        switch (random() % 5) {
            case 0: input.insert(at, tokens[random() % tokens.size()]); break;
            case 1:
                if (!input.empty()) input.erase(at, random() % 40);
                break;
            case 2:
                if (at < input.size()) input[at] = static_cast<char>(random());
                break;
            case 3: input.insert(at, std::string(1 + random() % 300, static_cast<char>(random()))); break;
            default: {
                std::size_t from = input.empty() ? 0 : random() % input.size();
                input.insert(at, input.substr(from, random() % 200));
                break;
            }
        }
    }
    return input;
}

inline int RunFuzzMain(int argc, char** argv, Target target, const std::vector<std::string>& seeds,
                       const std::vector<std::string>& tokens) {
    if (argc == 3 && std::strcmp(argv[1], "--smoke") == 0) {
        std::mt19937 random(20261222);
        long count = std::atol(argv[2]);
        for (const std::string& seed : seeds) target(seed);
        for (long i = 0; i < count; ++i) {
            std::string input = seeds[random() % seeds.size()];
            int generations = 1 + static_cast<int>(random() % 4);
            for (int g = 0; g < generations; ++g) input = Mutate(input, tokens, random);
            target(input);
        }
        std::printf("%ld inputs without findings\n", count);
        return 0;
    }
    for (int i = 1; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        target(std::string(std::istreambuf_iterator<char>(file), {}));
    }
    return 0;
}

// Writes the seeds into the first argument that is an empty directory (a new corpus).
inline void SeedEmptyCorpus(int argc, char** argv, const std::vector<std::string>& seeds) {
    for (int i = 1; i < argc; ++i) {
        std::error_code error;
        if (argv[i][0] == '-' || !std::filesystem::is_directory(argv[i], error)) continue;
        if (!std::filesystem::is_empty(argv[i], error)) return;
        for (std::size_t n = 0; n < seeds.size(); ++n)
            std::ofstream(std::filesystem::path(argv[i]) / ("seed-" + std::to_string(n)), std::ios::binary) << seeds[n];
        return;
    }
}

// A finding: the property that failed, then abort so that the fuzzer or CTest sees it.
[[noreturn]] inline void Finding(const char* what) {
    std::fprintf(stderr, "finding: %s\n", what);
    std::abort();
}

}  // namespace yal::fuzz

#ifdef YAL_LIBFUZZER
// The tokens serve the smoke pass's mutator; libFuzzer finds its own (or takes -dict=).
#define YAL_FUZZ_MAIN(target, seeds, tokens)                                            \
    extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {                      \
        (void)tokens;                                                                    \
        yal::fuzz::SeedEmptyCorpus(*argc, *argv, seeds());                               \
        return 0;                                                                        \
    }                                                                                    \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        target(std::string(reinterpret_cast<const char*>(data), size));                  \
        return 0;                                                                        \
    }
#else
#define YAL_FUZZ_MAIN(target, seeds, tokens) \
    int main(int argc, char** argv) { return yal::fuzz::RunFuzzMain(argc, argv, target, seeds(), tokens()); }
#endif
