#include <gtest/gtest.h>

#include "platform/queue_status.hpp"

namespace yal::platform {
namespace {

TEST(QueueStatus, TheQueuesStateBecomesTheBiosByteOfAParallelPrinter) {
    struct Case {
        QueueAttributes queue;
        std::uint8_t bios;
    };
    const Case cases[] = {
        {{"3", "true", "none"}, 0x90},        // idle
        {{"4", "true", "none"}, 0x90},        // processing
        {{"4", "true", ""}, 0x90},            // no reasons at all
        {{"5", "true", "paused"}, 0x08},      // stopped (cupsdisable)
        {{"5", "true", "none"}, 0x08},        // stopped without a reason
        {{"3", "false", "none"}, 0x08},       // refuses jobs (cupsreject)
        {{"", "", ""}, 0x08},                 // a scheduler that tells nothing
        {{"7", "true", "none"}, 0x08},        // a state that is not idle or processing
        {{"3", "true", "offline-report"}, 0x08},
        {{"4", "true", "offline"}, 0x08},
        {{"3", "true", "shutdown"}, 0x08},
        {{"3", "true", "media-jam-error"}, 0x08},
        {{"3", "true", "cover-open"}, 0x08},
        {{"3", "true", "toner-empty-error"}, 0x08},  // any error stops the printer
        {{"3", "true", "media-empty"}, 0x28},
        {{"3", "true", "media-empty-error"}, 0x28},
        {{"3", "true", "media-empty-report"}, 0x28},
        {{"4", "true", "media-needed"}, 0x28},
        {{"5", "true", "paused,media-empty-error"}, 0x28},  // paper out says more than stopped
        {{"3", "true", "offline-report,media-needed"}, 0x28},
        {{"3", "true", "media-empty-warning"}, 0x90},  // a warning: the printer still prints
        {{"3", "true", "offline-warning"}, 0x90},
        {{"4", "true", "toner-low-report"}, 0x90},
        {{"4", "true", "connecting-to-device"}, 0x90},  // comes and goes while a job prints
        {{"4", "true", "cups-waiting-for-job-completed,toner-low-warning"}, 0x90},
        {{"4", "true", "toner-low-warning,offline-report"}, 0x08},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BiosStatusFromQueue(c.queue), c.bios) << c.queue.state << " " << c.queue.accepting << " " << c.queue.reasons;
}

}  // namespace
}  // namespace yal::platform
