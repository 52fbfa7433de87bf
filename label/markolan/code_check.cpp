#include "label/markolan/code_check.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/number_text.hpp"
#include "label/exit_codes.hpp"
#include "label/markolan/print_run.hpp"
#include "label/markolan/printer_control.hpp"
#include "label/markolan/run_messages.hpp"
#include "platform/cp437.hpp"

namespace yal::label {
namespace {

// The carriage of a narrow printer: eight inches of line, in which the last label's code
// has to end.
constexpr int kLineInches = 8;
// Tab stops are set in condensed elite, 20 columns an inch.
constexpr int kTabColumnsPerInch = 20;

struct Fault {
    std::size_t line;       // of the label text, from 0
    std::int64_t label;     // of the run, from 1; 0 for a fault of the line itself
    std::string reason;
};

Status Report(LabelJob& job, const Fault& fault) {
    std::string where = "Code in Zeile " + std::to_string(fault.line + 1) + " des Labeltextes";
    if (fault.label > 0) where += ", Label " + std::to_string(fault.label) + " des Laufs";
    ErrorPause(job.console, where + ":\r\n" + fault.reason, job.run, exit_code::kCodeFault);
    return EndOfRun();
}

std::optional<int> LowByte(std::string_view value) {
    std::int16_t number = 0;
    if (ParseNumber16(value, number) != 0) return std::nullopt;
    return number & 0xFF;
}

// The tab stops as the printer keeps them, in dots of the grid: ascending, at most 32.
std::vector<int> TabStopDots(std::string_view tabText, const DotGrid& grid) {
    std::vector<int> stops;
    for (const TabItem& item : ReadTabItems(tabText)) {
        if (item.code != 0) break;
        int dots = item.column * grid.columnsPerInch / kTabColumnsPerInch;
        if (!stops.empty() && dots <= stops.back()) break;
        stops.push_back(dots);
    }
    return stops;
}

// Where each label of a block starts and how wide its column is, in dots: from its tab stop
// to the next one, the last to the end of the line. Without tab stops the first label
// starts at the margin.
struct Column {
    int left = -1;
    int width = 0;
};

std::vector<Column> LabelColumns(const std::vector<int>& stops, int across, const DotGrid& grid) {
    std::vector<Column> columns(static_cast<std::size_t>(across));
    const int lineEnd = kLineInches * grid.columnsPerInch;
    for (std::size_t j = 0; j < columns.size(); ++j) {
        int left = j < stops.size() ? stops[j] : (stops.empty() && j == 0 ? 0 : -1);
        if (left < 0) continue;
        bool lastOfBlock = j + 1 == columns.size();
        // A code that ends on the next stop would send the TAB after it one stop further.
        int right = !lastOfBlock && j + 1 < stops.size() ? stops[j + 1] - 1 : lineEnd;
        columns[j] = Column{left, std::max(0, right - left)};
    }
    return columns;
}

class RunCheck {
public:
    RunCheck(LabelJob& job, LabelCodes& codes, std::int16_t across)
        : job_(job), codes_(codes), expander_(*job.expander), across_(across),
          columns_(LabelColumns(TabStopDots(job.tabText, codes.Grid()), across, codes.Grid())) {}

    // Walks the labels of the run in the order they are printed.
    std::optional<Fault> Labels(std::int32_t count) {
        const std::int32_t blocks = count / across_ + (count % across_ != 0 ? 1 : 0);
        for (std::int32_t block = 0; block < blocks; ++block) {
            int labels = block + 1 == blocks && count % across_ != 0 ? count % across_ : across_;
            bool importEnds = false;
            if (auto fault = Block(block, labels, importEnds)) return fault;
            if (importEnds) break;
        }
        return std::nullopt;
    }

private:
    std::optional<Fault> Block(std::int32_t block, int labels, bool& importEnds) {
        std::vector<DataSetLookup> dataSets(job_.importOn ? static_cast<std::size_t>(labels) : 0);
        for (std::size_t j = 0; j < dataSets.size(); ++j) {
            std::int64_t number = static_cast<std::int64_t>(block) * across_ + job_.commandLine.startOffset + 1 + static_cast<std::int64_t>(j);
            if (job_.importIndex && number >= -99'999 && number <= kMaxDataSetNumber)
                job_.importIndex->Lookup(static_cast<std::int32_t>(number), dataSets[j]);
            if (dataSets[j].endLinesPassed > 0) importEnds = true;
        }
        serials_.Start(labels);
        const std::vector<std::string>& lines = job_.labelFile.textLines;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            const CodeLayout* layout = codes_.At(index);
            for (int j = 0; j < labels; ++j) {
                const DataSetLookup* dataSet = dataSets.empty() ? nullptr : &dataSets[static_cast<std::size_t>(j)];
                if (!layout) {
                    if (lines[index].find("~SER_NR~") != std::string::npos) serials_.ForText(expander_, static_cast<std::size_t>(j));
                    continue;
                }
                std::int64_t label = static_cast<std::int64_t>(block) * across_ + j + 1;
                if (auto fault = Code(index, *layout, static_cast<std::size_t>(j), label, dataSet)) return fault;
            }
        }
        return std::nullopt;
    }

    std::optional<Fault> Code(std::size_t index, const CodeLayout& layout, std::size_t j, std::int64_t label,
                              const DataSetLookup* dataSet) {
        std::string content = codes_.Content(layout, expander_, serials_, j, dataSet);
        auto matrix = EncodeSymbol(layout.code.type, content);
        if (!matrix) return Fault{index, label, matrix.error().message};
        const Column& column = columns_[j];
        if (column.left < 0) return Fault{index, 0, "Label " + std::to_string(j + 1) + " hat keinen Tabulator"};
        int width = matrix->width * layout.code.module;
        if (width > column.width)
            return Fault{index, label,
                         "Der Code ist " + std::to_string(width) + " Punkte breit, die Spalte des Labels " + std::to_string(column.width) +
                             " (Inhalt \"" + content + "\")"};
        if (IsTwoDimensional(layout.code.type)) {
            int rows = matrix->height * RowsPerModule(layout.code.module, codes_.Grid());
            neededLines_[index] = std::max(neededLines_[index], LinesForRows(rows, codes_.LineSpacing(), codes_.Grid()));
        }
        return std::nullopt;
    }

public:
    // The label lines a 2D code line needs for the largest of its symbols in the run.
    int NeededLines(std::size_t index) const {
        auto found = neededLines_.find(index);
        return found == neededLines_.end() ? 1 : found->second;
    }

private:
    std::map<std::size_t, int> neededLines_;
    LabelJob& job_;
    LabelCodes& codes_;
    LabelExpander expander_;
    BlockSerials serials_;
    std::int16_t across_;
    std::vector<Column> columns_;
};

// A code must end before the next block begins: its rows from the top of its label, against
// the label's pitch on the stock, in rows of the grid.
std::optional<Fault> CheckHeights(LabelCodes& codes, const std::vector<std::string>& lines, int blockFeed) {
    const int rowsPerLine = codes.LineSpacing() * codes.Grid().rowsPerFeedUnit;
    int labelLines = 0;
    for (std::size_t index = 0; index < lines.size(); ++index) labelLines += codes.At(index) ? codes.At(index)->lines : 1;
    const int pitch = (labelLines - 1) * rowsPerLine + blockFeed * codes.Grid().rowsPerFeedUnit;
    int linesAbove = 0;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const CodeLayout* layout = codes.At(index);
        if (!layout) {
            ++linesAbove;
            continue;
        }
        int bottom = linesAbove * rowsPerLine + codes.Rows(*layout);
        if (bottom > pitch)
            return Fault{index, 0, Cp437("Der Code ist höher als das Label: er reicht ") +
                                       std::to_string((bottom - pitch + codes.Grid().rowsPerFeedUnit - 1) / codes.Grid().rowsPerFeedUnit) +
                                       Cp437(" Vorschubschritte in das nächste")};
        linesAbove += layout->lines;
    }
    return std::nullopt;
}

}  // namespace

Status CheckLabelCodes(LabelJob& job, std::int32_t count, std::int16_t across) {
    // The same run checked at start-up, before its character set was sent, is not checked again.
    const std::pair<std::int32_t, std::int32_t> run{count, job.expander->serial};
    if (job.codesCheckedFor == run) return {};
    job.codes.reset();
    if (!CodesSwitchedOn(job.labelFile)) return {};
    // Values that do not convert end the run with their own message once it gets to them.
    auto spacing = LowByte(job.PinHeader(header::LineSpacing9, header::LineSpacing24));
    auto blockFeed = LowByte(job.PinHeader(header::BlockFeed9, header::BlockFeed24));
    if (!spacing || !blockFeed || across <= 0 || count <= 0) return {};
    LabelCodes codes(job.pins9, *spacing);
    std::optional<std::size_t> firstCode;
    const std::vector<std::string>& lines = job.labelFile.textLines;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (!IsCodeLine(lines[index])) continue;
        auto code = ParseCodeLine(lines[index]);
        if (!code) return Report(job, Fault{index, 0, code.error().message});
        codes.Add(index, CodeLayout{lines[index], *code, std::max(kMinCodeLines, code->height)});
        if (!firstCode) firstCode = index;
    }
    if (!firstCode) return {};
    if (!SpacingFitsPasses(*spacing, codes.Grid()))
        return Report(job, Fault{*firstCode, 0, Cp437("Der Zeilenabstand der Labeldatei ist zu klein für einen Code")});
    if (job.importOn)
        YAL_TRY(EnsureImportOpen(job));
    RunCheck check(job, codes, across);
    if (auto fault = check.Labels(count)) return Report(job, *fault);
    for (auto& [index, layout] : codes.Layouts())
        if (IsTwoDimensional(layout.code.type)) layout.lines = check.NeededLines(index);
    if (auto fault = CheckHeights(codes, lines, *blockFeed)) return Report(job, *fault);
    job.codes.emplace(std::move(codes));
    job.codesCheckedFor = run;
    return {};
}

}  // namespace yal::label
