#pragma once

#include <cstdint>
#include <string>

#include "disk/hex_block_reader.hpp"
#include "disk/work_file_header.hpp"

namespace yal::sektorix {

enum class Mode { Read, Write };

inline constexpr int kNoDrive = -1;

// The sectors of a hex write-back up to this size are held in memory until the whole work
// file is read, so that it is read once; a larger run reads it twice, the first time only to
// find a line whose digits and text changed apart.
inline constexpr std::size_t kHeldRunBytes = 64 << 20;

// Everything a run is told before it touches a disk.
struct RunSettings {
    bool display = true;
    Access access = Access::Logical;
    int drive = kNoDrive;  // logical: 0 = A; absolute: the BIOS drive number
    Mode mode = Mode::Read;
    Form form = Form::Hex;
    HexOnly hexOnly = HexOnly::Off;
    bool information = false;
    bool help = false;
    std::int32_t firstSector = 0;
    std::int32_t count = 0;
    std::string fileName;  // code page 437
    std::size_t heldRunBytes = kHeldRunBytes;  // tests lower it to take the way of larger runs
};

}  // namespace yal::sektorix
