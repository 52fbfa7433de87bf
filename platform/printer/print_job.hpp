#pragma once

#include <string_view>

#include "platform/result.hpp"

namespace yal::platform {

// A print job that a port feeds step after step until the program ends it: a print command
// behind a pipe, or a job on a CUPS queue. Only its finish tells whether the job was taken.
class PrintJob {
public:
    virtual ~PrintJob() = default;
    // A write the job does not take finishes it at once.
    virtual Status Write(std::string_view bytes) = 0;
    // Ends the job and reports how it went; later calls report the same.
    virtual Status Finish() = 0;
    // Ends a job that is not to be printed: a print command is ended, a queue's job
    // cancelled. A job finished already is left as it is.
    virtual void Cancel() = 0;
};

}  // namespace yal::platform
