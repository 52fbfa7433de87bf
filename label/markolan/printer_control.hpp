#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/console.hpp"
#include "platform/printer/printer_ports.hpp"
#include "platform/result.hpp"

namespace yal::label {

inline constexpr int kMaxTabStops = 32;

// The tab stop column of a distance in millimetres from the left margin: 0.8 columns per
// millimetre, at least 1, as one byte.
std::uint8_t TabStopColumn(double millimetres);

// One item of a tab list as read: the text before its ";", the conversion's result code (0,
// or the position of the offending character) and, where it converted, its column.
struct TabItem {
    std::string_view text;
    int code = 0;
    std::uint8_t column = 0;
};
// The items of a tab list, at most kMaxTabStops, ending with the first that does not convert.
// The item is always the text before the next ";": a last number without one is empty.
std::vector<TabItem> ReadTabItems(std::string_view tabText);

// The printer of a label run with the steps it is sent, each with its screen progress.
// The printer is opened for a step and closed after it; the conversion errors of the
// values end the run with an error stop.
class PrinterControl {
public:
    PrinterControl(Console& console, std::string port) : console_(console), port_(std::move(port)) {}

    Status Open();
    Status Close();

    Status LineSpacing(std::string_view value);
    Status TabStops(std::string_view tabText);
    Status Feed(std::string_view value);
    Status BlockStart();
    Status LabelLine(std::string_view text, bool last);
    Status BigFeed(std::string_view value);
    Status FormFeed();
    // Bytes made whole elsewhere, such as the bit images of a code line.
    Status Send(std::string_view bytes);

private:
    Console& console_;
    std::string port_;
    std::unique_ptr<platform::PrinterOutput> output_;
};

}  // namespace yal::label
