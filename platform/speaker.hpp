#pragma once

#include <memory>
#include <span>

namespace yal::platform {

struct Tone {
    int hertz;
    int milliseconds;
    friend bool operator==(const Tone&, const Tone&) = default;
};

// The PC speaker: plays a sequence of tones, then falls silent.
class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void Play(std::span<const Tone> tones) = 0;
};

// Real tones on a Linux console where the program may sound them, else one terminal bell
// per sequence (when there is a terminal to ring).
std::unique_ptr<Speaker> MakeHostSpeaker();

}  // namespace yal::platform
