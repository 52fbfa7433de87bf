#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/result.hpp"

namespace yal::sektorix {

// Where a dump's text goes, a piece at a time. Take gets a piece and leaves chunk empty
// (its capacity kept, if it can) for the next; false tells the maker to stop.
class TextSink {
public:
    virtual ~TextSink() = default;
    virtual bool Take(std::string& chunk) = 0;
};

// Hands pieces from a thread that makes them to the thread that writes them. Up to a few
// pieces wait; then the maker waits for the writer, so memory stays small however large
// the dump is. The buffers go round, so that no piece costs a new allocation.
class TextHandoff : public TextSink {
public:
    bool Take(std::string& chunk) override;
    // The maker's last word: no piece follows.
    void Finish();

    // For the writer: the next piece into chunk (its old buffer goes back to the maker);
    // false once the maker has finished and every piece was taken.
    bool Next(std::string& chunk);
    // The writer gives up: the maker's next Take says stop.
    void Cancel();

private:
    static constexpr std::size_t kWaitingPieces = 3;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> full_;
    std::vector<std::string> empty_;
    bool finished_ = false;
    bool cancelled_ = false;
};

// Runs make on a thread of its own, feeding a handoff, while write takes each piece on the
// calling thread. A failed write cancels the making; make's status comes back once the
// written pieces are out, so that what came before a failed read is still written, as it
// would have been without the thread.
Status MakeWhileWriting(const std::function<Status(TextSink&)>& make, const std::function<Status(std::string_view)>& write);

}  // namespace yal::sektorix
