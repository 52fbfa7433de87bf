#include "tui/editor/full_file_name.hpp"

#include <vector>

#include "platform/dos_path.hpp"

namespace yal::tui {
namespace {

char UpperLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

bool HasDrive(std::string_view name) {
    return name.size() >= 2 && name[1] == ':' && UpperLetter(name[0]) >= 'A' && UpperLetter(name[0]) <= 'Z';
}

std::vector<std::string> PathParts(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string_view::npos) end = path.size();
        std::string part(path.substr(start, end - start));
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    return parts;
}

}  // namespace

std::string FullFileName(std::string_view name) {
    if (name.empty()) return {};
    std::string text(name);
    for (char& c : text)
        if (c == '/') c = '\\';
    char drive = HasDrive(text) ? UpperLetter(text[0]) : platform::CurrentDrive();
    std::string rest = HasDrive(text) ? text.substr(2) : text;
    std::string path;
    if (!rest.empty() && rest[0] == '\\') {
        path = rest;
    } else {
        std::string current = drive == platform::CurrentDrive() ? platform::CurrentDosDirectory() : std::string();
        if (HasDrive(current)) current.erase(0, 2);
        path = current + "\\" + rest;
    }
    std::string full = std::string(1, drive) + ":";
    std::vector<std::string> parts = PathParts(path);
    if (parts.empty()) return full + "\\";
    for (const std::string& part : parts) full += "\\" + part;
    return full;
}

std::string WithExtension(std::string_view fileName, std::string_view extension) {
    std::size_t lastSeparator = fileName.find_last_of("\\:");
    std::size_t dot = fileName.rfind('.');
    std::string_view stem =
        dot != std::string_view::npos && (lastSeparator == std::string_view::npos || dot > lastSeparator)
            ? fileName.substr(0, dot)
            : fileName;
    return std::string(stem) + std::string(extension);
}

}  // namespace yal::tui
