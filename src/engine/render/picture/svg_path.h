#pragma once

#include "engine/base/math/vector.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The outline of an SVG shape as lines and cubic curves, in the drawing's own units. The picture
/// reader cuts a dashed stroke into its dashes with it.
struct SvgPath {
    /// A line when it is not curved; `c1` and `c2` are then unused.
    struct Segment {
        Vector2 from, c1, c2, to;
        bool curved = false;

        static Segment Straight(Vector2 from, Vector2 to);
        float Length() const;
        /// The parameter of the point `distance` along it from its start, clamped to the segment.
        float ParameterAt(float distance) const;
        /// The part between the two parameters, 0 being the start and 1 the end.
        Segment Between(float start, float end) const;
    };

    struct Subpath {
        std::vector<Segment> segments;
        /// Ends with a line back to its start, even one of no length.
        bool closed = false;
    };

    std::vector<Subpath> subpaths;

    /// From path data (`d`). As SVG asks, what follows an error is dropped and the rest is kept.
    static SvgPath FromData(std::string_view data);
    /// Clockwise on screen from the rightmost point, as SVG starts a circle and an ellipse.
    static SvgPath Ellipse(Vector2 centre, Vector2 radii);
    /// From the end of the top edge's left corner, clockwise. Radii are clamped to half the sides.
    static SvgPath Rectangle(Vector2 corner, Vector2 size, Vector2 radii);
    /// The points of `polyline` and `polygon`; a polygon is closed.
    static SvgPath Polyline(std::string_view points, bool closed);

    /// Only the dashes of the pattern, each an open subpath, apart from a dash that goes round a
    /// closed subpath whole. Lengths that are all zero, or any negative one, leave the path as it
    /// is, and so does a pattern so fine that it would repeat more than 20,000 times; a list of
    /// odd length is repeated to make an even one. A dash of no length draws nothing. Each subpath
    /// starts the pattern anew at `offset`. On a closed subpath, a dash that runs into its start
    /// goes on as the first dash, so that they meet with a join rather than two caps.
    SvgPath Dashed(const std::vector<float>& lengths, float offset) const;

    /// As path data.
    std::string ToData() const;
};

/// The SVG text with every dashed stroke drawn as its dashes, so that the rasteriser strokes only
/// whole lines: a dashed shape keeps its fill and loses its stroke, and a path after it carries
/// the dashes with the shape's own stroke settings. Dashes set on a group reach the shapes in it.
/// A shape whose sizes or pattern use units other than pixels is left as it is, and so is text
/// without dashes.
std::string CutSvgDashes(std::string_view svg);

}
