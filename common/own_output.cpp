/*
 * Decides whether an existing file may be overwritten by reading its first bytes and passing them
 * to the caller's test.
 */
#include "common/own_output.hpp"

#include <cstdint>
#include <span>
#include <string>

#include "platform/files/byte_stream.hpp"
#include "platform/files/host_file.hpp"

namespace yal {

bool MayReplaceWithOutput(std::string_view dosName, std::size_t startBytes, bool (*isOwnStart)(std::string_view start)) {
    if (!platform::IsExistingFile(dosName)) return true;
    auto file = platform::ByteReader::Open(dosName);
    if (!file) return false;
    std::string start(startBytes, '\0');
    auto got = (*file)->Read(std::span(reinterpret_cast<std::uint8_t*>(start.data()), start.size()));
    if (!got) return false;
    // Without the cut a short file would reach the test padded with zero bytes, and an empty one
    // would not count as empty.
    start.resize(*got);
    return start.empty() || isOwnStart(start);
}

}  // namespace yal
