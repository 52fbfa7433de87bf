#pragma once

#include <string>

#include "platform/result.hpp"

namespace yal::tui {
class ViewHost;
}

namespace yal::workbench {

// The boxes of a print job (CP437 texts), each in the program given (host). A printer that
// is not ready gets the line that tells why, where the port knows it.
void ShowPrinterNotReady(tui::ViewHost& host, const std::string& reason);
void ShowPortNotReady(tui::ViewHost& host, const std::string& port, const std::string& reason);
void ShowDriverNotLoaded(tui::ViewHost& host);
void ShowPrinterNotFound(tui::ViewHost& host);
void ShowFileNotOpened(tui::ViewHost& host, const std::string& fileName);
void ShowDestinationRefused(tui::ViewHost& host, const std::string& destination);
void ShowPrintFailed(tui::ViewHost& host, const std::string& destination, const Error& error);

}  // namespace yal::workbench
