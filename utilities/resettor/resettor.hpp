#pragma once

#include <string>
#include <vector>

#include "common/console.hpp"

namespace yal::resettor {

// Resets the printer on the port named by the one argument; always ends with exit code 0.
int RunResettor(const std::vector<std::string>& arguments, Console& console);

}  // namespace yal::resettor
