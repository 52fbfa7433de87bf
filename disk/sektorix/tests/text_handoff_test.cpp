/*
 * Runs MakeWhileWriting from end to end with a maker that counts and a writer that appends or
 * fails. MakePieces plays the maker and counts in made the pieces the sink accepted. One test
 * checks the order of the text and the maker's closing status, the other that a failed write ends
 * both sides.
 */
#include "disk/sektorix/text_handoff.hpp"

#include <gtest/gtest.h>

#include <string>

namespace yal::sektorix {
namespace {

// Makes count numbered pieces, then ends with the given status.
Status MakePieces(TextSink& sink, int count, Status end, int* made) {
    for (int i = 0; i < count; ++i) {
        std::string piece = std::to_string(i) + ";";
        // A refused piece gives the same status as a full run, so being stopped is not itself a
        // failure of the maker.
        if (!sink.Take(piece)) return end;
        ++*made;
    }
    return end;
}

TEST(TextHandoff, EveryPieceArrivesInOrderAndTheMakersFailureComesAfterThem) {
    for (Status end : {Status{}, Status{Error{"Laufwerksfehler", 21}}}) {
        std::string written;
        std::string expected;
        for (int i = 0; i < 1000; ++i) expected += std::to_string(i) + ";";
        int made = 0;
        Status result = MakeWhileWriting([&](TextSink& sink) { return MakePieces(sink, 1000, end, &made); },
                                         [&](std::string_view piece) {
                                             written.append(piece);
                                             return Status{};
                                         });
        EXPECT_EQ(written, expected);
        EXPECT_EQ(result.ok(), end.ok());
        if (!end.ok()) {
            EXPECT_EQ(result.error().code, 21);
        }
    }
}

TEST(TextHandoff, AFailedWriteStopsTheMakerAndIsTheResult) {
    int made = 0;
    int writes = 0;
    Status result = MakeWhileWriting([&](TextSink& sink) { return MakePieces(sink, 1'000'000, Status{}, &made); },
                                     [&](std::string_view) {
                                         return ++writes == 5 ? Status{Error{"voll", 39}} : Status{};
                                     });
    // The maker ends with success here, so code 39 can come from the writer alone.
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().code, 39);
    // No write follows the failed fifth one.
    EXPECT_EQ(writes, 5);
    EXPECT_LT(made, 100);  // a few pieces wait ahead of the writer, not the whole million
}

}  // namespace
}  // namespace yal::sektorix
