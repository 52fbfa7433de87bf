#pragma once

// The reading machine behind InterpretEscp; its parts are in interpreter.cpp (the loop,
// control codes, characters), escape_commands.cpp, paper_motion.cpp,
// download_commands.cpp, bit_image_commands.cpp and skipped_commands.cpp.

#include <array>
#include <cstdint>
#include <string_view>

#include "utilities/punktor/byte_cursor.hpp"
#include "utilities/punktor/escp_interpreter.hpp"
#include "utilities/punktor/printer_state.hpp"

namespace yal::punktor {

class Interpreter {
public:
    // forgetDownloads lets downloaded characters go that no page to come can name.
    Interpreter(ByteSource& stream, const PrinterSettings& settings, PageSink& sink, bool forgetDownloads);
    ReadReport Run();
    const std::vector<DownloadedCharacter>& Downloads() const { return paper_.downloads; }

private:
    void HandOnFinishedPages();
    void ForgetUnusedDownloads();
    // Each command returns false when the stream ended inside it.
    bool Step();
    void ControlCode(std::uint8_t code);
    bool Escape();
    bool SimpleEscape(std::uint8_t command, bool& known);
    bool ImageEscape(std::uint8_t command, bool& known);
    bool SkippedEscape(std::uint8_t command, bool& known);
    void PrintCharacter(std::uint8_t code);
    void Unknown(std::size_t bytes) { paper_.report.unknownBytes += bytes; }

    // Horizontal
    void CarriageReturn();
    void HorizontalTab();
    void Backspace();
    void MoveTo(PaperLength x);
    bool SetTabStops();
    bool SetMargin(bool left);
    // Vertical
    void LineFeed();
    void VerticalTab();
    void FormFeed();
    void AdvancePaper(PaperLength distance);
    void StartPage(PaperLength length);
    bool SetPageLength();
    void SetFormLength(PaperLength length);
    bool SetVerticalTabs();
    // Characters
    bool DefineCharacters();
    bool DefineNinePinCharacter(std::uint8_t code);
    bool DefineTwentyFourPinCharacter(std::uint8_t code);
    bool CopyRomCharacters();
    int DownloadSet() const;
    PaperLength DownloadedWidth(const DownloadedCharacter& character) const;
    // Bit images
    struct ImageDensity {
        int bytesPerColumn;
        int dotsPerColumn;
        PaperLength dotPitch;
        PaperLength columnWidth;
        bool adjacentDots = true;  // false where a pin cannot fire in two columns in a row
    };
    bool BitImage(const ImageDensity& density);
    void PrintColumns(const ImageDensity& density, int columns, std::string dots);
    bool EightDotImage(PaperLength columnWidth, bool highDensity = false);
    PaperLength RightEdge() const;
    void DropAdjacentDots(std::string& data, int bytesPerColumn);
    bool SelectBitImage();
    bool NinePinGraphics();
    bool RasterGraphics();
    // ESC ( commands
    bool ExtendedCommand();
    bool ExtendedSetting(std::uint8_t letter, std::string_view data);
    // Commands that only need to be passed over
    bool SkipParameterList(std::size_t limit);

    ByteCursor cursor_;
    PrinterSettings settings_;
    PageSink& sink_;
    bool forgetDownloads_;
    bool stopped_ = false;
    // The page under the head and, within a command, those it finished; the downloads.
    PrintedPaper paper_;
    PrinterState state_;
    PaperLength x_ = 0;
    PaperLength y_ = 0;
    PaperLength pageLength_ = 0;
    bool pageLimitReached_ = false;
    std::size_t pagesBegun_ = 1;
    // The download areas: draft and letter quality (24 pins keep two; 9 pins one).
    std::array<std::array<std::int32_t, 256>, 2> downloadSets_{};
    std::array<bool, 2> romCopied_{};
};

}  // namespace yal::punktor
