/*
 * Evaluates curves and colour gradients defined by keys, and computes the tangents that shape a
 * curve between its keys. Both Evaluate methods use a binary search for the first key later than
 * the given time and blend it with the one before. The keys must therefore be in order of time,
 * which AddKey preserves. Both SmoothTangents start from StraightenTangents, so they discard the
 * tangents set before.
 */
#include "engine/base/math/curve.h"

namespace Engine {

namespace {

float Slope(const Keyframe& from, const Keyframe& to) {
    // Keys at the same time count as flat, which avoids dividing by zero.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

float Interpolate(const Keyframe& from, const Keyframe& to, float time) {
    // An infinite tangent makes a step: the earlier value holds until the next key. In the formula
    // below it would produce NaN.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) {
        return from.value;
    }
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    const float bend = from.outTangent * rest - to.inTangent * t;
    // A cubic Hermite curve; the bend term vanishes at both keys. From 0 to 1 over one second with
    // both tangents 1, t = 0.25 gives 0.15625 + 0.09375 = 0.25, a straight line.
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) + bend * span * t * rest;
}

}

// Takes time relative to the first key and returns it within 0..length.
float WrapTime(float time, float length, WrapMode mode) {
    if (mode == WrapMode::Clamp) {
        return Math::Clamp(time, 0, length);
    }
    return mode == WrapMode::Loop ? Math::Repeat(time, length) : Math::PingPong(time, length);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    Curve curve = EaseInOut(startTime, startValue, endTime, endValue);
    curve.StraightenTangents();
    return curve;
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue}, {endTime, endValue}}};
}

Curve Curve::Constant(float startTime, float endTime, float value) {
    return EaseInOut(startTime, value, endTime, value);
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    const float start = keys.front().time;
    // Only times outside the keys are wrapped, so the exact end gives the last key's value even in
    // a loop. With keys from 1 to 3 looping, 3.5 becomes 1 + 0.5.
    if (time < start || time > keys.back().time) {
        time = start + WrapTime(time - start, keys.back().time - start, wrap);
    }
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.end()) {
        return keys.back().value;
    }
    // Without the first test, `next - 1` could point before the list.
    return next == keys.begin() ? next->value : Interpolate(*(next - 1), *next, time);
}

void Curve::AddKey(Keyframe key) {
    const auto place = std::ranges::lower_bound(keys, key.time, {}, &Keyframe::time);
    // A key at exactly the same time is replaced, so adding never creates duplicates.
    if (place != keys.end() && place->time == key.time) {
        *place = key;
    } else {
        keys.insert(place, key);
    }
}

void Curve::SmoothTangents() {
    StraightenTangents();
    for (Keyframe& key : keys) {
        // The harmonic mean of the two slopes keeps each piece between its keys.
        const float product = key.inTangent * key.outTangent;
        // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5. Where the slopes differ in sign or one is flat,
        // the key gets a level tangent, so peaks do not overshoot.
        const float slope = product > 0 ? 2 * product / (key.inTangent + key.outTangent) : 0;
        key.inTangent = key.outTangent = slope;
    }
}

void Curve::SmoothTangents(float weight) {
    StraightenTangents();
    // A weight of 0 takes the slope before the key, 1 the slope after it; slopes 1 and 3 at 0.5
    // give 2.
    const float after = Math::Clamp01(weight);
    for (Keyframe& key : keys) {
        const bool isSameWay = key.inTangent * key.outTangent > 0;
        const float slope = isSameWay ? Math::Lerp(key.inTangent, key.outTangent, after) : 0;
        key.inTangent = key.outTangent = slope;
    }
}

void Curve::StraightenTangents() {
    for (size_t i = 1; i < keys.size(); ++i) {
        keys[i - 1].outTangent = keys[i].inTangent = Slope(keys[i - 1], keys[i]);
    }
    if (!keys.empty()) {
        // The outer sides have no neighbour and copy the inner slope, which lets smoothing leave
        // the end keys' slopes as they are.
        keys.front().inTangent = keys.front().outTangent;
        keys.back().outTangent = keys.back().inTangent;
    }
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) {
        return Color::White;
    }
    const auto next = std::ranges::upper_bound(keys, time, {}, &GradientKey::time);
    // Times outside the keys hold the nearest end colour. Past this point a key exists on either
    // side and their times differ.
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().color : keys.back().color;
    }
    const GradientKey& last = *(next - 1);
    return Color::Lerp(last.color, next->color, Math::InverseLerp(last.time, next->time, time));
}

}
