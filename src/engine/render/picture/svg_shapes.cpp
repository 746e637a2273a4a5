/*
 * Builds the segments of an SvgPath from path data, point lists and the measures of ellipses and
 * rectangles. PathReader follows the commands and pulls its operands from a NumberReader, whose
 * position moves forward through the text. Arcs end up in AppendArc, which ellipses and rounded
 * corners call directly and path commands reach through AppendEndpointArc. A failed read stops the
 * parsing, and the segments finished by then are kept.
 */
#include "engine/render/picture/svg_path.h"

#include "engine/base/math/scalar.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace Engine {

namespace {

using Segment = SvgPath::Segment;

/// An arc is made of curves that each turn at most a quarter.
constexpr float ArcPiece = Math::Pi / 2;

/// Appends the arc of the ellipse about `centre`, whose axes are turned by `rotation` (radians),
/// from the angle `start` through `sweep`; positive angles turn from x towards y.
void AppendArc(std::vector<Segment>& segments, Vector2 centre, Vector2 radii, float rotation,
               float start, float sweep) {
    // The small tolerance keeps a full turn at four pieces when rounding puts the quotient just
    // above 4. There is at least one piece, which AppendEndpointArc relies on when it patches the
    // ends.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / ArcPiece - 1e-4f)));
    const float step = sweep / pieces;
    // The handle length that makes a cubic follow a unit arc, about 0.5523 for a quarter turn. It
    // is negative for a negative sweep, which turns the handles to face the other way.
    const float handle = 4.0f / 3 * std::tan(step / 4);
    const float cosine = std::cos(rotation), sine = std::sin(rotation);
    // Maps a point of the unit circle to the ellipse. The order matters: scale along the axes,
    // then rotate, then move to the centre.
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
    // SVG draws nothing for an arc between equal ends; `across` below would also be zero and be
    // divided by.
    if (from == to)
        return;
    radii = {std::abs(radii.x), std::abs(radii.y)};
    // A zero radius makes the arc a straight line, by the SVG rules, and keeps the divisions below
    // valid.
    if (radii.x == 0 || radii.y == 0) {
        segments.push_back(Segment::Straight(from, to));
        return;
    }
    const float rotation = degrees * Math::DegToRad;
    const float cosine = std::cos(rotation), sine = std::sin(rotation);
    const Vector2 half = 0.5f * (from - to);
    // Half the chord, turned into the ellipse's own axes; the centre is found there and turned
    // back afterwards.
    const Vector2 p(cosine * half.x + sine * half.y, -sine * half.x + cosine * half.y);
    // Above 1 the ellipse cannot reach both ends. From (0, 0) to (10, 0) with radii 3 it is 25 /
    // 9, so the radii grow by 5 / 3 to 5.
    const float reach = p.x * p.x / (radii.x * radii.x) + p.y * p.y / (radii.y * radii.y);
    if (reach > 1)
        radii = std::sqrt(reach) * radii;
    const float rx2 = radii.x * radii.x, ry2 = radii.y * radii.y;
    const float across = rx2 * p.y * p.y + ry2 * p.x * p.x;
    // When the radii only just reach, rounding can take the numerator below zero, so it is held at
    // 0 and the centre falls on the middle of the chord.
    float root = std::sqrt(std::max(0.0f, (rx2 * ry2 - across) / across));
    // Two ellipses pass through both ends; the sign picks the centre that fits the pair of flags.
    if (large == sweep)
        root = -root;
    const Vector2 c(root * radii.x * p.y / radii.y, -root * radii.y * p.x / radii.x);
    const Vector2 centre =
        Vector2(cosine * c.x - sine * c.y, sine * c.x + cosine * c.y) + 0.5f * (from + to);
    // The two ends as directions on the unit circle; the signed angle from `u` to `v` is the turn.
    const Vector2 u((p.x - c.x) / radii.x, (p.y - c.y) / radii.y);
    const Vector2 v((-p.x - c.x) / radii.x, (-p.y - c.y) / radii.y);
    const float start = std::atan2(u.y, u.x);
    float turn = std::atan2(Vector2::Cross(u, v), Vector2::Dot(u, v));
    // atan2 gives the turn within half a circle either way, while the flag fixes its direction:
    // -90 degrees with `sweep` set becomes 270.
    if (!sweep && turn > 0)
        turn -= 2 * Math::Pi;
    else if (sweep && turn < 0)
        turn += 2 * Math::Pi;
    const size_t first = segments.size();
    AppendArc(segments, centre, radii, rotation, start, turn);
    // The computed ends are off by rounding, so the exact points are put back and neighbouring
    // segments meet.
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
    // 'e' and 'E' belong to exponents and are no commands. When there is no letter, only blanks
    // and commas have been passed.
    std::optional<char> Letter() {
        if (AtEnd() || !std::isalpha(static_cast<unsigned char>(m_Text[m_At])) ||
            m_Text[m_At] == 'e' || m_Text[m_At] == 'E')
            return std::nullopt;
        return m_Text[m_At++];
    }

    // Finds the end of the number by its syntax, as path data may run numbers together: "10-5" is
    // 10 and -5, and "1.5.5" is 1.5 and .5. On failure the position stays at the start of the
    // number.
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
            // digits() has to come first: it moves `end`, and would be skipped if `whole` were
            // already true. "5." and ".5" are both accepted.
            whole = digits() || whole;
        }
        if (!whole)
            return std::nullopt;
        if (end < m_Text.size() && (m_Text[end] == 'e' || m_Text[end] == 'E')) {
            size_t exponent = end + 1;
            if (exponent < m_Text.size() && (m_Text[exponent] == '+' || m_Text[exponent] == '-'))
                ++exponent;
            // The exponent counts only if a digit follows; otherwise the number ends before the
            // 'e'.
            if (exponent < m_Text.size() &&
                std::isdigit(static_cast<unsigned char>(m_Text[exponent]))) {
                end = exponent;
                digits();
            }
        }
        // std::from_chars takes no leading plus. Reading m_Text[m_At] is valid since at least one
        // digit was found.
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
        // In "a5 5 0 0110 10" the flags are 0 and 1 and the end point is (10, 10); Number() would
        // have swallowed "0110" whole.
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
            // Without a new letter the last command repeats with the next numbers.
            if (const std::optional<char> letter = m_Numbers.Letter())
                command = *letter;
            else if (command == 0 || command == 'Z' || command == 'z')
                break;
            if (!Follow(command))
                break;
            // Further pairs after a move are lines, so "M0 0 10 0" draws one from (0, 0) to (10,
            // 0).
            if (command == 'M')
                command = 'L';
            else if (command == 'm')
                command = 'l';
        }
        // Stores the last subpath, which nothing else ends when the data has no closing Z.
        EndSubpath();
        return std::move(m_Path);
    }

private:
    bool Follow(char command) {
        const bool relative = std::islower(static_cast<unsigned char>(command));
        // Taken before the pen moves, so all points of a relative curve count from where the
        // command began.
        const Vector2 origin = relative ? m_Pen : Vector2();
        const auto point = [&]() -> std::optional<Vector2> {
            const std::optional<Vector2> p = m_Numbers.Point();
            return p ? std::optional(origin + *p) : std::nullopt;
        };
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        // The last control point mirrored about the pen: pen (10, 0) and control (8, 3) give (12,
        // -3). S and T use it only after a curve of their own family.
        const Vector2 reflected = 2 * m_Pen - m_Control;
        switch (kind) {
        case 'M': {
            const std::optional<Vector2> to = point();
            if (!to)
                return false;
            // Runs once the point has been read; a new subpath must not pick up the old one's
            // segments.
            EndSubpath();
            m_Start = m_Pen = m_Control = *to;
            m_LastWas = 'M';
            return true;
        }
        case 'Z':
            // A close with nothing drawn adds no subpath. Otherwise the flag has to be set before
            // EndSubpath moves the subpath away.
            if (!m_Current.segments.empty()) {
                Add(Segment::Straight(m_Pen, m_Start));
                m_Current.closed = true;
                EndSubpath();
            }
            // A command that follows without a move starts from the closed subpath's start.
            m_Pen = m_Control = m_Start;
            m_LastWas = 'Z';
            return true;
        case 'L': {
            const std::optional<Vector2> to = point();
            return to && Add(Segment::Straight(m_Pen, *to));
        }
        case 'H':
        case 'V': {
            const std::optional<float> value = m_Numbers.Number();
            if (!value)
                return false;
            // The other coordinate stays at the pen: "h5" at (3, 4) goes to (8, 4).
            Vector2 to = m_Pen;
            (kind == 'H' ? to.x : to.y) = *value + (kind == 'H' ? origin.x : origin.y);
            return Add(Segment::Straight(m_Pen, to));
        }
        case 'C':
        case 'S': {
            const std::optional<Vector2> c1 =
                kind == 'C' ? point() : std::optional(m_LastWas == 'C' ? reflected : m_Pen);
            // Each operand is read only if the one before it was there, so one missing number
            // fails the command before Add changes anything.
            const std::optional<Vector2> c2 = c1 ? point() : std::nullopt;
            const std::optional<Vector2> to = c2 ? point() : std::nullopt;
            return to && Add({m_Pen, *c1, *c2, *to, true}, 'C', *c2);
        }
        case 'Q':
        case 'T': {
            const std::optional<Vector2> q =
                kind == 'Q' ? point() : std::optional(m_LastWas == 'Q' ? reflected : m_Pen);
            const std::optional<Vector2> to = q ? point() : std::nullopt;
            // A quadratic as a cubic: the handles lie two thirds of the way from each end to `q`.
            // From (0, 0) over (3, 3) to (6, 0) they are (2, 2) and (4, 2). `q` itself is
            // remembered, as a following T must mirror it.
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
        // May add no segment when the ends are equal; the pen is still set below.
        AppendEndpointArc(m_Current.segments, m_Pen, *radii, *degrees, *large, *sweep,
                          origin + *to);
        m_Pen = m_Control = origin + *to;
        m_LastWas = 'A';
        return true;
    }

    // Moves the pen along with the segment. Without a control point the end is stored in its
    // place. Returns true so that callers can chain it after their operand checks.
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
        // The old subpath was moved from, so a new one is assigned, which also clears the closed
        // flag.
        m_Current = {};
    }

    NumberReader m_Numbers;
    SvgPath m_Path;
    SvgPath::Subpath m_Current;
    Vector2 m_Start, m_Pen, m_Control;
    char m_LastWas = 0;
};

}

SvgPath SvgPath::FromData(std::string_view data) {
    return PathReader(data).Read();
}

SvgPath SvgPath::Ellipse(Vector2 centre, Vector2 radii) {
    Subpath ellipse{{}, true};
    // Starts at angle 0, the rightmost point, and makes four quarter curves.
    AppendArc(ellipse.segments, centre, radii, 0, 0, 2 * Math::Pi);
    return {{ellipse}};
}

SvgPath SvgPath::Rectangle(Vector2 corner, Vector2 size, Vector2 radii) {
    // Written as a negated test so that NaN is refused too.
    if (!(size.x > 0 && size.y > 0))
        return {};
    const Vector2 r(std::clamp(radii.x, 0.0f, size.x / 2), std::clamp(radii.y, 0.0f, size.y / 2));
    const Vector2 far = corner + size;
    Subpath rectangle{{}, true};
    std::vector<Segment>& edges = rectangle.segments;
    const auto edge = [&](Vector2 from, Vector2 to) {
        // Edges of no length are left out: a 10 by 4 rectangle with radii 2 has no straight sides
        // at left and right.
        if (from != to)
            edges.push_back(Segment::Straight(from, to));
    };
    const auto round = [&](Vector2 centre, float start) {
        if (r.x > 0 && r.y > 0)
            AppendArc(edges, centre, r, 0, start, Math::Pi / 2);
    };
    edge({corner.x + r.x, corner.y}, {far.x - r.x, corner.y});
    // With y pointing down, -90 degrees is the top of the corner's ellipse, so this arc runs from
    // the top edge to the right one. The later corners each start a quarter turn further on.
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
    // Stops at the first incomplete pair: "0,0 10,0 5" gives two corners.
    while (const std::optional<Vector2> p = numbers.Point())
        corners.push_back(*p);
    Subpath line{{}, closed};
    for (size_t i = 1; i < corners.size(); ++i)
        line.segments.push_back(Segment::Straight(corners[i - 1], corners[i]));
    if (closed && corners.size() > 1)
        line.segments.push_back(Segment::Straight(corners.back(), corners.front()));
    // A single point makes no segment, and a subpath without segments would break ToData, so the
    // path stays empty.
    return line.segments.empty() ? SvgPath() : SvgPath{{line}};
}

}
