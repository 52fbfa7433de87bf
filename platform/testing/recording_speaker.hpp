#pragma once

#include <vector>

#include "platform/speaker.hpp"

namespace yal::platform {

// The speaker of the tests: remembers every sequence.
class RecordingSpeaker : public Speaker {
public:
    void Play(std::span<const Tone> tones) override { sequences.emplace_back(tones.begin(), tones.end()); }
    std::vector<std::vector<Tone>> sequences;
};

}  // namespace yal::platform
