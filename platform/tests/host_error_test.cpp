#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

#include "platform/cp437.hpp"
#include "platform/host_error.hpp"

namespace yal::platform {
namespace {

// What each host error becomes: the number the programs show, its text in code page 437,
// and whether the run-time library or DOS gave the number.
TEST(HostError, EachErrnoHasItsNumberTextAndKind) {
    struct Case {
        int hostErrno;
        int number;
        const char* text;
        ErrorKind kind;
    };
    const Case cases[] = {
        {ENOENT, 2, "Datei nicht gefunden", ErrorKind::DosError},
        {ENOTDIR, 3, "Pfad nicht gefunden", ErrorKind::DosError},
        {EMFILE, 4, "Zu viele offene Dateien", ErrorKind::DosError},
        {EROFS, 5, "Zugriff verweigert", ErrorKind::DosError},
        {EBADF, 6, "Ungültige Dateikennung", ErrorKind::DosError},
        {ENOMEM, 8, "Zu wenig Speicher", ErrorKind::DosError},
        {EXDEV, 17, "Nicht dasselbe Laufwerk", ErrorKind::DosError},
        {ENODEV, 21, "Laufwerk nicht bereit", ErrorKind::DosError},
        {EIO, 29, "Schreib-/Lesefehler", ErrorKind::DosError},
        {EFBIG, 101, "Datenträger voll", ErrorKind::RunTimeError},
    };
    for (const Case& c : cases) {
        Error error = HostError(c.hostErrno);
        EXPECT_EQ(error.code, c.number) << c.text;
        EXPECT_EQ(error.message, Cp437(c.text));
        EXPECT_EQ(error.kind, c.kind) << c.text;
    }
    // A number without a text of its own is a read or write fault.
    EXPECT_STREQ(DosErrorText(kLockViolation), "Schreib-/Lesefehler");
}

Status FailsWith(int code) { return Error{"Fehler", code}; }

Result<int> StopsAtTheFirstFailure(int& steps) {
    YAL_TRY(Status());
    ++steps;
    YAL_TRY(FailsWith(kAccessDenied));
    ++steps;
    return 7;
}

TEST(HostError, TryReturnsTheFirstErrorAndGoesOnAfterSuccess) {
    int steps = 0;
    Result<int> outcome = StopsAtTheFirstFailure(steps);
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error().code, kAccessDenied);
    EXPECT_EQ(steps, 1);
}

Result<std::unique_ptr<int>> Boxed(int value) {
    if (value < 0) return Error{"Fehler", -value};
    return std::make_unique<int>(value);
}

// Two in one scope, of a value that can only be moved.
Result<int> SumOfBoxes(int first, int second, int& steps) {
    YAL_TRY_ASSIGN(auto a, Boxed(first));
    ++steps;
    YAL_TRY_ASSIGN(std::unique_ptr<int> b, Boxed(second));
    ++steps;
    return *a + *b;
}

TEST(HostError, TryAssignDeclaresTheValueOrReturnsTheError) {
    struct Case {
        int first, second;
        int sumOrCode;
        int steps;
    };
    const Case cases[] = {{1, 2, 3, 2}, {-5, 2, 5, 0}, {1, -6, 6, 1}};
    for (const Case& c : cases) {
        int steps = 0;
        Result<int> sum = SumOfBoxes(c.first, c.second, steps);
        EXPECT_EQ(sum ? *sum : sum.error().code, c.sumOrCode) << c.first << " " << c.second;
        EXPECT_EQ(sum.ok(), c.steps == 2);
        EXPECT_EQ(steps, c.steps);
    }
}

}  // namespace
}  // namespace yal::platform
