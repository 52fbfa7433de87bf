// The help compiler: help_compiler SOURCE OUTPUT turns a help source into a help file. The
// file appears under its name only when it is complete; an error in the source is
// reported with its line and leaves no file behind.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "help_compiler/help_source.hpp"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "help_compiler: %s\n", message.c_str());
    return 1;
}

bool WriteWhole(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail("usage: help_compiler SOURCE OUTPUT");
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) return Fail(std::string("cannot read ") + argv[1]);
    std::string source(std::istreambuf_iterator<char>(in), {});
    auto entries = yal::help_compiler::CompileHelpSource(source);
    if (!entries) return Fail(std::string(argv[1]) + ": " + entries.error().message);
    auto bytes = yal::tui::WriteHelpFile(*entries);
    if (!bytes) return Fail(bytes.error().message);
    std::filesystem::path output(argv[2]);
    std::filesystem::path partial = output;
    partial += ".part";
    std::error_code error;
    if (WriteWhole(partial, *bytes)) std::filesystem::rename(partial, output, error);
    else error = std::make_error_code(std::errc::io_error);
    if (!error) return 0;
    std::filesystem::remove(partial, error);
    return Fail(std::string("cannot write ") + argv[2]);
}
