// Import text files are written by the converter but may be edited or cut short: the
// index must take any bytes and give exactly what reading the file anew would give.

#include <set>

#include "platform/testing/fuzz_driver.hpp"
#include "label/import_data.hpp"
#include "label/tests/import_reference.hpp"

namespace {

using namespace yal::label;

// Looks up a range of data set numbers in one index and compares each answer with the reference,
// which reads the text from the start every time. The same lookup object is used throughout, so
// anything left over from the number before would show as a difference. Text without the
// identification is skipped.
void CheckImportText(const std::string& input) {
    if (!ImportIndex::HasIdentification(input)) return;
    ImportIndex index(input);
    // Includes numbers the seeds hold, negative ones, values around the 16-bit limit and some far
    // beyond it.
    std::set<std::int32_t> numbers = {-1, 0, 1, 2, 3, 4, 5, 6, 32767, 32768, -32768, 40000, 999999, -99999};
    DataSetLookup indexed;
    for (std::int32_t number : numbers) {
        index.Lookup(number, indexed);
        DataSetLookup reread = reference::ReadDataSet(input, number);
        if (indexed.fields != reread.fields) yal::fuzz::Finding("fields differ from a fresh reading");
        if (indexed.endLinesPassed != reread.endLinesPassed) yal::fuzz::Finding("end lines differ from a fresh reading");
        for (const std::string& field : indexed.fields)
            if (field.size() > kImportFieldLength) yal::fuzz::Finding("field longer than 80 characters");
    }
}

std::string DataSet(int number, const std::string& fields) {
    char head[40];
    // The number is padded to six places, so data set 1 reads "#     1", as in the tokens. The
    // line has 27 characters for such numbers and fits the buffer.
    std::snprintf(head, sizeof head, "DATA SET  #%6d /      3 ", number);
    return "\r\n" + std::string(head) + "\r\n" + fields;
}

std::vector<std::string> Seeds() {
    std::string head = std::string(kImportIdentification) + "\r\nCONVERT K.DBF TO K.TXT\r\nBEGIN K.DBF\r\n";
    std::string name = "NAME";
    // Fills the field name up to ten characters with zero bytes, which the reading has to get
    // past.
    name.resize(10, '\0');
    // Three data sets: one with two filled fields, one with a blank field, and one whose 120
    // characters exceed the limit of 80.
    std::string sets = DataSet(1, name + ": Meier     \r\n" + name + ": Bonn\r\n") + DataSet(2, name + ":           \r\n") +
                       DataSet(3, name + ": " + std::string(120, 'x') + "\r\n");
    return {head + sets + "\r\nEND IMPORT K.DBF\r\n", head + sets, std::string(kImportIdentification)};
}

std::vector<std::string> Tokens() {
    return {"\r\n", "\n", "DATA SET  #", "DATA SET  #     1", "DATA SET  #     2", "DATA SET  #     0", "END IMPORT ",
            "END IMPORT K.DBF\r\n", "      ", "NAME\0\0\0\0\0\0: ", "$7FFF", "-1", " 32768", "999999", " ", "\r\n\r\n"};
}

}  // namespace

YAL_FUZZ_MAIN(CheckImportText, Seeds, Tokens)
