#include <gtest/gtest.h>

#include "common/console.hpp"
#include "disk/sektorix/sektorix.hpp"
#include "disk/sektorix/tests/fake_disks.hpp"
#include "platform/testing/recording_speaker.hpp"
#include "platform/machine.hpp"
#include "platform/speaker.hpp"
#include "platform/testing/program_run.hpp"

namespace yal::sektorix {
namespace {

// Under the workbench nobody reads the console: an error is signalled by the alarm, twice.
TEST(SektorixSignal, DisplayOffSoundsTheAlarmTwiceOnError) {
    yal::testing::TemporaryDirectory directory;
    yal::testing::WorkingDirectory inside(directory.path());
    platform::RecordingSpeaker speaker;
    platform::MachineOverride machine({.speaker = &speaker});
    testing::FakeDisks disks;
    Console console(ConsoleLayout::Lines);

    EXPECT_EQ(RunSektorix({"/v", "/r", "X.DAT"}, console, disks), 1);
    std::vector<platform::Tone> alarm = {{440, 30}, {220, 30}, {880, 30}};
    EXPECT_EQ(speaker.sequences, (std::vector<std::vector<platform::Tone>>{alarm, alarm}));

    speaker.sequences.clear();
    EXPECT_EQ(RunSektorix({"/r", "X.DAT"}, console, disks), 1);  // the console shows it instead
    EXPECT_TRUE(speaker.sequences.empty());
}

}  // namespace
}  // namespace yal::sektorix
