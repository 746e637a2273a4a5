#pragma once

#include "engine/render/mesh/recipe/facets.h"

/// The bare shapes that meshes are put together from. They have positions and texture coordinates;
/// normals come later, once they have been bent.
namespace Engine::Solids {

/// Points of (radius, height), from the bottom up.
using Profile = std::vector<Vector2>;

/// Unit points (x, z) around the y axis, half way along at +z. A full turn repeats its first point.
std::vector<Vector2> Circle(int sides, float arcDegrees = 360);
/// A closed outline of (x, z) in the same order as a circle.
std::vector<Vector2> Loop(std::vector<Vector2> outline);

Profile Arc(Vector2 center, float radius, float fromDegrees, float toDegrees, int steps);
/// Replaces each inner corner by a curve that starts `radius` away from it.
Profile Rounded(const Profile& profile, float radius, int steps);
/// Cuts the edges where they pass from one to the next of `pieces` equal heights.
Profile Divided(const Profile& profile, int pieces);

/// Sweeps the profile along `ring`, which each radius scales.
Facets Lathe(const Profile& profile, const std::vector<Vector2>& ring);

/// Centred. `rows` cuts the upright faces, for bending and banding.
Facets Box(Vector3 size, float rounding, int roundingSteps, int rows);

/// An outline of (x, z), raised from y = 0 to `height`, with its edges rounded off.
Facets Slab(std::vector<Vector2> outline, float height, float rounding, int roundingSteps);

/// Along points of (x, y, z, radius), with round ends unless it closes on itself.
Facets Tube(const std::vector<Vector4>& path, int sides, bool isClosed);

/// A flat strip that faces up, along points of (x, y, z, width), with round ends.
Facets Strip(const std::vector<Vector4>& path, bool isClosed);

/// A centred sheet that faces up. `heightAt` is given (x, z).
Facets HeightField(Vector2 size, Vector2Int cells, const std::function<float(Vector2)>& heightAt);

}
