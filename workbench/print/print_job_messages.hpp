#pragma once

#include <string>

#include "platform/result.hpp"

namespace yal::workbench {

// The boxes of a print job (CP437 texts).
void ShowPrinterNotReady();
void ShowPortNotReady(const std::string& port);
void ShowDriverNotLoaded();
void ShowPrinterNotFound();
void ShowFileNotOpened(const std::string& fileName);
void ShowDestinationRefused(const std::string& destination);
void ShowPrintFailed(const std::string& destination, const Error& error);

}  // namespace yal::workbench
