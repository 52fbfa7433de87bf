#include "workbench/shell/message_boxes.hpp"

#include <string>

namespace yal::workbench {

void ShowNotice(std::string_view text) {
    MessageBox("\x03" + std::string(text), mfInformation | mfOKButton);
}

}  // namespace yal::workbench
