/*
 * Checks how sector numbers become drive calls, how single sectors are gathered into runs, and
 * what a write-back refuses before it writes. The drives are in memory and record the calls they
 * get, so the tests compare what reached the drive as well as the returned message. Geometry is
 * determined before the first transfer, since the addressing depends on it. The write-back tests
 * share a fixture with a 30-sector drive and a work file that has a header but no sector blocks.
 */
#include <gtest/gtest.h>

#include <memory>

#include "common/console.hpp"
#include "disk/hex_block_format.hpp"
#include "disk/sector_access.hpp"
#include "disk/sektorix/sector_loops.hpp"
#include "disk/sektorix/sector_write_run.hpp"
#include "disk/sektorix/tests/fake_disks.hpp"
#include "platform/cp437.hpp"
#include "platform/testing/program_run.hpp"

namespace yal::sektorix {
namespace {

using testing::FakeDisks;

// Success gives an empty string, so comparing with "" also asserts success. Messages are held in
// code page 437 and converted here, so that they match the UTF-8 literals with their umlauts.
std::string Message(const Status& status) { return status.ok() ? "" : Cp437ToUtf8(status.error().message); }

TEST(SectorAccess, AbsoluteSectorsByCylinderHeadAndSector) {
    FakeDisks disks;
    disks.AddBiosDrive(128, 4, 17, 980);
    SectorAccess access(disks, Access::Absolute, 128);
    ASSERT_TRUE(access.DetermineGeometry().ok());
    EXPECT_EQ(access.Geometry().totalSectors, 17 * 4 * 980);
    EXPECT_EQ(access.Geometry().cylinders, 980);
    EXPECT_EQ(access.Geometry().sectorSize, 512);
    std::vector<std::uint8_t> buffer(512);
    ASSERT_TRUE(access.Read(100, buffer).ok());
    ASSERT_TRUE(access.Write(0, buffer).ok());
    ASSERT_TRUE(access.Read(17 * 4 * 980 - 1, buffer).ok());
    // Sector 100 with 17 sectors per track and 4 heads: 100 / 68 is cylinder 1, remainder 32; 32 /
    // 17 is head 1, remainder 15; sectors count from 1, hence 16. The first and last sector of the
    // drive check both ends.
    std::vector<FakeDisks::BiosCall> expected = {{1, 1, 16}, {0, 0, 1}, {979, 3, 17}};
    EXPECT_EQ(disks.biosCalls, expected);
}

TEST(SectorAccess, HeadsTakeTheWholeOfDh) {
    FakeDisks disks;
    disks.AddBiosDrive(129, 255, 63, 1024);  // DH = FEh
    SectorAccess access(disks, Access::Absolute, 129);
    ASSERT_TRUE(access.DetermineGeometry().ok());
    EXPECT_EQ(access.Geometry().heads, 255);
    EXPECT_EQ(access.Geometry().totalSectors, 255 * 63 * 1024);
    std::vector<std::uint8_t> buffer(512);
    // A cylinder has 255 * 63 sectors, so this is cylinder 1, head 200, sixth sector. Head 200
    // needs the top bit of the byte and would come out wrong if some of its bits were masked off.
    ASSERT_TRUE(access.Read(255 * 63 + 200 * 63 + 5, buffer).ok());
    EXPECT_EQ(disks.biosCalls, (std::vector<FakeDisks::BiosCall>{{1, 200, 6}}));
}

TEST(SectorAccess, PacketFormFrom65536TotalSectorsOrA32BitSectorNumber) {
    FakeDisks disks;
    disks.AddLogicalDrive(2, 512, 4, 16384);  // exactly 65,536 data sectors
    disks.AddLogicalDrive(3, 512, 4, 16383);
    std::vector<std::uint8_t> buffer(512);
    SectorAccess large(disks, Access::Logical, 2);
    ASSERT_TRUE(large.DetermineGeometry().ok());
    // Sector 0 would fit the small form; the drive's total of 65,536 alone calls for the packet.
    ASSERT_TRUE(large.Read(0, buffer).ok());
    SectorAccess small(disks, Access::Logical, 3);
    ASSERT_TRUE(small.DetermineGeometry().ok());
    // This drive has 16,383 * 4 = 65,532 data sectors, below the limit, so the sector number
    // decides: 65,535 is the last that fits 16 bits. Read passes on numbers beyond the data
    // sectors.
    ASSERT_TRUE(small.Read(65535, buffer).ok());
    ASSERT_TRUE(small.Read(65536, buffer).ok());  // past the small form's register
    using platform::AbsoluteForm;
    EXPECT_EQ(disks.forms, (std::vector<AbsoluteForm>{AbsoluteForm::Packet, AbsoluteForm::Small, AbsoluteForm::Packet}));
}

TEST(SectorAccess, DrivesThatGiveNoSectorsAreRefused) {
    FakeDisks disks;
    disks.AddLogicalDrive(0, 512, 0, 100);   // no sectors per cluster
    disks.AddLogicalDrive(1, 8192, 1, 100);  // a sector larger than a row offset can show
    disks.AddBiosDrive(0, 2, 0, 80);         // no sectors per track
    for (auto [access, drive] : {std::pair{Access::Logical, 0}, {Access::Logical, 1}, {Access::Logical, 25},
                                 {Access::Absolute, 0}, {Access::Absolute, 1}}) {
        // Logical drive 25 and absolute drive 1 were never added; they must give the same message
        // as the drives with unusable values.
        SectorAccess sectors(disks, access, drive);
        EXPECT_EQ(Message(sectors.DetermineGeometry()), "Ungültiges Laufwerk oder Laufwerk nicht bereit") << drive;
    }
    disks.AddLogicalDrive(2, 512, 1, 100);
    // Set before the geometry is determined, which must still succeed: it rests on the allocation
    // information, and the failure shows first in Read.
    disks.failReads = true;
    SectorAccess failing(disks, Access::Logical, 2);
    ASSERT_TRUE(failing.DetermineGeometry().ok());
    std::vector<std::uint8_t> buffer(512);
    EXPECT_EQ(Message(failing.Read(0, buffer)), "Laufwerksfehler oder nicht bereit");
}

// Gathered sectors reach the drive as the single writes would have: each sector once, in
// order, at its own place, never a run across a track's end or a gap; what was gathered
// before a stop is written by Write.
TEST(SectorWriteRun, SectorsReachTheDriveAsSingleWritesWould) {
    FakeDisks disks;
    disks.AddBiosDrive(128, 2, 5, 10);
    SectorAccess access(disks, Access::Absolute, 128);
    ASSERT_TRUE(access.DetermineGeometry().ok());
    std::vector<std::uint8_t> sector(512);
    // Tracks hold 5 sectors, so the runs are 3-4, 5-9, 10-11, 13-14, 2 and 97. The missing 12 and
    // the steps back to 2 and on to 97 break a run; 4, 9 and 14 end a track.
    std::vector<std::int32_t> numbers = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 2, 97};
    SectorWriteRun run(access);
    for (std::int32_t number : numbers) ASSERT_TRUE(run.Add(number, sector).ok()) << number;
    std::vector<FakeDisks::BiosCall> expected;
    for (std::int32_t number : numbers) {
        if (number == 97) break;  // the last run is still gathered
        // Two heads of 5 sectors make 10 sectors per cylinder: 13 is cylinder 1, head 0, sector 4.
        expected.push_back({number / 10, number / 5 % 2, number % 5 + 1});
    }
    EXPECT_EQ(disks.biosCalls, expected);
    // 97 neither filled its run nor was followed by another sector, so it takes this call to reach
    // the drive.
    ASSERT_TRUE(run.Write().ok());
    expected.push_back({9, 1, 3});
    EXPECT_EQ(disks.biosCalls, expected);
    // The failure must come from Add itself, without waiting for a later Write.
    EXPECT_EQ(Message(run.Add(-1, sector)), "Laufwerksfehler oder nicht bereit");

    disks.AddLogicalDrive(2, 512, 1, 300);
    SectorAccess logical(disks, Access::Logical, 2);
    ASSERT_TRUE(logical.DetermineGeometry().ok());
    SectorWriteRun logicalRun(logical);
    for (std::int32_t number = 0; number < 200; ++number) {
        // Each sector carries its own number, so its place in a run can be checked; 199 still fits
        // a byte.
        std::fill(sector.begin(), sector.end(), static_cast<std::uint8_t>(number));
        ASSERT_TRUE(logicalRun.Add(number, sector).ok());
    }
    ASSERT_TRUE(logicalRun.Write().ok());
    // Runs of at most 64 KB: 128 sectors, then the other 72.
    ASSERT_EQ(disks.written.size(), 2u);
    EXPECT_EQ(disks.written[0].size(), 128u * 512);
    EXPECT_EQ(disks.written[128].size(), 72u * 512);
    // Sector 199 is the last of the second run: 199 - 128 = 71 sectors from its start.
    EXPECT_EQ(disks.written[128][71 * 512], 199);
}

// The write-back's own checks, before any sector is touched.
class WriteBackPreparation : public ::testing::Test {
protected:
    // The header's numbers are hexadecimal: first sector 5 and count 19h = 25, so the range ends
    // at 5 + 25 = 30, exactly the drive's size.
    void SetUp() override {
        disks_.AddLogicalDrive(2, 512, 1, 30);
        yal::testing::WriteHostFile(directory_ / "HEX.DAT", "sektorix,RH,02,00000005,00000019\r\n");
    }
    // Makes the access as the program does before a write-back: with a named drive it exists and
    // has its geometry, without one it stays null for PrepareWriteBack to fill from the header.
    std::string Prepare(RunSettings& settings) {
        settings.mode = Mode::Write;
        std::unique_ptr<SectorAccess> access;
        if (settings.drive != kNoDrive) {
            access = std::make_unique<SectorAccess>(disks_, settings.access, settings.drive);
            EXPECT_TRUE(access->DetermineGeometry().ok());
        }
        return Message(PrepareWriteBack(settings, access, disks_));
    }
    // GoogleTest makes a new fixture object for each test, so a drive replaced in one test does
    // not reach the next.
    FakeDisks disks_;
    yal::testing::TemporaryDirectory directory_;
};

TEST_F(WriteBackPreparation, HeaderFillsWhatTheCommandLineLeftOpen) {
    RunSettings settings;
    settings.fileName = (directory_ / "HEX.DAT").string();
    EXPECT_EQ(Prepare(settings), "");
    EXPECT_EQ(settings.drive, 2);
    EXPECT_EQ(settings.firstSector, 5);
    EXPECT_EQ(settings.count, 25);
}

TEST_F(WriteBackPreparation, MessagesBeforeTheWrite) {
    RunSettings noName;
    EXPECT_EQ(Prepare(noName), "Keine Datei angegeben");
    RunSettings missing;
    missing.fileName = (directory_ / "NONE.DAT").string();
    EXPECT_EQ(Prepare(missing), "Falsches Dateiformat oder Datei nicht gefunden");
    RunSettings tooMany;  // 5 + 25 fits 30 sectors, but 26 are more than the file holds
    tooMany.fileName = (directory_ / "HEX.DAT").string();
    tooMany.drive = 2;
    tooMany.count = 26;
    EXPECT_EQ(Prepare(tooMany), "Falscher Sektorenbereich");
    // Replaces the 30-sector drive: 5 + 25 = 30 now lies one past its 29 sectors.
    disks_.AddLogicalDrive(2, 512, 1, 29);  // the header's range passes the drive's end
    RunSettings pastEnd;
    pastEnd.fileName = tooMany.fileName;
    EXPECT_EQ(Prepare(pastEnd), "Falscher Sektorenbereich");
}

// Whether the sectors are held until the file is read or the file is read twice, a line
// whose digits and text changed apart writes nothing, not even the good block before it.
TEST_F(WriteBackPreparation, DigitsAndTextChangedApartWriteNothingOnEitherWay) {
    disks_.AddLogicalDrive(3, 512, 1, 100);  // sector n holds n in every byte: 65 "A", 66 "B"
    std::string text = FormatHeader({Access::Logical, Form::Hex, 3, 65, 2}) + "\r\n\r\n";
    AppendSectorBlock(text, 65, std::vector<std::uint8_t>(512, 'A'));
    AppendSectorBlock(text, 66, std::vector<std::uint8_t>(512, 'B'));
    // The replacement has the same 13 characters, so the columns stay in place. The digits now say
    // 5Ah while the text still shows the "A" that the drive holds.
    text.replace(text.find("     000 : 41"), 13, "     000 : 5A");  // sector 65: the digits only
    // 66 is 42h. Searching on from this heading keeps the next two edits inside the second block;
    // there neither digits nor text match the drive's "B" any more.
    std::size_t second = text.find("00000042 = 66");
    text.replace(text.find("     000 : 42", second), 13, "     000 : 43");  // sector 66: digits "C" ...
    text.replace(text.find("\xB3 B", second), 3, "\xB3 X");                  // ... and text "X"
    yal::testing::WriteHostFile(directory_ / "EDIT.DAT", text);
    SectorAccess access(disks_, Access::Logical, 3);
    ASSERT_TRUE(access.DetermineGeometry().ok());
    Console console(ConsoleLayout::Lines);
    // The rounds differ only in heldRunBytes and must agree on message, line and the absence of
    // writes. Settings and progress are made anew, so no line number is left over from the first
    // round.
    for (std::size_t held : {kHeldRunBytes, std::size_t{0}}) {
        RunSettings settings;
        settings.display = false;
        settings.firstSector = 65;
        settings.count = 2;
        settings.heldRunBytes = held;
        settings.fileName = (directory_ / "EDIT.DAT").string();
        RunProgress progress;
        EXPECT_EQ(Message(WriteSectorsFromWorkFile(settings, access, console, progress)),
                  "Hex und Text widersprechen sich")
            << held;
        EXPECT_EQ(progress.lineNumber, 2u + 33u + 2u) << held;
        // The first block is acceptable by itself, so an empty map shows that writing waits for
        // the whole file to be checked.
        EXPECT_TRUE(disks_.written.empty()) << held;
    }
}

// Calls the write without PrepareWriteBack, which would already refuse the missing file, so that
// the write's own opening is tested. Both forms must give the same message.
TEST_F(WriteBackPreparation, WorkFileThatCannotBeOpenedForTheWrite) {
    SectorAccess access(disks_, Access::Logical, 2);
    ASSERT_TRUE(access.DetermineGeometry().ok());
    RunSettings settings;
    settings.display = false;
    settings.count = 1;
    settings.fileName = (directory_ / "GONE.DAT").string();
    Console console(ConsoleLayout::Lines);
    RunProgress progress;
    for (Form form : {Form::Hex, Form::Binary}) {
        settings.form = form;
        EXPECT_EQ(Message(WriteSectorsFromWorkFile(settings, access, console, progress)),
                  "Bearbeitungsdatei nicht gefunden");
    }
}

}  // namespace
}  // namespace yal::sektorix
