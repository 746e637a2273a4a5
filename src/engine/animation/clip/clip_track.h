#pragma once

#include "engine/animation/tween/easing.h"
#include "engine/base/math/curve.h"
#include "engine/content/node.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {

/// How a track travels between its keys.
struct Interpolation {
    enum class Kind { Smooth, Step, Eased };

    Kind kind = Kind::Smooth;
    Ease ease = Ease::Linear;
};

struct TrackKey {
    float time = 0;
    Vector4 numbers;
    /// As it was written, for a field that cannot be blended: a text, an asset, an enumeration.
    Node value;
};

/// The keys of one animated property. A property has up to four numbers, its channels.
class ClipTrack {
public:
    static constexpr int MaxChannels = 4;

    /// An object or a component, and its field: "Body/Arm.rotation", "Label/Text.color", "scale".
    std::string property;
    /// The channels that the keys give, one bit each; none when they are not numbers.
    unsigned channels = 0;
    /// The keys are offsets from the rest value.
    bool isRelative = false;

    /// Takes keys in time order. In a loop, a smooth track flows through the seam.
    void SetKeys(std::vector<TrackKey> keys, Interpolation interpolation, bool loops);
    const std::vector<TrackKey>& GetKeys() const { return m_Keys; }
    [[noreturn]] void Fail(std::string_view message) const { m_Keys.front().value.Fail(message); }

    bool HasChannel(int channel) const { return channels >> channel & 1; }
    float Sample(int channel, float time) const;
    const Node& SampleValue(float time) const;

private:
    size_t KeyAt(float time) const;

    std::vector<TrackKey> m_Keys;
    Interpolation m_Interpolation;
    std::array<Curve, MaxChannels> m_SmoothCurves;
};

}
