#include "engine/render/picture/svg_path.h"

#include "engine/base/math/scalar.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <numeric>
#include <optional>

namespace Engine {

namespace {

using Segment = SvgPath::Segment;

/// Chords a curve is measured by; a quarter circle measured so is short by about one part in
/// 40,000, far below a pixel at any size a picture is drawn.
constexpr int CurveChords = 64;
/// More turns of the pattern than this along a path are drawn solid, not as a million dots.
constexpr float MaxRepeats = 20000;
/// An arc is made of curves that each turn at most a quarter.
constexpr float ArcPiece = Math::Pi / 2;

Vector2 CurvePoint(const Segment& s, float t) {
    const float u = 1 - t;
    return u * u * u * s.from + 3 * u * u * t * s.c1 + 3 * u * t * t * s.c2 + t * t * t * s.to;
}

/// The curve's two halves either side of `t`.
std::pair<Segment, Segment> SplitCurve(const Segment& s, float t) {
    const auto lerp = [t](Vector2 a, Vector2 b) { return Vector2::LerpUnclamped(a, b, t); };
    const Vector2 ab = lerp(s.from, s.c1), bc = lerp(s.c1, s.c2), cd = lerp(s.c2, s.to);
    const Vector2 abc = lerp(ab, bc), bcd = lerp(bc, cd), middle = lerp(abc, bcd);
    return {{s.from, ab, abc, middle, true}, {middle, bcd, cd, s.to, true}};
}

Segment Line(Vector2 from, Vector2 to) {
    return {from, from, to, to, false};
}

/// Appends the arc of the ellipse about `centre`, whose axes are turned by `rotation` (radians),
/// from the angle `start` through `sweep`; positive angles turn from x towards y.
void AppendArc(std::vector<Segment>& segments, Vector2 centre, Vector2 radii, float rotation,
               float start, float sweep) {
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / ArcPiece - 1e-4f)));
    const float step = sweep / pieces;
    const float handle = 4.0f / 3 * std::tan(step / 4);
    const float cosine = std::cos(rotation), sine = std::sin(rotation);
    const auto place = [&](Vector2 p) {
        const Vector2 scaled(p.x * radii.x, p.y * radii.y);
        return centre +
               Vector2(cosine * scaled.x - sine * scaled.y, sine * scaled.x + cosine * scaled.y);
    };
    for (int i = 0; i < pieces; ++i) {
        const float a = start + step * i, b = a + step;
        const Vector2 pa(std::cos(a), std::sin(a)), pb(std::cos(b), std::sin(b));
        segments.push_back({place(pa), place(pa + handle * pa.Perpendicular()),
                            place(pb - handle * pb.Perpendicular()), place(pb), true});
    }
}

/// The arc command's endpoint form turned into curves, as the SVG rules for arcs say, radii that
/// are too small for the two ends being grown until they reach.
void AppendEndpointArc(std::vector<Segment>& segments, Vector2 from, Vector2 radii, float degrees,
                       bool large, bool sweep, Vector2 to) {
    if (from == to)
        return;
    radii = {std::abs(radii.x), std::abs(radii.y)};
    if (radii.x == 0 || radii.y == 0) {
        segments.push_back(Line(from, to));
        return;
    }
    const float rotation = degrees * Math::DegToRad;
    const float cosine = std::cos(rotation), sine = std::sin(rotation);
    const Vector2 half = 0.5f * (from - to);
    const Vector2 p(cosine * half.x + sine * half.y, -sine * half.x + cosine * half.y);
    const float reach = p.x * p.x / (radii.x * radii.x) + p.y * p.y / (radii.y * radii.y);
    if (reach > 1)
        radii = std::sqrt(reach) * radii;
    const float rx2 = radii.x * radii.x, ry2 = radii.y * radii.y;
    const float across = rx2 * p.y * p.y + ry2 * p.x * p.x;
    float root = std::sqrt(std::max(0.0f, (rx2 * ry2 - across) / across));
    if (large == sweep)
        root = -root;
    const Vector2 c(root * radii.x * p.y / radii.y, -root * radii.y * p.x / radii.x);
    const Vector2 centre =
        Vector2(cosine * c.x - sine * c.y, sine * c.x + cosine * c.y) + 0.5f * (from + to);
    const Vector2 u((p.x - c.x) / radii.x, (p.y - c.y) / radii.y);
    const Vector2 v((-p.x - c.x) / radii.x, (-p.y - c.y) / radii.y);
    const float start = std::atan2(u.y, u.x);
    float turn = std::atan2(Vector2::Cross(u, v), Vector2::Dot(u, v));
    if (!sweep && turn > 0)
        turn -= 2 * Math::Pi;
    else if (sweep && turn < 0)
        turn += 2 * Math::Pi;
    const size_t first = segments.size();
    AppendArc(segments, centre, radii, rotation, start, turn);
    segments[first].from = from;
    segments.back().to = to;
}

/// Reads the numbers and flags of path data and of point lists.
class NumberReader {
public:
    explicit NumberReader(std::string_view text) : m_Text(text) {}

    void SkipSpace() {
        while (m_At < m_Text.size() &&
               (std::isspace(static_cast<unsigned char>(m_Text[m_At])) || m_Text[m_At] == ','))
            ++m_At;
    }
    bool AtEnd() {
        SkipSpace();
        return m_At == m_Text.size();
    }
    std::optional<char> Letter() {
        if (AtEnd() || !std::isalpha(static_cast<unsigned char>(m_Text[m_At])) ||
            m_Text[m_At] == 'e' || m_Text[m_At] == 'E')
            return std::nullopt;
        return m_Text[m_At++];
    }

    std::optional<float> Number() {
        SkipSpace();
        size_t end = m_At;
        const auto digits = [&] {
            const size_t from = end;
            while (end < m_Text.size() && std::isdigit(static_cast<unsigned char>(m_Text[end])))
                ++end;
            return end > from;
        };
        if (end < m_Text.size() && (m_Text[end] == '+' || m_Text[end] == '-'))
            ++end;
        bool whole = digits();
        if (end < m_Text.size() && m_Text[end] == '.') {
            ++end;
            whole = digits() || whole;
        }
        if (!whole)
            return std::nullopt;
        if (end < m_Text.size() && (m_Text[end] == 'e' || m_Text[end] == 'E')) {
            size_t exponent = end + 1;
            if (exponent < m_Text.size() && (m_Text[exponent] == '+' || m_Text[exponent] == '-'))
                ++exponent;
            if (exponent < m_Text.size() &&
                std::isdigit(static_cast<unsigned char>(m_Text[exponent]))) {
                end = exponent;
                digits();
            }
        }
        const size_t from = m_At + (m_Text[m_At] == '+' ? 1 : 0);
        float value = 0;
        if (std::from_chars(m_Text.data() + from, m_Text.data() + end, value).ec != std::errc())
            return std::nullopt;
        m_At = end;
        return value;
    }

    std::optional<Vector2> Point() {
        const std::optional<float> x = Number();
        const std::optional<float> y = x ? Number() : std::nullopt;
        return y ? std::optional(Vector2(*x, *y)) : std::nullopt;
    }

    /// An arc's flags are single digits that need nothing between them.
    std::optional<bool> Flag() {
        SkipSpace();
        if (m_At == m_Text.size() || (m_Text[m_At] != '0' && m_Text[m_At] != '1'))
            return std::nullopt;
        return m_Text[m_At++] == '1';
    }

private:
    std::string_view m_Text;
    size_t m_At = 0;
};

/// Follows the commands of path data, keeping the pen and the last control point.
class PathReader {
public:
    explicit PathReader(std::string_view data) : m_Numbers(data) {}

    SvgPath Read() {
        char command = 0;
        while (!m_Numbers.AtEnd()) {
            if (const std::optional<char> letter = m_Numbers.Letter())
                command = *letter;
            else if (command == 0 || command == 'Z' || command == 'z')
                break;
            if (!Follow(command))
                break;
            if (command == 'M')
                command = 'L';
            else if (command == 'm')
                command = 'l';
        }
        EndSubpath();
        return std::move(m_Path);
    }

private:
    bool Follow(char command) {
        const bool relative = std::islower(static_cast<unsigned char>(command));
        const Vector2 origin = relative ? m_Pen : Vector2();
        const auto point = [&]() -> std::optional<Vector2> {
            const std::optional<Vector2> p = m_Numbers.Point();
            return p ? std::optional(origin + *p) : std::nullopt;
        };
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        const Vector2 reflected = 2 * m_Pen - m_Control;
        switch (kind) {
        case 'M': {
            const std::optional<Vector2> to = point();
            if (!to)
                return false;
            EndSubpath();
            m_Start = m_Pen = m_Control = *to;
            m_LastWas = 'M';
            return true;
        }
        case 'Z':
            if (!m_Current.segments.empty()) {
                Add(Line(m_Pen, m_Start));
                m_Current.closed = true;
                EndSubpath();
            }
            m_Pen = m_Control = m_Start;
            m_LastWas = 'Z';
            return true;
        case 'L': {
            const std::optional<Vector2> to = point();
            return to && Add(Line(m_Pen, *to));
        }
        case 'H':
        case 'V': {
            const std::optional<float> value = m_Numbers.Number();
            if (!value)
                return false;
            Vector2 to = m_Pen;
            (kind == 'H' ? to.x : to.y) = *value + (kind == 'H' ? origin.x : origin.y);
            return Add(Line(m_Pen, to));
        }
        case 'C':
        case 'S': {
            const std::optional<Vector2> c1 =
                kind == 'C' ? point() : std::optional(m_LastWas == 'C' ? reflected : m_Pen);
            const std::optional<Vector2> c2 = c1 ? point() : std::nullopt;
            const std::optional<Vector2> to = c2 ? point() : std::nullopt;
            return to && Add({m_Pen, *c1, *c2, *to, true}, 'C', *c2);
        }
        case 'Q':
        case 'T': {
            const std::optional<Vector2> q =
                kind == 'Q' ? point() : std::optional(m_LastWas == 'Q' ? reflected : m_Pen);
            const std::optional<Vector2> to = q ? point() : std::nullopt;
            return to && Add({m_Pen, m_Pen + 2.0f / 3 * (*q - m_Pen), *to + 2.0f / 3 * (*q - *to),
                              *to, true},
                             'Q', *q);
        }
        case 'A':
            return FollowArc(origin);
        default:
            return false;
        }
    }

    bool FollowArc(Vector2 origin) {
        const std::optional<Vector2> radii = m_Numbers.Point();
        const std::optional<float> degrees = radii ? m_Numbers.Number() : std::nullopt;
        const std::optional<bool> large = degrees ? m_Numbers.Flag() : std::nullopt;
        const std::optional<bool> sweep = large ? m_Numbers.Flag() : std::nullopt;
        const std::optional<Vector2> to = sweep ? m_Numbers.Point() : std::nullopt;
        if (!to)
            return false;
        AppendEndpointArc(m_Current.segments, m_Pen, *radii, *degrees, *large, *sweep,
                          origin + *to);
        m_Pen = m_Control = origin + *to;
        m_LastWas = 'A';
        return true;
    }

    bool Add(const Segment& segment, char kind = 'L', std::optional<Vector2> control = {}) {
        m_Current.segments.push_back(segment);
        m_Pen = segment.to;
        m_Control = control.value_or(segment.to);
        m_LastWas = kind;
        return true;
    }

    void EndSubpath() {
        if (!m_Current.segments.empty())
            m_Path.subpaths.push_back(std::move(m_Current));
        m_Current = {};
    }

    NumberReader m_Numbers;
    SvgPath m_Path;
    SvgPath::Subpath m_Current;
    Vector2 m_Start, m_Pen, m_Control;
    char m_LastWas = 0;
};

/// Cuts one subpath by the pattern, whose length is even and sum above zero.
class Dasher {
public:
    Dasher(const std::vector<float>& pattern, float offset) : m_Pattern(pattern) {
        const float total = std::accumulate(pattern.begin(), pattern.end(), 0.0f);
        float phase = std::fmod(offset, total);
        if (phase < 0)
            phase += total;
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
            while (length - done > m_Left) {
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
        if (!broken && startsOn) {
            into.push_back(subpath);
            return;
        }
        const bool reachesEnd = !dash.segments.empty();
        if (reachesEnd)
            dashes.push_back(std::move(dash));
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
            return Line(Vector2::LerpUnclamped(segment.from, segment.to, from / length),
                        Vector2::LerpUnclamped(segment.from, segment.to, to / length));
        return segment.Between(segment.ParameterAt(from), segment.ParameterAt(to));
    }

    const std::vector<float>& m_Pattern;
    size_t m_Index = 0;
    /// Of the dash or gap the walk is in.
    float m_Left = 0;
};

std::string Number(float value) {
    std::string text = fmt::format("{:.3f}", value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

std::string PointText(Vector2 p) {
    return Number(p.x) + " " + Number(p.y);
}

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
        if (distance <= chord)
            return (i - 1 + (chord > 0 ? std::max(0.0f, distance) / chord : 0)) / CurveChords;
        distance -= chord;
        last = next;
    }
    return 1;
}

Segment Segment::Between(float start, float end) const {
    if (!curved)
        return Line(Vector2::LerpUnclamped(from, to, start), Vector2::LerpUnclamped(from, to, end));
    const Segment tail = start > 0 ? SplitCurve(*this, start).second : *this;
    if (start >= 1)
        return {to, to, to, to, true};
    return end < 1 ? SplitCurve(tail, (end - start) / (1 - start)).first : tail;
}

SvgPath SvgPath::FromData(std::string_view data) {
    return PathReader(data).Read();
}

SvgPath SvgPath::Ellipse(Vector2 centre, Vector2 radii) {
    Subpath ellipse{{}, true};
    AppendArc(ellipse.segments, centre, radii, 0, 0, 2 * Math::Pi);
    return {{ellipse}};
}

SvgPath SvgPath::Rectangle(Vector2 corner, Vector2 size, Vector2 radii) {
    if (!(size.x > 0 && size.y > 0))
        return {};
    const Vector2 r(std::clamp(radii.x, 0.0f, size.x / 2), std::clamp(radii.y, 0.0f, size.y / 2));
    const Vector2 far = corner + size;
    Subpath rectangle{{}, true};
    std::vector<Segment>& edges = rectangle.segments;
    const auto edge = [&](Vector2 from, Vector2 to) {
        if (from != to)
            edges.push_back(Line(from, to));
    };
    const auto round = [&](Vector2 centre, float start) {
        if (r.x > 0 && r.y > 0)
            AppendArc(edges, centre, r, 0, start, Math::Pi / 2);
    };
    edge({corner.x + r.x, corner.y}, {far.x - r.x, corner.y});
    round({far.x - r.x, corner.y + r.y}, -Math::Pi / 2);
    edge({far.x, corner.y + r.y}, {far.x, far.y - r.y});
    round({far.x - r.x, far.y - r.y}, 0);
    edge({far.x - r.x, far.y}, {corner.x + r.x, far.y});
    round({corner.x + r.x, far.y - r.y}, Math::Pi / 2);
    edge({corner.x, far.y - r.y}, {corner.x, corner.y + r.y});
    round({corner.x + r.x, corner.y + r.y}, Math::Pi);
    return {{rectangle}};
}

SvgPath SvgPath::Polyline(std::string_view points, bool closed) {
    NumberReader numbers(points);
    std::vector<Vector2> corners;
    while (const std::optional<Vector2> p = numbers.Point())
        corners.push_back(*p);
    Subpath line{{}, closed};
    for (size_t i = 1; i < corners.size(); ++i)
        line.segments.push_back(Line(corners[i - 1], corners[i]));
    if (closed && corners.size() > 1)
        line.segments.push_back(Line(corners.back(), corners.front()));
    return line.segments.empty() ? SvgPath() : SvgPath{{line}};
}

SvgPath SvgPath::Dashed(const std::vector<float>& lengths, float offset) const {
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
