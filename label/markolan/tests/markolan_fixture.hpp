#pragma once

// Runs the real markolan in a temporary directory with LPT1 printing into a file.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "label/label_file.hpp"
#include "platform/testing/program_run.hpp"

namespace yal::label::testing {

using namespace std::string_literals;

inline std::string Byte(int value) { return std::string(1, static_cast<char>(value)); }

// What the set-up of a print run sends: line spacing, tab stops, print start feed.
inline std::string RunStart(int spacing, const std::string& tabStops, int start) {
    std::string bytes = "\x1b" "3" + Byte(spacing) + "\x1bM\x0f\x1b" "D";
    if (!tabStops.empty()) bytes += tabStops + Byte(0);
    return bytes + "\x00\x12"s + "\x1bJ" + Byte(start);
}

// One block: block start, the joined label lines, the block feed.
inline std::string Block(const std::vector<std::string>& lines, int feed) {
    std::string bytes = "\x1b" "5\x00"s;
    for (std::size_t i = 0; i < lines.size(); ++i) bytes += "\r\t" + lines[i] + (i + 1 == lines.size() ? "" : "\n") + "\r";
    return bytes + "\x1bJ" + Byte(feed);
}

inline std::string Feed(int amount) { return "\x1bJ" + Byte(amount); }

// A label file: the presets of a new one with the values changed, label text below the marker.
inline std::string LabelFileBytes(const std::map<int, std::string>& values, const std::vector<std::string>& text,
                                  bool marker = true) {
    std::array<std::string, kHeaderCount> headers = {"~SACH_NUMMER~", "0", "6", "", "36", "30", "", "", "", "0", "", "", "",
                                                     "", "1", "36", "30", "0", "0", "09", "", "LPT1", "", "", ""};
    for (const auto& [number, value] : values) headers[static_cast<std::size_t>(number - 1)] = value;
    std::string bytes = NewLabelFileBytes(headers);
    if (!marker) bytes.resize(bytes.size() - 12);
    for (const std::string& line : text) bytes += line + "\r\n";
    return bytes;
}

class MarkolanRun : public ::testing::Test {
protected:
    void WriteLabel(const std::map<int, std::string>& values, const std::vector<std::string>& text, bool marker = true,
                    const std::string& name = "TEST.LAB") {
        yal::testing::WriteHostFile(directory_ / name, LabelFileBytes(values, text, marker));
    }
    std::string LabelBytes(const std::string& name = "TEST.LAB") { return yal::testing::ReadHostFile(directory_ / name); }

    yal::testing::ProgramOutcome Run(std::vector<std::string> arguments, const std::string& input = "",
                                     std::map<std::string, std::string> environment = {}) {
        environment.emplace("YAL_LPT1", Printer().string());
        return yal::testing::RunProgram({"markolan", std::move(arguments), std::move(environment), input, directory_.path()});
    }
    // With the date of the computer's clock fixed from outside at the 5th of March 1993.
    yal::testing::ProgramOutcome RunOn19930305(std::vector<std::string> arguments) {
        std::vector<std::string> call = {"1993-03-05 10:00:00", yal::testing::BuiltProgram("markolan")};
        call.insert(call.end(), arguments.begin(), arguments.end());
        // libfaketime is preloaded before the sanitizer runtime of a sanitizer build.
        std::map<std::string, std::string> environment = {{"YAL_LPT1", Printer().string()},
                                                          {"ASAN_OPTIONS", "verify_asan_link_order=0"}};
        return yal::testing::RunProgram({"/usr/bin/faketime", call, environment, "", directory_.path()});
    }

    std::filesystem::path Printer() const { return directory_ / "lpt1.prn"; }
    std::string Printed() const { return std::filesystem::exists(Printer()) ? yal::testing::ReadHostFile(Printer()) : ""; }

    yal::testing::TemporaryDirectory directory_;
};

// An import text file as the converter writes it: one field NAME per data set.
inline std::string ImportText(int dataSets) {
    std::string text = "TABLEXOR TEXT EXPORT  FORMAT A 12/1992\r\nCONVERT K.DBF TO K.TXT\r\nBEGIN K.DBF\r\n";
    for (int m = 1; m <= dataSets; ++m) {
        char head[40];
        std::snprintf(head, sizeof head, "DATA SET  #%6d / %6d ", m, dataSets);
        std::string name = "NAME";
        name.resize(10, '\0');
        std::string content = "N" + std::to_string(m);
        content.resize(9, ' ');
        text += "\r\n" + std::string(head) + "\r\n" + name + ": " + content + "\r\n";
    }
    return text + "\r\nEND IMPORT K.DBF\r\n";
}

}  // namespace yal::label::testing
