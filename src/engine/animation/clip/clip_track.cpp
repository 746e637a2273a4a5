/*
 * Holds the sorted keys of one track and works out its value at a given time. `channels` must be
 * set before SetKeys, which prepares a curve for each of those channels when the track is smooth.
 * Stepped and eased tracks are computed from the neighbouring keys at each call instead.
 */
#include "engine/animation/clip/clip_track.h"

namespace Engine {

namespace {

/// A loop that ends where it began turns round there or flows through; one that ends elsewhere,
/// such as a spin, keeps its pace.
void JoinEnds(Curve& curve) {
    Keyframe& first = curve.keys.front();
    Keyframe& last = curve.keys.back();
    if (first.value == last.value) {
        const float product = first.outTangent * last.inTangent;
        // The harmonic mean of both slopes: 1 and 3 give 2 * 3 / 4 = 1.5. Slopes of opposite sign,
        // or a zero one, give 0, which also rules out dividing by zero.
        first.outTangent = last.inTangent =
            product > 0 ? 2 * product / (first.outTangent + last.inTangent) : 0;
    }
}

Curve SmoothCurve(const std::vector<TrackKey>& keys, int channel, bool loops) {
    Curve curve;
    for (const TrackKey& key : keys) {
        curve.keys.push_back({key.time, key.numbers[channel]});
    }
    curve.SmoothTangents();
    if (loops) {
        JoinEnds(curve);
    } else {
        // Outside a loop the curve starts and ends flat.
        curve.keys.front().outTangent = curve.keys.back().inTangent = 0;
    }
    return curve;
}

}

void ClipTrack::SetKeys(std::vector<TrackKey> keys, Interpolation interpolation, bool loops) {
    m_Keys = std::move(keys);
    m_Interpolation = interpolation;
    for (int channel = 0; channel < MaxChannels; ++channel) {
        if (HasChannel(channel) && interpolation.kind == Interpolation::Kind::Smooth) {
            m_SmoothCurves[channel] = SmoothCurve(m_Keys, channel, loops);
        }
    }
}

float ClipTrack::Sample(int channel, float time) const {
    if (m_Interpolation.kind == Interpolation::Kind::Smooth) {
        return m_SmoothCurves[channel].Evaluate(time);
    }
    const size_t index = KeyAt(time);
    const TrackKey& from = m_Keys[index];
    // From the last key on there is nothing to travel to, so its value holds.
    if (m_Interpolation.kind == Interpolation::Kind::Step || index + 1 == m_Keys.size()) {
        return from.numbers[channel];
    }
    const TrackKey& to = m_Keys[index + 1];
    const float progress =
        ApplyEase(m_Interpolation.ease, Math::InverseLerp(from.time, to.time, time));
    // Unclamped, because eases such as OutBack go beyond 1 on their way.
    return Math::LerpUnclamped(from.numbers[channel], to.numbers[channel], progress);
}

const Node& ClipTrack::SampleValue(float time) const {
    return m_Keys[KeyAt(time)].value;
}

// The last key at or before `time`, or the first key when `time` precedes them all. Of several
// keys at the same time, the last one wins.
size_t ClipTrack::KeyAt(float time) const {
    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &TrackKey::time);
    return next == m_Keys.begin() ? 0 : size_t(next - m_Keys.begin()) - 1;
}

}
