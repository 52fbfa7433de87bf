#include "label/import_data.hpp"

#include "common/number_text.hpp"
#include "common/text_lines.hpp"

namespace yal::label {
namespace {

constexpr std::string_view kEndImport = "END IMPORT ";
constexpr std::string_view kDataSet = "DATA SET  #";
constexpr std::size_t kNumberColumn = 11;  // characters 12 to 17
constexpr std::size_t kNumberLength = 6;
constexpr std::size_t kFieldColumn = 11;   // characters 12 to 91

bool StartsWith(std::string_view line, std::string_view prefix) { return line.substr(0, prefix.size()) == prefix; }

std::int32_t DataSetNumberOf(std::string_view line) {
    std::int32_t number = 0;
    std::string_view text = line.size() > kNumberColumn ? line.substr(kNumberColumn, kNumberLength) : std::string_view{};
    if (ParseNumber32(text, number) != 0) return 0;  // a number that does not convert counts as 0
    return number;
}

std::string_view WithoutTrailingBlanks(std::string_view line) {
    std::size_t end = line.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view{} : line.substr(0, end + 1);
}

}  // namespace

bool ImportIndex::HasIdentification(std::string_view bytes) {
    TextLineReader reader(bytes);
    std::string first;
    return reader.Next(first) && first == kImportIdentification;
}

ImportIndex::ImportIndex(std::string_view bytes) : lines_(SplitTextLines(bytes)) {
    for (std::size_t i = 1; i < lines_.size(); ++i) {
        const std::string& line = lines_[i];
        if (StartsWith(line, kEndImport)) {
            ++endLines_;
        } else if (StartsWith(line, kDataSet)) {
            dataSets_.try_emplace(DataSetNumberOf(line), Entry{i, endLines_});
        }
    }
}

void ImportIndex::Lookup(std::int32_t dataSetNumber, DataSetLookup& lookup) const {
    for (std::string& field : lookup.fields) field.clear();
    auto found = dataSets_.find(dataSetNumber);
    if (found == dataSets_.end()) {
        lookup.endLinesPassed = endLines_;
        return;
    }
    lookup.endLinesPassed = found->second.endLinesBefore;
    // The field lines follow the data set line up to an empty line or the 99th field; the
    // lines read as fields are not examined for data set or end lines.
    std::size_t line = found->second.line + 1;
    for (std::size_t k = 0; k < lookup.fields.size() && line < lines_.size(); ++k, ++line) {
        std::string_view content = WithoutTrailingBlanks(lines_[line]);
        if (content.size() > kFieldColumn) lookup.fields[k].assign(content.substr(kFieldColumn, kImportFieldLength));
        if (content.empty()) break;
    }
}

}  // namespace yal::label
