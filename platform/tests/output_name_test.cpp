// The output-name rule on the ways links can be laid: in chains, relative, in a loop, and
// owned by the directory's owner rather than the running user.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/files/output_name.hpp"
#include "platform/testing/program_run.hpp"

namespace fs = std::filesystem;

namespace yal::platform {
namespace {

// An id other than the 0 these tests run as. chown takes the number as it is, so no account with
// it has to exist.
constexpr uid_t kOtherUser = 65534;

class OutputNameRule : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "links of another user's need root to be made";
        fs::permissions(shared_.path(), fs::perms::all);
        yal::testing::WriteHostFile(shared_ / "TARGET", "target");
    }
    // A link at name to target, owned by owner.
    void Link(const std::string& target, const std::string& name, uid_t owner) const {
        fs::create_symlink(target, shared_ / name);
        // lchown changes the link itself; chown would follow it and fail for LOOP.A and DANGLING,
        // whose targets do not exist yet. A failed ASSERT leaves only Link, not the test that
        // called it.
        ASSERT_EQ(::lchown((shared_ / name).c_str(), owner, owner), 0);
    }
    Result<std::string> Output(const std::string& name) const {
        return OutputPath((shared_ / name).string(), OutputWrite::Replacing);
    }
    yal::testing::TemporaryDirectory shared_;
};

TEST_F(OutputNameRule, EveryLinkOfAChainIsJudgedOnItsOwn) {
    Link("TARGET", "FOREIGN", kOtherUser);
    // OWN belongs to the running user, so judging the first link alone would let it pass. The
    // refusal has to come one step further on, which is why the message must name FOREIGN.
    Link("FOREIGN", "OWN", 0);
    Result<std::string> chained = Output("OWN");
    ASSERT_FALSE(chained.ok());
    EXPECT_NE(chained.error().message.find("FOREIGN ist eine Verkn"), std::string::npos) << chained.error().message;
    Link("TARGET", "FIRST", 0);
    Link("FIRST", "SECOND", 0);
    ASSERT_TRUE(Output("SECOND").ok());
    EXPECT_EQ(fs::path(*Output("SECOND")), shared_ / "TARGET");
}

TEST_F(OutputNameRule, TheDirectoryOwnersLinkIsFollowed) {
    fs::create_directory(shared_ / "theirs");
    ASSERT_EQ(::chown((shared_ / "theirs").c_str(), kOtherUser, kOtherUser), 0);
    // The relative target counts from the link's own directory: theirs/LINK leads to
    // theirs/../TARGET. Paths compare by their text, so both sides are made canonical below.
    fs::create_symlink("../TARGET", shared_ / "theirs/LINK");
    ASSERT_EQ(::lchown((shared_ / "theirs/LINK").c_str(), kOtherUser, kOtherUser), 0);
    Result<std::string> followed = OutputPath((shared_ / "theirs/LINK").string(), OutputWrite::Replacing);
    ASSERT_TRUE(followed.ok()) << followed.error().message;
    EXPECT_EQ(fs::weakly_canonical(*followed), fs::weakly_canonical(shared_ / "TARGET"));
}

TEST_F(OutputNameRule, ALoopAndALinkThatLeadsNowhere) {
    Link("LOOP.B", "LOOP.A", 0);
    Link("LOOP.A", "LOOP.B", 0);
    // Following LOOP.A to LOOP.B and back has no end, so the call must give up with an error.
    EXPECT_FALSE(Output("LOOP.A").ok());
    Link("NEW.FILE", "DANGLING", 0);
    ASSERT_TRUE(Output("DANGLING").ok());
    EXPECT_EQ(fs::path(*Output("DANGLING")), shared_ / "NEW.FILE") << "the output is made where the own link points";
}

}  // namespace
}  // namespace yal::platform
