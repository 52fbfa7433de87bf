/*
 * Lays out real directories in a temporary one, maps it as drive C through YAL_DRIVE_C and checks
 * the tree that ScanDrive builds from it. The fixture owns both the directory and the mapping. The
 * first test brings the scan and the shell's find to the same form of relative path and compares
 * them in order; the others check rows, connectors, an unmapped letter and the depth limit against
 * fixed values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testing/program_run.hpp"
#include "workbench/tree/tree_scan.hpp"

namespace yal::workbench {
namespace {

namespace fs = std::filesystem;

// The tree's directories as paths below the drive root, in the tree's order.
std::vector<std::string> Paths(const DirectoryTree& tree) {
    std::vector<std::string> paths;
    for (int i = 0; i < static_cast<int>(tree.items.size()); ++i) {
        // The first three characters are the drive prefix: "C:\daten\briefe" becomes
        // "daten\briefe", then "daten/briefe", the form find gives.
        std::string path = FullPath(tree, i).substr(3);
        for (char& c : path)
            if (c == '\\') c = '/';
        paths.push_back(path);
    }
    return paths;
}

// find lists the directories depth first in the order each directory gives them: the
// oracle of the scan, hidden ones pruned, links not followed, one file system.
std::vector<std::string> FoundByFind(const fs::path& root) {
    yal::testing::TemporaryDirectory scratch;
    std::string list = (scratch / "find.txt").string();
    // The -print belongs to the right side of -o alone, so a pruned hidden directory is neither
    // entered nor listed; -type d leaves out symbolic links, which find does not follow by
    // default.
    std::string command = "cd '" + root.string() + "' && find . -xdev -mindepth 1 \\( -name '.*' -prune \\) -o -type d -print > '" +
                          list + "'";
    EXPECT_EQ(yal::testing::RunShell(command), 0);
    std::vector<std::string> paths;
    std::istringstream lines(yal::testing::ReadHostFile(list));
    // Each line starts with "./", which is cut: "./daten/briefe" gives "daten/briefe".
    for (std::string line; std::getline(lines, line);) paths.push_back(line.substr(2));
    return paths;
}

class TreeScan : public ::testing::Test {
protected:
    void MakeDirectories(std::initializer_list<const char*> names) {
        for (const char* name : names) fs::create_directories(drive.path() / name);
    }
    // Must stay declared before driveC, whose initializer reads its path.
    yal::testing::TemporaryDirectory drive;
    yal::testing::EnvironmentVariable driveC{"YAL_DRIVE_C", drive.path().string()};
};

TEST_F(TreeScan, LinksHiddenDirectoriesAndLoopsAsFindSeesThem) {
    MakeDirectories({"daten/briefe/alt", "daten/rechnungen", "programme", ".versteckt/innen", "nur-lesen/innen"});
    // Reading and entering stay allowed, so "innen" below it still has to be found.
    fs::permissions(drive.path() / "nur-lesen", fs::perms::owner_read | fs::perms::owner_exec);
    fs::create_directory_symlink(drive.path() / "daten", drive.path() / "verweis");
    // The target "." is resolved from the link's own directory, so "schleife" leads back to
    // "daten", a loop for a scan that followed it.
    fs::create_directory_symlink(".", drive.path() / "daten/schleife");
    yal::testing::WriteHostFile(drive.path() / "daten/datei.txt", "x");

    DirectoryTree tree = ScanDrive('C');
    EXPECT_EQ(Paths(tree), FoundByFind(drive.path()));
    EXPECT_EQ(tree.items.size(), 7u) << "daten, briefe, alt, rechnungen, programme, nur-lesen, innen";
    EXPECT_FALSE(tree.capped);
    for (const std::string& path : Paths(tree)) {
        EXPECT_EQ(path.find("verweis"), std::string::npos);
        EXPECT_EQ(path.find("schleife"), std::string::npos);
        EXPECT_EQ(path.find(".versteckt"), std::string::npos);
    }
    // Entries of a directory without write permission cannot be deleted, so it is given back
    // before the fixture goes.
    fs::permissions(drive.path() / "nur-lesen", fs::perms::owner_all);
}

TEST_F(TreeScan, RowsAndConnectorsAreSetAndTheDriveNamed) {
    MakeDirectories({"eins/zwei"});
    DirectoryTree tree = ScanDrive('C');
    ASSERT_EQ(tree.items.size(), 2u);
    EXPECT_EQ(tree.drive, 'C');
    // A first subdirectory shares its parent's row: "eins" and "zwei" both stand on row 1.
    EXPECT_EQ(tree.items[1].depth, 2);
    EXPECT_EQ(tree.items[1].row, 1);
    EXPECT_EQ(tree.items[0].connector, connector::Alone);
}

TEST_F(TreeScan, AnUnmappedDriveHasNoDirectories) {
    DirectoryTree tree = ScanDrive('Q');
    EXPECT_TRUE(tree.items.empty());
    EXPECT_EQ(tree.drive, 'Q');
}

TEST_F(TreeScan, TheDepthIsCappedAt255WithTheTreeMarked) {
    fs::path path = drive.path();
    std::string relative;
    // 260 levels are five more than the scan takes, so the tree has to end at depth 255 and be
    // marked.
    for (int depth = 0; depth < 260; ++depth) relative += "d/";
    ASSERT_EQ(yal::testing::RunShell("mkdir -p '" + (path / relative).string() + "'"), 0);
    DirectoryTree tree = ScanDrive('C');
    EXPECT_EQ(tree.items.size(), 255u);
    EXPECT_EQ(tree.items.back().depth, 255);
    EXPECT_TRUE(tree.capped);
}

}  // namespace
}  // namespace yal::workbench
