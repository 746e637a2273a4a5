#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Engine {

/// Every sound is brought to this rate, in frames a second, and to two channels.
constexpr int SampleRate = 44100;

/// One moment of stored sound.
struct SampleFrame {
    int16_t left = 0;
    int16_t right = 0;
};

using Samples = std::vector<SampleFrame>;

/// One moment of sound while it is worked on, or a gain for each side. Full scale is 1.
struct Stereo {
    float left = 0;
    float right = 0;

    /// Full level on the near side; the far side fades out as `pan` nears -1 (left) or 1.
    static Stereo Panned(float pan) { return {pan > 0 ? 1 - pan : 1, pan < 0 ? 1 + pan : 1}; }

    Stereo operator+(Stereo other) const { return {left + other.left, right + other.right}; }
    Stereo operator-(Stereo other) const { return {left - other.left, right - other.right}; }
    Stereo operator*(Stereo gain) const { return {left * gain.left, right * gain.right}; }
    Stereo operator*(float gain) const { return {left * gain, right * gain}; }
    Stereo& operator+=(Stereo other) { return *this = *this + other; }
    float Peak() const { return std::max(std::abs(left), std::abs(right)); }
};

}
