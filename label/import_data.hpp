#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/mapped_file.hpp"

namespace yal::label {

inline constexpr std::string_view kImportIdentification = "TABLEXOR TEXT EXPORT  FORMAT A 12/1992";
inline constexpr int kImportFieldCount = 99;
inline constexpr std::size_t kImportFieldLength = 80;
// Data set numbers run as far as the six columns of the "DATA SET  #" line carry.
inline constexpr std::int32_t kMaxDataSetNumber = 999'999;
// Bound of an import file: the numbered data sets at about a kilobyte each (a dBase record
// of some dozen fields as the converter writes it).
inline constexpr std::size_t kMaxImportFileBytes = std::size_t{1} << 30;

// What asking the import text file for one data set gives: the fields (1 to 99, empty
// where the data set has none) and how many "END IMPORT " lines the search passed, each of
// which ends the import and sounds the alarm.
struct DataSetLookup {
    std::array<std::string, kImportFieldCount> fields;
    int endLinesPassed = 0;
};

// An import text file read once and indexed, so that each data set is found without
// reading the file again. A lookup gives exactly what reading the file from its start up
// to the data set would: the first "DATA SET  #" line with that number is the data set,
// and every "END IMPORT " line before it counts.
//
// The index keeps the file's bytes and, per data set number, where its field lines begin:
// an import of a million data sets is indexed in one pass over its lines, without a copy
// of each line. A file is kept mapped, not copied, so that an import of a gigabyte takes no
// gigabyte of the program's own memory.
class ImportIndex {
public:
    // False when the first line is not exactly the identification line.
    static bool HasIdentification(std::string_view bytes);
    // Indexes the bytes of a file that has the identification line.
    explicit ImportIndex(std::string_view bytes) : ImportIndex(std::string(bytes)) {}
    explicit ImportIndex(std::string&& bytes);
    explicit ImportIndex(std::unique_ptr<platform::MappedFile> file);
    // The index views the bytes it keeps: it is never copied or moved.
    ImportIndex(const ImportIndex&) = delete;
    ImportIndex& operator=(const ImportIndex&) = delete;

    // Fills dataSet (its fields emptied first) as the search for that number would.
    void Lookup(std::int32_t dataSetNumber, DataSetLookup& dataSet) const;

private:
    struct Entry {
        std::uint32_t fieldsPlusOne = 0;  // where the field lines begin, plus one; 0: no such data set
        std::int32_t endLinesBefore = 0;
    };
    void Build();
    void Add(std::int32_t number, std::size_t fieldsStart);
    const Entry* Find(std::int32_t number) const;

    std::string copied_;
    std::unique_ptr<platform::MappedFile> mapped_;
    std::string_view bytes_;  // of the one or the other
    std::vector<Entry> byNumber_;              // data sets 0 to the highest number seen
    std::map<std::int32_t, Entry> otherNumbers_;  // negative ones and hexadecimal ones past the range
    int endLines_ = 0;
};

}  // namespace yal::label
