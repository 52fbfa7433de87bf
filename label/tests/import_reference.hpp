#pragma once

// The import reader as the format describes it, reading the text from its start for every
// data set asked for. The index must give exactly what this gives.

#include <string>
#include <string_view>

#include "common/number_text.hpp"
#include "common/text_lines.hpp"
#include "label/import_data.hpp"

namespace yal::label::reference {

inline DataSetLookup ReadDataSet(std::string_view bytes, std::int32_t wanted) {
    DataSetLookup result;
    TextLineReader reader(bytes);
    std::string line;
    reader.Next(line);  // the identification line
    while (reader.Next(line)) {
        if (line.substr(0, 11) == "END IMPORT ") {
            ++result.endLinesPassed;
            continue;
        }
        if (line.substr(0, 11) != "DATA SET  #") continue;
        std::int32_t number = 0;
        if (ParseNumber32(line.size() > 11 ? std::string_view(line).substr(11, 6) : std::string_view{}, number) != 0) number = 0;
        if (number != wanted) continue;
        for (int k = 0; k < kImportFieldCount; ++k) {
            if (!reader.Next(line)) break;
            while (!line.empty() && line.back() == ' ') line.pop_back();
            if (line.size() > 11) result.fields[static_cast<std::size_t>(k)] = line.substr(11, 80);
            if (line.empty()) break;
        }
        return result;
    }
    return result;
}

}  // namespace yal::label::reference
