/*
 * Measures and splits lines and cubic curves, and uses that to cut a path into dashes and write it
 * as path data. Dashed checks the pattern and makes its length even, then runs a new Dasher over
 * each subpath; Dasher walks the segments by distance and takes its pieces with Between. Length
 * and ParameterAt must step along the same chords, or the cuts would not match the measured
 * lengths.
 */
#include "engine/render/picture/svg_path.h"

#include "engine/base/math/scalar.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace Engine {

namespace {

using Segment = SvgPath::Segment;

/// Chords a curve is measured by; a quarter circle measured so is short by about one part in
/// 40,000, far below a pixel at any size a picture is drawn.
constexpr int CurveChords = 64;
/// More turns of the pattern than this along a path are drawn solid, not as a million dots.
constexpr float MaxRepeats = 20000;

Vector2 CurvePoint(const Segment& s, float t) {
    const float u = 1 - t;
    return u * u * u * s.from + 3 * u * u * t * s.c1 + 3 * u * t * t * s.c2 + t * t * t * s.to;
}

/// The curve's two halves either side of `t`.
std::pair<Segment, Segment> SplitCurve(const Segment& s, float t) {
    const auto lerp = [t](Vector2 a, Vector2 b) { return Vector2::LerpUnclamped(a, b, t); };
    // De Casteljau's construction: both halves share `middle`, so they meet exactly.
    const Vector2 ab = lerp(s.from, s.c1), bc = lerp(s.c1, s.c2), cd = lerp(s.c2, s.to);
    const Vector2 abc = lerp(ab, bc), bcd = lerp(bc, cd), middle = lerp(abc, bcd);
    return {{s.from, ab, abc, middle, true}, {middle, bcd, cd, s.to, true}};
}

/// Cuts one subpath by the pattern, whose length is even and sum above zero.
class Dasher {
public:
    // Finds where in the pattern the offset falls. With {4, 2} and offset 5 the phase passes the 4
    // and leaves 1, so the walk starts in the gap with 1 to go; offset -1 wraps to 5 and does the
    // same.
    Dasher(const std::vector<float>& pattern, float offset) : m_Pattern(pattern) {
        const float total = std::accumulate(pattern.begin(), pattern.end(), 0.0f);
        float phase = std::fmod(offset, total);
        if (phase < 0)
            phase += total;
        // The step limit ends the search even if rounding keeps the phase at or above the lengths.
        for (size_t steps = 0; phase >= m_Pattern[m_Index] && steps < 2 * m_Pattern.size();
             ++steps) {
            phase -= m_Pattern[m_Index];
            m_Index = (m_Index + 1) % m_Pattern.size();
        }
        m_Left = std::max(0.0f, m_Pattern[m_Index] - phase);
    }

    void Cut(const SvgPath::Subpath& subpath, std::vector<SvgPath::Subpath>& into) {
        const bool startsOn = IsOn();
        bool broken = false;
        std::vector<SvgPath::Subpath> dashes;
        SvgPath::Subpath dash;
        for (const Segment& segment : subpath.segments) {
            const float length = segment.Length();
            float done = 0;
            // Strictly greater, so a dash that ends right at a segment's end is closed only when
            // another segment follows. `done` grows because the pattern's sum is above zero.
            while (length - done > m_Left) {
                // m_Left is 0 for an entry of no length and after a dash that ended exactly with
                // the previous segment; neither may add a piece.
                if (IsOn() && m_Left > 0)
                    dash.segments.push_back(Piece(segment, length, done, done + m_Left));
                if (!dash.segments.empty())
                    dashes.push_back(std::exchange(dash, {}));
                broken = true;
                done += m_Left;
                m_Index = (m_Index + 1) % m_Pattern.size();
                m_Left = m_Pattern[m_Index];
            }
            if (IsOn() && length > done)
                dash.segments.push_back(Piece(segment, length, done, length));
            m_Left -= length - done;
        }
        // The first dash outlasts the subpath, so it is kept whole, with its closed flag. If the
        // walk began in a gap instead, nothing is added.
        if (!broken && startsOn) {
            into.push_back(subpath);
            return;
        }
        const bool reachesEnd = !dash.segments.empty();
        if (reachesEnd)
            dashes.push_back(std::move(dash));
        // A 10 by 10 square with {6, 4} and offset 3 has dashes at 0 to 3 and 37 to 40; joined as
        // 37 to 40 then 0 to 3 they form one full dash of 6.
        if (subpath.closed && startsOn && reachesEnd && dashes.size() > 1) {
            dashes.back().segments.insert(dashes.back().segments.end(),
                                          dashes.front().segments.begin(),
                                          dashes.front().segments.end());
            dashes.erase(dashes.begin());
        }
        into.insert(into.end(), dashes.begin(), dashes.end());
    }

private:
    bool IsOn() const { return m_Index % 2 == 0; }

    static Segment Piece(const Segment& segment, float length, float from, float to) {
        if (!segment.curved)
            return Segment::Straight(
                Vector2::LerpUnclamped(segment.from, segment.to, from / length),
                Vector2::LerpUnclamped(segment.from, segment.to, to / length));
        // Distance is not proportional to the parameter on a curve, so both ends are looked up.
        return segment.Between(segment.ParameterAt(from), segment.ParameterAt(to));
    }

    // Held by reference, so the pattern must outlive the Dasher.
    const std::vector<float>& m_Pattern;
    size_t m_Index = 0;
    /// Of the dash or gap the walk is in.
    float m_Left = 0;
};

std::string Number(float value) {
    std::string text = fmt::format("{:.3f}", value);
    // The text has three decimals, so trimming stops at the point at the latest: "100.000" becomes
    // "100." and then "100", and "2.500" becomes "2.5".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

std::string PointText(Vector2 p) {
    return Number(p.x) + " " + Number(p.y);
}

}

Segment Segment::Straight(Vector2 from, Vector2 to) {
    return {from, from, to, to, false};
}

float Segment::Length() const {
    if (!curved)
        return Vector2::Distance(from, to);
    float length = 0;
    Vector2 last = from;
    for (int i = 1; i <= CurveChords; ++i) {
        const Vector2 next = CurvePoint(*this, static_cast<float>(i) / CurveChords);
        length += Vector2::Distance(last, next);
        last = next;
    }
    return length;
}

float Segment::ParameterAt(float distance) const {
    if (!curved) {
        const float length = Length();
        return length > 0 ? std::clamp(distance / length, 0.0f, 1.0f) : 0;
    }
    Vector2 last = from;
    for (int i = 1; i <= CurveChords; ++i) {
        const Vector2 next = CurvePoint(*this, static_cast<float>(i) / CurveChords);
        const float chord = Vector2::Distance(last, next);
        // A distance that ends halfway along the 17th chord gives 16.5 / 64, about 0.258.
        if (distance <= chord)
            return (i - 1 + (chord > 0 ? std::max(0.0f, distance) / chord : 0)) / CurveChords;
        distance -= chord;
        last = next;
    }
    // Reached when the distance exceeds the sum of the chords, if only by rounding.
    return 1;
}

Segment Segment::Between(float start, float end) const {
    if (!curved)
        return Straight(Vector2::LerpUnclamped(from, to, start),
                        Vector2::LerpUnclamped(from, to, end));
    const Segment tail = start > 0 ? SplitCurve(*this, start).second : *this;
    // Returns the end point before the division below could divide by zero.
    if (start >= 1)
        return {to, to, to, to, true};
    // `end` is restated on the tail: from 0.25 to 0.75 the tail is cut at 0.5 / 0.75, two thirds
    // of its own range.
    return end < 1 ? SplitCurve(tail, (end - start) / (1 - start)).first : tail;
}

SvgPath SvgPath::Dashed(const std::vector<float>& lengths, float offset) const {
    // Dasher divides by the pattern's sum and steps by its lengths, so they must be finite, not
    // negative and not all zero.
    const bool usable = !lengths.empty() && std::ranges::all_of(lengths, [](float length) {
        return length >= 0 && std::isfinite(length);
    }) && std::ranges::any_of(lengths, [](float length) { return length > 0; });
    if (!usable || !std::isfinite(offset))
        return *this;
    const float total = std::accumulate(lengths.begin(), lengths.end(), 0.0f);
    float length = 0;
    for (const Subpath& subpath : subpaths)
        for (const Segment& segment : subpath.segments)
            length += segment.Length();
    if (length / total > MaxRepeats)
        return *this;
    std::vector<float> pattern = lengths;
    // Dashes sit at even indexes, so {5} must become {5, 5}. The copy reads from `lengths`, as a
    // vector may not insert a range of itself.
    if (pattern.size() % 2 == 1)
        pattern.insert(pattern.end(), lengths.begin(), lengths.end());
    SvgPath dashed;
    for (const Subpath& subpath : subpaths)
        Dasher(pattern, offset).Cut(subpath, dashed.subpaths);
    return dashed;
}

std::string SvgPath::ToData() const {
    std::string data;
    for (const Subpath& subpath : subpaths) {
        // Reads the first segment unchecked, so a subpath must not be empty. Only end points
        // follow, so each segment has to start where the last one ended.
        data += "M" + PointText(subpath.segments.front().from);
        for (const Segment& s : subpath.segments)
            data += s.curved ? "C" + PointText(s.c1) + " " + PointText(s.c2) + " " + PointText(s.to)
                             : "L" + PointText(s.to);
        if (subpath.closed)
            data += "Z";
    }
    return data;
}

}
