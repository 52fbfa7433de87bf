/*
 * Checks how the attributes of a print queue become what a DOS program learns about its printer: a
 * BIOS status byte and a line of German text that says why nothing prints. Both tests walk a table
 * that sets queue attributes beside the expected result, so a further rule is covered by adding a
 * row. The last checks are for a queue without attributes, where a name and a flag are all there
 * is to go by.
 */
#include <gtest/gtest.h>

#include "platform/cp437.hpp"
#include "platform/printer/not_ready_reason.hpp"
#include "platform/printer/queue_status.hpp"

namespace yal::platform {
namespace {

TEST(QueueStatus, TheQueuesStateBecomesTheBiosByteOfAParallelPrinter) {
    struct Case {
        QueueAttributes queue;
        std::uint8_t bios;
    };
    // In the BIOS byte 0x80 means not busy, 0x10 selected, 0x20 out of paper and 0x08 an error, so
    // 0x90 is a ready printer and 0x28 is paper out with the error bit. The suffix of a reason
    // matters: toner-empty stops the printer as -error, offline does so as -report but not as
    // -warning, and toner-low-report lets it print.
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

TEST(QueueStatus, TheReasonLineNamesWhatKeepsTheQueueFromPrinting) {
    struct Case {
        QueueAttributes queue;
        std::string reason;
    };
    // The text ranks differently from the byte: a stopped queue with media-needed is reported as
    // stopped, not as out of paper. The fourth value is the printer's own message, which arrives
    // in UTF-8 and leaves in CP437, as C3 BC becomes 81.
    const Case cases[] = {
        {{"5", "true", "paused", "Papierstau"}, "Warteschlange werk ist angehalten: Papierstau"},
        {{"3", "false", "none"}, Cp437("Warteschlange werk nimmt keine Aufträge an")},
        {{"3", "true", "media-empty-error"}, "Kein Papier im Drucker"},
        {{"5", "true", "media-needed", "Fach 2 leer"}, "Warteschlange werk ist angehalten: Fach 2 leer"},
        {{"3", "true", "cover-open"}, "Warteschlange werk: cover-open"},
        {{"3", "true", "offline-report", "Gr\xC3\xBC\xC3\x9F" "e"}, "Warteschlange werk: offline-report: Gr\x81\xE1" "e"},
    };
    for (const Case& c : cases) EXPECT_EQ(ReasonOfQueue("werk", c.queue), c.reason) << c.queue.reasons;
    // The flag tells a missing queue from an unreachable service; an empty name is reported as
    // such although the flag is true.
    EXPECT_EQ(ReasonOfSilentQueue("werk", true), "Warteschlange werk gibt es nicht");
    EXPECT_EQ(ReasonOfSilentQueue("werk", false), "Der CUPS-Dienst ist nicht erreichbar");
    EXPECT_EQ(ReasonOfSilentQueue("", true), "Keine Warteschlange angegeben (cups:)");
}

}  // namespace
}  // namespace yal::platform
