/*
 * Looks up how wide a character is in proportional spacing, from a table for the printable ASCII
 * codes and one fixed width for the rest.
 */
#include "utilities/punktor/proportional_widths.hpp"

#include <array>

namespace yal::punktor {
namespace {

// 18/180 inch is the 1/10 inch of a pica column.
constexpr int kPicaSteps = 18;

// Steps of 1/180 inch for the codes 20h to 7Eh.
constexpr std::array<std::uint8_t, 95> kPrintableSteps = {
    9,  9,  11, 18, 18, 29, 22, 6,  11, 11, 13, 19, 9,  11, 9,  9,   // space ! " # $ % & ' ( ) * + , - . /
    18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 9,  9,  19, 19, 19, 18,  // 0-9 : ; < = > ?
    33, 22, 22, 23, 23, 22, 20, 25, 23, 9,  16, 22, 18, 27, 23, 25,  // @ A-O
    22, 25, 23, 22, 20, 23, 22, 31, 22, 22, 20, 9,  9,  9,  15, 18,  // P-Z [ \ ] ^ _
    11, 18, 18, 16, 18, 18, 9,  18, 18, 7,  7,  16, 7,  27, 18, 18,  // ` a-o
    18, 18, 11, 16, 9,  18, 16, 23, 16, 16, 16, 11, 8,  11, 19,      // p-z { | } ~
};

}  // namespace

PaperLength ProportionalWidth(std::uint8_t code) {
    // The range test keeps the index within the 95 entries: 20h reads entry 0, 7Eh entry 94.
    int steps = code >= 0x20 && code <= 0x7E ? kPrintableSteps[static_cast<std::size_t>(code - 0x20)] : kPicaSteps;
    return steps * InchFraction(1, 180);
}

}  // namespace yal::punktor
