/*
 * Builds an index over an import text file in one pass and answers lookups by data set number from
 * it. Build walks the lines with a LineCursor, counts the end lines and hands a data set line's
 * number to Add with the position just behind that line. Lookup finds the entry and reads the
 * field lines from there. Everything rests on bytes_, a view into either the owned string or the
 * mapped file, so the stored positions hold as long as the object lives.
 */
#include "label/import_data.hpp"

#include <cstring>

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

// The prefix is 11 characters long, so the number starts right behind it: "DATA SET  #123456"
// gives 123456.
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

// The text lines of the bytes as DOS read them (CR LF or LF, cut after 255 characters),
// as views into the bytes.
class LineCursor {
public:
    LineCursor(std::string_view bytes, std::size_t position) : bytes_(bytes), position_(position) {}

    bool Next(std::string_view& line) {
        if (position_ >= bytes_.size()) return false;
        const char* begin = bytes_.data() + position_;
        std::size_t available = bytes_.size() - position_;
        const void* lf = std::memchr(begin, '\n', available);
        std::size_t length = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - begin) : available;
        // The position moves past the whole line even when the view is cut to 255 characters, so
        // the rest of a long line is not taken for a line of its own.
        position_ += lf ? length + 1 : length;
        if (length > 0 && begin[length - 1] == '\r') --length;
        line = std::string_view(begin, std::min(length, kDosLineLength));
        return true;
    }
    std::size_t Position() const { return position_; }

private:
    std::string_view bytes_;
    std::size_t position_;
};

}  // namespace

bool ImportIndex::HasIdentification(std::string_view bytes) {
    TextLineReader reader(bytes);
    std::string first;
    return reader.Next(first) && first == kImportIdentification;
}

// The view is made from the member, not the parameter. copied_ is declared before bytes_, so it is
// already filled at that point.
ImportIndex::ImportIndex(std::string&& bytes) : copied_(std::move(bytes)), bytes_(copied_) { Build(); }

// The file must not be null, as its bytes are asked for at once.
ImportIndex::ImportIndex(std::unique_ptr<platform::MappedFile> file) : mapped_(std::move(file)), bytes_(mapped_->bytes()) {
    Build();
}

void ImportIndex::Build() {
    LineCursor cursor(bytes_, 0);
    std::string_view line;
    cursor.Next(line);  // the identification line
    while (cursor.Next(line)) {
        if (StartsWith(line, kEndImport))
            ++endLines_;
        else if (StartsWith(line, kDataSet))
            Add(DataSetNumberOf(line), cursor.Position());
    }
}

// Only the first data set of a number counts.
void ImportIndex::Add(std::int32_t number, std::size_t fieldsStart) {
    // The offset plus one leaves 0 free to mark an unused slot. It fits 32 bits for a file within
    // kMaxImportFileBytes, which is 1 GiB.
    Entry entry{static_cast<std::uint32_t>(fieldsStart + 1), endLines_};
    // Numbers outside 0 to 999999 go to the map: -1 has no place in a vector, and a hexadecimal
    // $FFFFF (1048575) would stretch it past its bound.
    if (number < 0 || number > kMaxDataSetNumber) {
        otherNumbers_.try_emplace(number, entry);
        return;
    }
    auto index = static_cast<std::size_t>(number);
    // If data set 5 comes first, the vector grows to 6 entries, of which 0 to 4 stay marked as
    // absent.
    if (index >= byNumber_.size()) byNumber_.resize(index + 1);
    if (byNumber_[index].fieldsPlusOne == 0) byNumber_[index] = entry;
}

const ImportIndex::Entry* ImportIndex::Find(std::int32_t number) const {
    if (number < 0 || number > kMaxDataSetNumber) {
        auto found = otherNumbers_.find(number);
        return found == otherNumbers_.end() ? nullptr : &found->second;
    }
    auto index = static_cast<std::size_t>(number);
    if (index >= byNumber_.size() || byNumber_[index].fieldsPlusOne == 0) return nullptr;
    return &byNumber_[index];
}

void ImportIndex::Lookup(std::int32_t dataSetNumber, DataSetLookup& lookup) const {
    for (std::string& field : lookup.fields) field.clear();
    const Entry* entry = Find(dataSetNumber);
    if (!entry) {
        // A search for a missing number would have read to the end of the file and passed all its
        // end lines.
        lookup.endLinesPassed = endLines_;
        return;
    }
    lookup.endLinesPassed = entry->endLinesBefore;
    // The field lines follow the data set line up to an empty line or the 99th field; the
    // lines read as fields are not examined for data set or end lines.
    LineCursor cursor(bytes_, entry->fieldsPlusOne - 1);
    std::string_view line;
    for (std::size_t k = 0; k < lookup.fields.size() && cursor.Next(line); ++k) {
        std::string_view content = WithoutTrailingBlanks(line);
        // A line of 1 to 11 characters after trimming leaves its field empty but still uses up a
        // field number; a blank line ends the data set.
        if (content.size() > kFieldColumn) lookup.fields[k].assign(content.substr(kFieldColumn, kImportFieldLength));
        if (content.empty()) break;
    }
}

}  // namespace yal::label
