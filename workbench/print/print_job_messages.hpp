#pragma once

#include <string>

#include "platform/result.hpp"

namespace yal::workbench {

// The boxes of a print job (CP437 texts). A printer that is not ready gets the line that
// tells why, where the port knows it.
void ShowPrinterNotReady(const std::string& reason);
void ShowPortNotReady(const std::string& port, const std::string& reason);
void ShowDriverNotLoaded();
void ShowPrinterNotFound();
void ShowFileNotOpened(const std::string& fileName);
void ShowDestinationRefused(const std::string& destination);
void ShowPrintFailed(const std::string& destination, const Error& error);

}  // namespace yal::workbench
