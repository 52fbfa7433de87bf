/*
 * Passes text from a making thread to a writing one through a short queue under one mutex. Full
 * strings travel one way and emptied ones the other, and one condition variable wakes either side
 * after a change. MakeWhileWriting ties the two together and chooses whose status counts.
 */
#include "disk/sektorix/text_handoff.hpp"

#include <thread>
#include <utility>

namespace yal::sektorix {

bool TextHandoff::Take(std::string& chunk) {
    std::unique_lock lock(mutex_);
    // Cancelling must end this wait too, or a maker facing a full queue would sleep on after the
    // writer has gone.
    changed_.wait(lock, [&] { return cancelled_ || full_.size() < kWaitingPieces; });
    if (cancelled_) return false;
    full_.push_back(std::move(chunk));
    chunk.clear();
    if (!empty_.empty()) {
        chunk = std::move(empty_.back());
        empty_.pop_back();
    }
    changed_.notify_all();
    return true;
}

void TextHandoff::Finish() {
    std::lock_guard lock(mutex_);
    finished_ = true;
    changed_.notify_all();
}

bool TextHandoff::Next(std::string& chunk) {
    std::unique_lock lock(mutex_);
    chunk.clear();
    empty_.push_back(std::move(chunk));
    changed_.wait(lock, [&] { return finished_ || !full_.empty(); });
    // Finishing does not discard pieces: false comes once the queue is empty as well.
    if (full_.empty()) return false;
    chunk = std::move(full_.front());
    full_.pop_front();
    changed_.notify_all();
    return true;
}

void TextHandoff::Cancel() {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
    changed_.notify_all();
}

Status MakeWhileWriting(const std::function<Status(TextSink&)>& make, const std::function<Status(std::string_view)>& write) {
    TextHandoff handoff;
    Status made;
    std::thread maker([&] {
        made = make(handoff);
        handoff.Finish();
    });
    Status written;
    std::string chunk;
    while (handoff.Next(chunk)) {
        written = write(chunk);
        if (!written) {
            handoff.Cancel();
            break;
        }
    }
    // The maker thread uses handoff and made, so both must wait for its end.
    maker.join();
    if (!written) return written;
    return made;
}

}  // namespace yal::sektorix
