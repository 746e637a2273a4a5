#include "engine/render/mesh/thinning.h"

#include <queue>
#include <unordered_map>

namespace Engine {

namespace {

/// A new triangle may turn from the one it replaces by up to this (60 degrees).
constexpr float LeastFacingCosine = 0.5f;
/// Two triangles around a vertex that turn from one another by more than this (about 72 degrees)
/// make a crease there.
constexpr float CreaseCosine = 0.3f;
/// Below this share of its old area a triangle counts as squashed.
constexpr float LeastAreaShare = 0.02f;
/// Of the mesh's size: vertices that are closer are at one place.
constexpr float SamePlaceShare = 1e-5f;
/// Vertex colours that differ by less in every channel count as one.
constexpr float ColorTolerance = 1 / 64.0f;
/// Bone weights that differ by less in all count as one.
constexpr float WeightTolerance = 0.25f;
/// The most neighbours that a step may leave a vertex with.
constexpr size_t MostNeighbours = 24;
/// How much more a border resists bending than the surface.
constexpr double BorderWeight = 4;
/// Cells along each axis beyond which a step's triangles count as meeting another surface, as a
/// step that moves the surface so far is not looked into.
constexpr int64_t MostCellsAcross = 8;

/// The key of a cell of a grid, among those that a hash map files by.
uint64_t KeyOf(const std::array<int64_t, 3>& cell) {
    uint64_t key = 1469598103934665603ull;
    for (int64_t part : cell)
        key = (key ^ uint64_t(part)) * 1099511628211ull;
    return key;
}

/// The sum of the squared distances from a point to a set of planes, each with a weight.
struct Quadric {
    // The upper half of the symmetric 4 x 4 matrix (a, b, c, d)(a, b, c, d)^T.
    std::array<double, 10> terms{};
    /// Of the triangles among the planes.
    double area = 0;

    void AddPlane(Vector3 normal, double offset, double weight) {
        const double plane[4] = {normal.x, normal.y, normal.z, offset};
        int term = 0;
        for (int row = 0; row < 4; ++row) {
            for (int column = row; column < 4; ++column)
                terms[term++] += weight * plane[row] * plane[column];
        }
    }

    void operator+=(const Quadric& other) {
        for (size_t term = 0; term < terms.size(); ++term)
            terms[term] += other.terms[term];
        area += other.area;
    }

    /// The squared distance from the planes, on average over the triangles' area.
    double MeanError(Vector3 point) const {
        const double at[4] = {point.x, point.y, point.z, 1};
        double sum = 0;
        int term = 0;
        for (int row = 0; row < 4; ++row) {
            for (int column = row; column < 4; ++column)
                sum += (row == column ? 1 : 2) * terms[term++] * at[row] * at[column];
        }
        // Positions that are not numbers make a step that is never taken.
        if (!std::isfinite(sum) || !std::isfinite(area))
            return std::numeric_limits<double>::infinity();
        return area > 0 ? std::max(0.0, sum) / area : 0;
    }
};

/// The sum of the squared distances by which a point's texture coordinates, scaled to the mesh's
/// units, miss those that a set of triangles would give it where it stands, each with a weight: as
/// a `Quadric` over the position and the two coordinates.
struct TextureQuadric {
    // The upper half of the symmetric 6 x 6 matrix of (x, y, z, u, v, 1).
    std::array<double, 21> terms{};

    /// `form` gives the miss of one coordinate as a sum over (x, y, z, u, v, 1).
    void Add(const std::array<double, 6>& form, double weight) {
        int term = 0;
        for (int row = 0; row < 6; ++row) {
            for (int column = row; column < 6; ++column)
                terms[term++] += weight * form[row] * form[column];
        }
    }

    void operator+=(const TextureQuadric& other) {
        for (size_t term = 0; term < terms.size(); ++term)
            terms[term] += other.terms[term];
    }

    double Error(Vector3 point, Vector2 scaled) const {
        const double at[6] = {point.x, point.y, point.z, scaled.x, scaled.y, 1};
        double sum = 0;
        int term = 0;
        for (int row = 0; row < 6; ++row) {
            for (int column = row; column < 6; ++column)
                sum += (row == column ? 1 : 2) * terms[term++] * at[row] * at[column];
        }
        return std::isfinite(sum) ? std::max(0.0, sum) : std::numeric_limits<double>::infinity();
    }
};

struct Triangle {
    std::array<uint32_t, 3> corners;
    int subMesh = 0;
    bool isAlive = true;

    bool Has(uint32_t vertex) const { return std::ranges::count(corners, vertex) > 0; }
};

/// A place that gives up its vertices by moving their triangles onto those at `target`.
struct Step {
    double cost = 0;
    uint32_t place = 0;
    uint32_t target = 0;
    uint32_t version = 0;

    bool operator>(const Step& other) const { return cost > other.cost; }
    bool operator<(const Step& other) const { return cost < other.cost; }
};

/// The triangles around one vertex. Its fan is open where the vertex lies on a border, or on a
/// seam, where each side has vertices of its own.
struct Fan {
    bool isValid = false;
    /// For an open fan, the neighbours at its two ends.
    std::optional<std::pair<uint32_t, uint32_t>> ends;
};

/// The vertices of a place that move, each onto its neighbour at the target: one, or the two sides
/// of a seam.
struct Moves {
    std::array<std::pair<uint32_t, uint32_t>, 2> list;
    size_t count = 0;
};

/// Vertices that share a position are one place; the surface is cut only where they differ.
class Thinner {
public:
    Thinner(const MeshData& mesh, const Thinning& thinning)
        : m_Mesh(mesh), m_MostCost(double(thinning.tolerance) * thinning.tolerance),
          m_MostAtCrease(thinning.mostAtCrease), m_Around(mesh.positions.size()) {
        FindPlaces();
        if ((thinning.textureWeight > 0 ||
             std::ranges::any_of(thinning.textureWeights,
                                 [](float weight) { return weight > 0; })) &&
            mesh.uvs[0].size() == mesh.positions.size())
            ScaleTextures(thinning.textureWeight, thinning.textureWeights, thinning.firstTexture);
        m_Quadrics.resize(m_Copies.size());
        m_Versions.resize(m_Copies.size());
        m_Options.resize(m_Copies.size());
        for (size_t subMesh = 0; subMesh < mesh.subMeshes.size(); ++subMesh) {
            const std::vector<uint32_t>& indices = mesh.subMeshes[subMesh];
            for (size_t first = 0; first + 2 < indices.size(); first += 3)
                AddTriangle({indices[first], indices[first + 1], indices[first + 2]}, subMesh);
        }
        if (thinning.keepsLayersApart)
            KeepLayersApart(thinning.tolerance, thinning.layersBeside);
        AddBorders();
        for (uint32_t place = 0; place < m_Copies.size(); ++place)
            Consider(place);
    }

    void ThinTo(size_t triangles) {
        while (m_AliveCount > triangles && !m_Steps.empty()) {
            const Step step = m_Steps.top();
            m_Steps.pop();
            if (step.version != m_Versions[step.place])
                continue;
            if (const auto moves = PlanMove(step.place, step.target))
                Collapse(step.place, *moves);
            else
                QueueNextOption(step.place);
        }
    }

    std::vector<std::vector<uint32_t>> GetTriangles() const {
        std::vector<std::vector<uint32_t>> subMeshes(m_Mesh.subMeshes.size());
        for (const Triangle& triangle : m_Triangles) {
            if (triangle.isAlive)
                subMeshes[triangle.subMesh].insert(subMeshes[triangle.subMesh].end(),
                                                   triangle.corners.begin(),
                                                   triangle.corners.end());
        }
        return subMeshes;
    }

    size_t GetAliveCount() const { return m_AliveCount; }

private:
    Vector3 Position(uint32_t vertex) const { return m_Mesh.positions[vertex]; }

    /// Vertices closer than a hair's breadth are at one place, as those at a pole or on a seam
    /// often differ in their last bits.
    void FindPlaces() {
        const Bounds bounds = m_Mesh.ComputeBounds();
        const float size = std::max({bounds.extents.x, bounds.extents.y, bounds.extents.z});
        const float least = std::numeric_limits<float>::min();
        const float closeness =
            std::isfinite(size) ? std::max(size * SamePlaceShare, least) : least;
        // A grid of cells as wide as the closeness: a vertex's fellows lie in its cell or the next.
        const auto cellOf = [&](Vector3 at) {
            std::array<int64_t, 3> cell;
            for (int axis = 0; axis < 3; ++axis) {
                const float scaled = at[axis] / closeness;
                cell[axis] = std::isfinite(scaled)
                                 ? int64_t(std::floor(std::clamp(scaled, -1e15f, 1e15f)))
                                 : 0;
            }
            return cell;
        };
        std::unordered_multimap<uint64_t, uint32_t> cells;
        m_PlaceOf.assign(m_Mesh.positions.size(), 0);
        for (uint32_t vertex = 0; vertex < m_Mesh.positions.size(); ++vertex) {
            const Vector3 position = Position(vertex);
            const std::array<int64_t, 3> cell = cellOf(position);
            std::optional<uint32_t> found;
            for (int step = 0; step < 27 && !found; ++step) {
                const std::array<int64_t, 3> near{
                    cell[0] + step % 3 - 1, cell[1] + step / 3 % 3 - 1, cell[2] + step / 9 - 1};
                const auto [from, to] = cells.equal_range(KeyOf(near));
                for (auto entry = from; entry != to && !found; ++entry) {
                    if (Vector3::Distance(Position(m_Copies[entry->second][0]), position) <=
                        closeness)
                        found = entry->second;
                }
            }
            if (!found) {
                found = m_Copies.size();
                m_Copies.emplace_back();
                cells.emplace(KeyOf(cell), *found);
            }
            m_Copies[*found].push_back(vertex);
            m_PlaceOf[vertex] = *found;
        }
    }

    void AddTriangle(std::array<uint32_t, 3> corners, size_t subMesh) {
        if (std::ranges::any_of(corners,
                                [&](uint32_t corner) { return corner >= m_Around.size(); }))
            throw std::out_of_range("A mesh has a triangle whose vertex does not exist");
        const uint32_t id = m_Triangles.size();
        m_Triangles.push_back({corners, int(subMesh)});
        ++m_AliveCount;
        for (uint32_t corner : corners)
            m_Around[corner].push_back(id);
        const Vector3 normal = Vector3::Cross(Position(corners[1]) - Position(corners[0]),
                                              Position(corners[2]) - Position(corners[0]));
        const float doubleArea = normal.Length();
        if (doubleArea <= 0)
            return;
        const Vector3 unit = normal / doubleArea;
        for (uint32_t corner : corners) {
            Quadric& quadric = m_Quadrics[m_PlaceOf[corner]];
            quadric.AddPlane(unit, -Vector3::Dot(unit, Position(corners[0])), doubleArea / 2);
            quadric.area += doubleArea / 2;
        }
        if (!m_TextureQuadrics.empty())
            AddTexture(corners, normal, doubleArea / 2);
    }

    /// Each texture's scale, from the whole part of u that picks it: the mesh's units for a unit of
    /// its coordinates, over all the triangles that it covers, so that a step's sliding of the
    /// texture costs as much as moving the surface as far.
    void ScaleTextures(float weight, std::span<const float> weights, int firstTexture) {
        std::unordered_map<float, std::pair<double, double>> areas;
        for (const std::vector<uint32_t>& indices : m_Mesh.subMeshes) {
            for (size_t first = 0; first + 2 < indices.size(); first += 3) {
                const uint32_t a = indices[first], b = indices[first + 1], c = indices[first + 2];
                if (std::max({a, b, c}) >= m_Mesh.positions.size())
                    continue;
                const Vector2 ua = m_Mesh.uvs[0][a], ub = m_Mesh.uvs[0][b], uc = m_Mesh.uvs[0][c];
                const double flat = std::abs(double(ub.x - ua.x) * (uc.y - ua.y) -
                                             double(ub.y - ua.y) * (uc.x - ua.x));
                const double world =
                    Vector3::Cross(Position(b) - Position(a), Position(c) - Position(a)).Length();
                if (flat > 0 && std::isfinite(flat) && std::isfinite(world)) {
                    auto& [worlds, flats] = areas[std::floor(ua.x)];
                    worlds += world;
                    flats += flat;
                }
            }
        }
        double worlds = 0, flats = 0;
        for (const auto& [texture, sums] : areas) {
            m_TextureScales[texture] = float(std::sqrt(sums.first / sums.second));
            worlds += sums.first;
            flats += sums.second;
        }
        // A vertex of a texture that no triangle covers, as one at the far edge of the one before,
        // whose whole part of u has just turned over, takes the scale of all.
        m_AllTexturesScale = flats > 0 ? float(std::sqrt(worlds / flats)) : 0;
        m_TextureWeight = weight;
        m_TextureWeights = weights;
        m_FirstTexture = firstTexture;
        m_TextureQuadrics.resize(m_Mesh.positions.size());
    }

    /// How much sliding a triangle's texture counts: the most of its corners' textures'.
    float TextureWeightOf(const std::array<uint32_t, 3>& corners) const {
        float most = 0;
        for (uint32_t corner : corners) {
            const float texture = std::floor(m_Mesh.uvs[0][corner].x) - float(m_FirstTexture);
            most = std::max(most, texture >= 0 && texture < float(m_TextureWeights.size())
                                      ? m_TextureWeights[size_t(texture)]
                                      : m_TextureWeight);
        }
        return most;
    }

    /// The texture coordinates of a vertex in the mesh's units.
    Vector2 ScaledUv(uint32_t vertex) const {
        const Vector2 uv = m_Mesh.uvs[0][vertex];
        const auto scale = m_TextureScales.find(std::floor(uv.x));
        return uv * (scale == m_TextureScales.end() ? m_AllTexturesScale : scale->second);
    }

    /// The coordinates over the triangle change along it as a gradient in its plane: each corner
    /// learns how far a point's coordinates miss that gradient.
    void AddTexture(const std::array<uint32_t, 3>& corners, Vector3 normal, double area) {
        const Vector3 p0 = Position(corners[0]);
        const Vector3 along = Position(corners[1]) - p0, across = Position(corners[2]) - p0;
        const double squared = normal.SquaredLength();
        const double weight = TextureWeightOf(corners) * area;
        if (weight <= 0)
            return;
        std::array<Vector2, 3> uvs;
        for (int corner = 0; corner < 3; ++corner)
            uvs[corner] = ScaledUv(corners[corner]);
        for (int axis = 0; axis < 2; ++axis) {
            const float rise = uvs[1][axis] - uvs[0][axis], climb = uvs[2][axis] - uvs[0][axis];
            const Vector3 gradient =
                (Vector3::Cross(across, normal) * rise + Vector3::Cross(normal, along) * climb) /
                float(squared);
            std::array<double, 6> form{gradient.x, gradient.y, gradient.z, 0, 0, 0};
            form[3 + axis] = -1;
            form[5] = uvs[0][axis] - Vector3::Dot(gradient, p0);
            for (uint32_t corner : corners)
                m_TextureQuadrics[corner].Add(form, weight);
        }
    }

    /// What moving each copy of `place` onto its neighbour at `target` slides the texture, over
    /// the triangles that they stood for; none where a copy has no such neighbour, which the step
    /// itself refuses.
    double TextureError(uint32_t place, uint32_t target) const {
        if (m_TextureQuadrics.empty())
            return 0;
        double error = 0;
        for (uint32_t copy : m_Copies[place]) {
            FindNeighbours(copy, m_Neighbours);
            if (const std::optional<uint32_t> onto = NeighbourAt(m_Neighbours, target)) {
                TextureQuadric joined = m_TextureQuadrics[copy];
                joined += m_TextureQuadrics[*onto];
                error += joined.Error(Position(*onto), ScaledUv(*onto));
            }
        }
        return error;
    }

    /// Files the triangles, the mesh's own and those `beside` it, by where they lie, for the steps
    /// to keep off the surfaces that they do not move.
    void KeepLayersApart(float tolerance, std::span<const Vector3> beside) {
        m_Beside = beside;
        m_OwnCount = uint32_t(m_Triangles.size());
        m_Seen.assign(m_OwnCount + beside.size() / 3, 0);
        // Cells about as wide as a triangle, or as far as a step that keeps to the tolerance on
        // average may go at a vertex.
        double widths = 0;
        for (uint32_t id = 0; id < m_OwnCount; ++id) {
            const std::array<Vector3, 3> at = LayerCornersOf(id);
            const Vector3 size = Vector3::Max(Vector3::Max(at[0], at[1]), at[2]) -
                                 Vector3::Min(Vector3::Min(at[0], at[1]), at[2]);
            if (IsFinite(size))
                widths += std::max({size.x, size.y, size.z});
        }
        m_CellWidth = std::max(2 * tolerance, float(widths / std::max(m_OwnCount, 1u)));
        if (!(m_CellWidth > 0) || !std::isfinite(m_CellWidth))
            return;
        for (uint32_t id = 0; id < m_Seen.size(); ++id)
            File(id);
    }

    static bool IsFinite(Vector3 at) {
        return std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z);
    }

    /// Of the cells that the triangles are filed by.
    std::array<int64_t, 3> CellOf(Vector3 at) const {
        std::array<int64_t, 3> cell;
        for (int axis = 0; axis < 3; ++axis)
            cell[axis] = int64_t(std::floor(std::clamp(at[axis] / m_CellWidth, -1e15f, 1e15f)));
        return cell;
    }

    /// The triangles beside follow the mesh's own among the numbers; the mesh's own as they stand.
    std::array<Vector3, 3> LayerCornersOf(uint32_t id) const {
        if (id >= m_OwnCount)
            return {m_Beside[3 * (id - m_OwnCount)], m_Beside[3 * (id - m_OwnCount) + 1],
                    m_Beside[3 * (id - m_OwnCount) + 2]};
        const auto& corners = m_Triangles[id].corners;
        return {Position(corners[0]), Position(corners[1]), Position(corners[2])};
    }

    /// Files the triangle under the cells that its box touches, where it stands now; a step files
    /// the triangles that it moves again, and what they were filed under before stays, for
    /// nothing is found there that is not checked.
    void File(uint32_t id) {
        const std::array<Vector3, 3> at = LayerCornersOf(id);
        if (!std::ranges::all_of(at, IsFinite))
            return;
        const auto least = CellOf(Vector3::Min(Vector3::Min(at[0], at[1]), at[2]));
        const auto most = CellOf(Vector3::Max(Vector3::Max(at[0], at[1]), at[2]));
        // A triangle wider than a few cells is far from most of them; its corners' cells do.
        if (most[0] - least[0] > 4 || most[1] - least[1] > 4 || most[2] - least[2] > 4) {
            for (const Vector3 corner : at) {
                const auto cell = CellOf(corner);
                m_Cells[KeyOf(cell)].push_back(id);
            }
            return;
        }
        for (int64_t x = least[0]; x <= most[0]; ++x) {
            for (int64_t y = least[1]; y <= most[1]; ++y) {
                for (int64_t z = least[2]; z <= most[2]; ++z)
                    m_Cells[KeyOf({x, y, z})].push_back(id);
            }
        }
    }

    /// Calls `visit` with the corners of each triangle filed in the cells of the box from `least`
    /// to `most`, once, of the mesh's own as they stand but those with a corner at one of `places`
    /// (in order), or beside, until it gives true, and gives whether it did. A box wider than a few
    /// cells, as one of a step that moves the surface further than is looked for, counts as one
    /// that it gave true for.
    template <class Visit>
    bool FindNear(Vector3 least, Vector3 most, const std::vector<uint32_t>& places,
                  Visit visit) const {
        const auto from = CellOf(least), to = CellOf(most);
        for (int axis = 0; axis < 3; ++axis) {
            if (to[axis] - from[axis] > MostCellsAcross)
                return true;
        }
        if (++m_Looked == 0) {
            std::ranges::fill(m_Seen, 0);
            m_Looked = 1;
        }
        for (int64_t x = from[0]; x <= to[0]; ++x) {
            for (int64_t y = from[1]; y <= to[1]; ++y) {
                for (int64_t z = from[2]; z <= to[2]; ++z) {
                    const auto found = m_Cells.find(KeyOf({x, y, z}));
                    if (found == m_Cells.end())
                        continue;
                    for (uint32_t id : found->second) {
                        if (std::exchange(m_Seen[id], m_Looked) == m_Looked)
                            continue;
                        if (id < m_OwnCount &&
                            (!m_Triangles[id].isAlive || std::ranges::any_of(
                                                             m_Triangles[id].corners,
                                                             [&](uint32_t corner) {
                                                                 return std::ranges::binary_search(
                                                                     places, m_PlaceOf[corner]);
                                                             })))
                            continue;
                        if (visit(LayerCornersOf(id)))
                            return true;
                    }
                }
            }
        }
        return false;
    }

    /// Whether moving the triangles of `vertex` onto `target` leaves each other surface on the
    /// side of them that it was on, between the vertices too: no moved triangle meets another
    /// surface's that the triangles before did not meet, and no corner of another lies between the
    /// two, as a small piece wholly between them would. The surfaces that the triangles around the
    /// vertex run into, at its neighbours, are their own.
    bool KeepsOffOtherSurfaces(uint32_t vertex, uint32_t target,
                               const std::vector<uint32_t>& neighbours) const {
        std::vector<uint32_t>& places = m_FanPlaces;
        places.assign({m_PlaceOf[vertex]});
        for (uint32_t neighbour : neighbours)
            places.push_back(m_PlaceOf[neighbour]);
        std::ranges::sort(places);
        places.erase(std::ranges::unique(places).begin(), places.end());
        const auto before = [&](const Triangle& triangle) {
            return std::array<Vector3, 3>{Position(triangle.corners[0]),
                                          Position(triangle.corners[1]),
                                          Position(triangle.corners[2])};
        };
        // How far the line through `point` along `way` runs back to the surface before, at the
        // nearest.
        const auto back = [&](Vector3 point, Vector3 way) {
            std::optional<float> nearest;
            ForEachAlive(vertex, [&](const Triangle& old) {
                const auto distance = DistanceAlong(point, way, before(old));
                if (distance && (!nearest || std::abs(*distance) < std::abs(*nearest)))
                    nearest = distance;
            });
            return nearest;
        };
        const auto metBefore = [&](const std::array<Vector3, 3>& other) {
            bool isMet = false;
            ForEachAlive(vertex,
                         [&](const Triangle& old) { isMet = isMet || Meet(before(old), other); });
            return isMet;
        };
        Vector3 least = Position(vertex), most = least;
        ForEachAlive(vertex, [&](const Triangle& triangle) {
            for (uint32_t corner : triangle.corners) {
                least = Vector3::Min(least, Position(corner));
                most = Vector3::Max(most, Position(corner));
            }
        });
        // Of the others, those whose boxes meet the box around the triangles before, in which
        // those after lie too.
        const Bounds fan = Bounds::FromMinMax(least, most);
        std::vector<std::array<Vector3, 3>>& near = m_NearTriangles;
        near.clear();
        if (FindNear(least, most, places, [&](const std::array<Vector3, 3>& corners) {
                if (BoxOf(corners).Intersects(fan))
                    near.push_back(corners);
                return false;
            }))
            return false;
        bool keepsOff = true;
        ForEachAlive(vertex, [&](const Triangle& triangle) {
            if (!keepsOff || triangle.Has(target))
                return;
            std::array<Vector3, 3> after = before(triangle);
            for (int corner = 0; corner < 3; ++corner) {
                if (triangle.corners[corner] == vertex)
                    after[corner] = Position(target);
            }
            const Vector3 normal = Vector3::Cross(after[1] - after[0], after[2] - after[0]);
            const float length = normal.Length();
            if (!(length > 0) || !std::isfinite(length))
                return;
            const Vector3 way = normal / length;
            const Bounds box = BoxOf(after);
            keepsOff = std::ranges::none_of(near, [&](const std::array<Vector3, 3>& corners) {
                if (BoxOf(corners).Intersects(box) && Meet(after, corners) && !metBefore(corners))
                    return true;
                for (const Vector3 corner : corners) {
                    if (!fan.Contains(corner))
                        continue;
                    const auto onto = DistanceAlong(corner, way, after);
                    if (!onto || *onto == 0)
                        continue;
                    const auto distance = back(corner, way);
                    if (distance && *distance != 0 && (*onto > 0) != (*distance > 0))
                        return true;
                }
                return false;
            });
        });
        return keepsOff;
    }

    static Bounds BoxOf(const std::array<Vector3, 3>& corners) {
        return Bounds::FromMinMax(Vector3::Min(Vector3::Min(corners[0], corners[1]), corners[2]),
                                  Vector3::Max(Vector3::Max(corners[0], corners[1]), corners[2]));
    }

    /// Whether two triangles meet: an edge of one runs through the other.
    static bool Meet(const std::array<Vector3, 3>& a, const std::array<Vector3, 3>& b) {
        for (const auto& [one, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
            for (int edge = 0; edge < 3; ++edge) {
                const Vector3 from = (*one)[edge], to = (*one)[(edge + 1) % 3];
                const auto along = DistanceAlong(from, to - from, *other);
                if (along && *along >= 0 && *along <= 1)
                    return true;
            }
        }
        return false;
    }

    /// How far the line through `from` runs along `way` to the triangle, if it meets it: less
    /// than none behind.
    static std::optional<float> DistanceAlong(Vector3 from, Vector3 way,
                                              const std::array<Vector3, 3>& corners) {
        const Vector3 a = corners[0];
        const Vector3 along = corners[1] - a, across = corners[2] - a;
        const Vector3 p = Vector3::Cross(way, across);
        const float determinant = Vector3::Dot(along, p);
        if (std::abs(determinant) <= std::numeric_limits<float>::min())
            return std::nullopt;
        const Vector3 offset = from - a;
        const float u = Vector3::Dot(offset, p) / determinant;
        if (u < 0 || u > 1)
            return std::nullopt;
        const Vector3 q = Vector3::Cross(offset, along);
        const float v = Vector3::Dot(way, q) / determinant;
        if (v < 0 || u + v > 1)
            return std::nullopt;
        return Vector3::Dot(across, q) / determinant;
    }

    /// An edge that one triangle alone has keeps to a plane upright on that triangle.
    void AddBorders() {
        for (uint32_t vertex = 0; vertex < m_Around.size(); ++vertex) {
            const Fan fan = FanOf(vertex);
            if (!fan.isValid || !fan.ends)
                continue;
            // Each border edge is visited from the vertex that it leaves.
            const uint32_t next = fan.ends->first;
            ForEachAlive(vertex, [&](const Triangle& triangle) {
                const int at =
                    std::ranges::find(triangle.corners, vertex) - triangle.corners.begin();
                if (triangle.corners[(at + 1) % 3] != next)
                    return;
                const Vector3 edge = Position(next) - Position(vertex);
                const Vector3 face =
                    Vector3::Cross(Position(triangle.corners[1]) - Position(triangle.corners[0]),
                                   Position(triangle.corners[2]) - Position(triangle.corners[0]));
                const Vector3 upright = Vector3::Cross(edge, face);
                const float length = upright.Length();
                if (length <= 0)
                    return;
                const Vector3 unit = upright / length;
                const double weight = BorderWeight * edge.SquaredLength();
                for (uint32_t end : {vertex, next})
                    m_Quadrics[m_PlaceOf[end]].AddPlane(unit, -Vector3::Dot(unit, Position(vertex)),
                                                        weight);
            });
        }
    }

    template <class Visit>
    void ForEachAlive(uint32_t vertex, Visit visit) const {
        for (uint32_t id : m_Around[vertex]) {
            if (m_Triangles[id].isAlive)
                visit(m_Triangles[id]);
        }
    }

    /// The other corners of the living triangles around `vertex`, each once, in order.
    void FindNeighbours(uint32_t vertex, std::vector<uint32_t>& neighbours) const {
        neighbours.clear();
        ForEachAlive(vertex, [&](const Triangle& triangle) {
            for (uint32_t corner : triangle.corners) {
                if (corner != vertex)
                    neighbours.push_back(corner);
            }
        });
        std::ranges::sort(neighbours);
        neighbours.erase(std::ranges::unique(neighbours).begin(), neighbours.end());
    }

    /// Valid when the triangles lie in one sub-mesh and go round the vertex in one direction,
    /// closed or with two ends.
    Fan FanOf(uint32_t vertex) const {
        int subMesh = -1;
        bool isValid = true;
        // For each neighbour, +1 for the edge that runs to it, -1 for the one from it.
        std::vector<std::pair<uint32_t, int>>& edges = m_Edges;
        edges.clear();
        ForEachAlive(vertex, [&](const Triangle& triangle) {
            const auto [a, b, c] = triangle.corners;
            if (a == b || b == c || a == c || (subMesh >= 0 && subMesh != triangle.subMesh))
                isValid = false;
            subMesh = triangle.subMesh;
            const int at = std::ranges::find(triangle.corners, vertex) - triangle.corners.begin();
            edges.emplace_back(triangle.corners[(at + 1) % 3], 1);
            edges.emplace_back(triangle.corners[(at + 2) % 3], -1);
        });
        if (!isValid || edges.empty())
            return {};
        std::ranges::sort(edges);
        std::array<std::pair<uint32_t, int>, 2> loose;
        int looseCount = 0;
        for (size_t first = 0; first < edges.size();) {
            size_t end = first;
            while (end < edges.size() && edges[end].first == edges[first].first)
                ++end;
            if (end - first == 2 && edges[first].second != edges[first + 1].second) {
            } else if (end - first == 1 && looseCount < 2) {
                loose[looseCount++] = edges[first];
            } else {
                return {};
            }
            first = end;
        }
        if (looseCount == 0)
            return {.isValid = true};
        // One open fan: its triangles run from one end to the other.
        if (looseCount != 2 || loose[0].second == loose[1].second)
            return {};
        const uint32_t next = loose[0].second > 0 ? loose[0].first : loose[1].first;
        const uint32_t previous = loose[0].second > 0 ? loose[1].first : loose[0].first;
        return {.isValid = true, .ends = std::pair(next, previous)};
    }

    /// A gradient keeps its colours: a vertex moves only onto one of its own colour.
    bool IsSameColor(uint32_t a, uint32_t b) const {
        const std::vector<Color>& colors = m_Mesh.colors;
        if (colors.size() != m_Mesh.positions.size())
            return true;
        const Color difference = colors[a] - colors[b];
        return std::max({std::abs(difference.r), std::abs(difference.g), std::abs(difference.b),
                         std::abs(difference.a)}) <= ColorTolerance;
    }

    /// A skinned surface bends in a pose as it did before a step: a vertex moves only onto one
    /// that the same bones pull alike.
    bool IsSameWeighting(uint32_t a, uint32_t b) const {
        const std::vector<BoneWeight>& weights = m_Mesh.boneWeights;
        if (weights.size() != m_Mesh.positions.size())
            return true;
        // Each bone's pull on the one less its pull on the other.
        std::array<std::pair<int, float>, 8> pulls{};
        size_t count = 0;
        const auto add = [&](const BoneWeight& of, float sign) {
            for (size_t slot = 0; slot < of.weights.size(); ++slot) {
                if (of.weights[slot] == 0)
                    continue;
                auto pull =
                    std::find_if(pulls.begin(), pulls.begin() + count, [&](const auto& entry) {
                        return entry.first == of.indices[slot];
                    });
                if (pull == pulls.begin() + count)
                    pulls[count++] = {of.indices[slot], 0.0f};
                pull->second += sign * of.weights[slot];
            }
        };
        add(weights[a], 1);
        add(weights[b], -1);
        float apart = 0;
        for (size_t pull = 0; pull < count; ++pull)
            apart += std::abs(pulls[pull].second);
        return apart <= WeightTolerance;
    }

    bool IsSameTexture(uint32_t a, uint32_t b) const {
        const std::vector<Vector2>& uvs = m_Mesh.uvs[0];
        return uvs.size() != m_Mesh.positions.size() ||
               std::floor(uvs[a].x) == std::floor(uvs[b].x);
    }

    /// The neighbour at `place`, when there is exactly one.
    std::optional<uint32_t> NeighbourAt(const std::vector<uint32_t>& neighbours,
                                        uint32_t place) const {
        std::optional<uint32_t> found;
        for (uint32_t neighbour : neighbours) {
            if (m_PlaceOf[neighbour] != place)
                continue;
            if (found)
                return std::nullopt;
            found = neighbour;
        }
        return found;
    }

    /// Whether the triangles of `vertex` can be moved onto `target` without folding over or
    /// joining the surface to itself.
    bool CanMove(uint32_t vertex, uint32_t target, const std::vector<uint32_t>& neighbours) const {
        if (!IsSameTexture(vertex, target) || !IsSameColor(vertex, target) ||
            !IsSameWeighting(vertex, target))
            return false;
        // Only the triangles on the edge may have both ends; any other shared neighbour would
        // pinch the surface.
        int onEdge = 0;
        ForEachAlive(vertex, [&](const Triangle& triangle) { onEdge += triangle.Has(target); });
        FindNeighbours(target, m_TargetNeighbours);
        int shared = 0;
        for (auto mine = neighbours.cbegin(), theirs = m_TargetNeighbours.cbegin();
             mine != neighbours.cend() && theirs != m_TargetNeighbours.cend();) {
            if (*mine == *theirs) {
                ++shared;
                ++mine;
                ++theirs;
            } else if (*mine < *theirs) {
                ++mine;
            } else {
                ++theirs;
            }
        }
        if (onEdge == 0 || shared != onEdge)
            return false;
        // A vertex that gathers ever more triangles makes each later step dearer to weigh.
        if (m_TargetNeighbours.size() + neighbours.size() - 2 - 2 * shared > MostNeighbours)
            return false;
        bool isFlat = true;
        ForEachAlive(vertex, [&](const Triangle& triangle) {
            if (triangle.Has(target) || !isFlat)
                return;
            std::array<Vector3, 3> before, after;
            for (int corner = 0; corner < 3; ++corner) {
                before[corner] = Position(triangle.corners[corner]);
                after[corner] = Position(
                    triangle.corners[corner] == vertex ? target : triangle.corners[corner]);
            }
            const Vector3 old = Vector3::Cross(before[1] - before[0], before[2] - before[0]);
            const Vector3 moved = Vector3::Cross(after[1] - after[0], after[2] - after[0]);
            const float oldLength = old.Length(), movedLength = moved.Length();
            isFlat = movedLength > LeastAreaShare * oldLength &&
                     Vector3::Dot(old, moved) > LeastFacingCosine * oldLength * movedLength;
        });
        return isFlat && (m_Cells.empty() || KeepsOffOtherSurfaces(vertex, target, neighbours));
    }

    /// Whether the moves leave the place that they give up within `m_MostAtCrease` of the
    /// triangles that they move, where those turn sharply from one another at it: the triangles
    /// of every copy of the place together, as a seam may run along a crease, as where a collar's
    /// top and its side are cut apart in the texture, with each side flat of itself.
    bool KeepsCrease(const Moves& moves) const {
        std::vector<Vector3>& normals = m_Normals;
        normals.clear();
        for (size_t move = 0; move < moves.count; ++move) {
            ForEachAlive(moves.list[move].first, [&](const Triangle& triangle) {
                const auto [a, b, c] = triangle.corners;
                const Vector3 normal =
                    Vector3::Cross(Position(b) - Position(a), Position(c) - Position(a));
                const float length = normal.Length();
                if (length > 0)
                    normals.push_back(normal / length);
            });
        }
        bool isCrease = false;
        for (size_t one = 0; one < normals.size() && !isCrease; ++one) {
            for (size_t other = one + 1; other < normals.size() && !isCrease; ++other)
                isCrease = Vector3::Dot(normals[one], normals[other]) < CreaseCosine;
        }
        if (!isCrease)
            return true;
        float nearest = std::numeric_limits<float>::infinity();
        for (size_t move = 0; move < moves.count; ++move) {
            const auto [vertex, target] = moves.list[move];
            ForEachAlive(vertex, [&](const Triangle& triangle) {
                if (triangle.Has(target))
                    return;
                std::array<Vector3, 3> after;
                for (int corner = 0; corner < 3; ++corner)
                    after[corner] = Position(
                        triangle.corners[corner] == vertex ? target : triangle.corners[corner]);
                nearest = std::min(
                    nearest, DistanceToTriangle(Position(vertex), after[0], after[1], after[2]));
            });
        }
        return nearest <= m_MostAtCrease;
    }

    /// For each copy of `place`, the copy at `target` that its triangles move onto; none when
    /// the step would tear or fold the surface.
    std::optional<Moves> PlanMove(uint32_t place, uint32_t target) const {
        Moves moves;
        for (uint32_t copy : m_Copies[place]) {
            FindNeighbours(copy, m_Neighbours);
            const std::optional<uint32_t> onto = NeighbourAt(m_Neighbours, target);
            if (!onto || moves.count == moves.list.size() || !CanMove(copy, *onto, m_Neighbours))
                return std::nullopt;
            moves.list[moves.count++] = {copy, *onto};
        }
        if (m_MostAtCrease > 0 && !KeepsCrease(moves))
            return std::nullopt;
        // Seen by places, so that it sees across seams too: the ends may share only the
        // neighbours of the triangles on the edges, or the surface would be joined to itself.
        PlacesAround(place, target, m_PlacesAround);
        PlacesAround(target, place, m_TargetPlacesAround);
        size_t shared = 0, onEdges = 0;
        for (uint32_t around : m_PlacesAround)
            shared += std::ranges::binary_search(m_TargetPlacesAround, around);
        for (size_t move = 0; move < moves.count; ++move) {
            ForEachAlive(moves.list[move].first, [&](const Triangle& triangle) {
                onEdges += triangle.Has(moves.list[move].second);
            });
        }
        if (shared != onEdges)
            return std::nullopt;
        return moves;
    }

    /// The places next to any copy of `place` but `except`, each once, in order.
    void PlacesAround(uint32_t place, uint32_t except, std::vector<uint32_t>& places) const {
        places.clear();
        for (uint32_t copy : m_Copies[place]) {
            FindNeighbours(copy, m_Neighbours);
            for (uint32_t neighbour : m_Neighbours) {
                if (m_PlaceOf[neighbour] != except)
                    places.push_back(m_PlaceOf[neighbour]);
            }
        }
        std::ranges::sort(places);
        places.erase(std::ranges::unique(places).begin(), places.end());
    }

    /// The places that `place` may move onto: any neighbour inside the surface, or along its
    /// border or seam, where all copies move together. None where the place is a corner or a
    /// knot of seams.
    void FindTargets(uint32_t place, std::vector<uint32_t>& targets) const {
        targets.clear();
        const std::vector<uint32_t>& copies = m_Copies[place];
        if (copies.size() > 2)
            return;
        std::array<Fan, 2> fans;
        for (size_t copy = 0; copy < copies.size(); ++copy) {
            fans[copy] = FanOf(copies[copy]);
            if (!fans[copy].isValid)
                return;
        }
        if (copies.size() == 1 && !fans[0].ends) {
            FindNeighbours(copies[0], m_Neighbours);
            for (uint32_t neighbour : m_Neighbours)
                targets.push_back(m_PlaceOf[neighbour]);
        } else if (fans[0].ends && (copies.size() == 1 || fans[1].ends)) {
            const auto endsOf = [&](const Fan& fan) {
                std::array<uint32_t, 2> ends{m_PlaceOf[fan.ends->first],
                                             m_PlaceOf[fan.ends->second]};
                std::ranges::sort(ends);
                return ends;
            };
            // The two sides of a seam must run along the same line.
            if (copies.size() == 2 && endsOf(fans[0]) != endsOf(fans[1]))
                return;
            const std::array<uint32_t, 2> ends = endsOf(fans[0]);
            targets.assign(ends.begin(), ends.end());
        }
        std::ranges::sort(targets);
        targets.erase(std::ranges::unique(targets).begin(), targets.end());
        std::erase(targets, place);
    }

    /// Queues the steps that the place can take within the tolerance. Whether one tears or folds
    /// the surface is only seen once it comes up, as most never do.
    void Consider(uint32_t place) {
        const uint32_t version = ++m_Versions[place];
        FindTargets(place, m_Targets);
        std::vector<Step>& options = m_Options[place];
        options.clear();
        for (uint32_t target : m_Targets) {
            Quadric joined = m_Quadrics[place];
            joined += m_Quadrics[target];
            double cost = joined.MeanError(m_Mesh.positions[m_Copies[target][0]]);
            if (!m_TextureQuadrics.empty() && joined.area > 0)
                cost += TextureError(place, target) / joined.area;
            if (cost <= m_MostCost)
                options.push_back({cost, place, target, version});
        }
        // The dearest first, so that the cheapest is taken from the back.
        std::ranges::sort(options, std::greater{});
        QueueNextOption(place);
    }

    void QueueNextOption(uint32_t place) {
        std::vector<Step>& options = m_Options[place];
        if (!options.empty()) {
            m_Steps.push(options.back());
            options.pop_back();
        }
    }

    void Collapse(uint32_t place, const Moves& moves) {
        for (size_t move = 0; move < moves.count; ++move) {
            const auto [vertex, onto] = moves.list[move];
            if (!m_TextureQuadrics.empty())
                m_TextureQuadrics[onto] += m_TextureQuadrics[vertex];
            for (uint32_t id : std::exchange(m_Around[vertex], {})) {
                Triangle& triangle = m_Triangles[id];
                if (!triangle.isAlive)
                    continue;
                if (triangle.Has(onto)) {
                    triangle.isAlive = false;
                    --m_AliveCount;
                } else {
                    std::ranges::replace(triangle.corners, vertex, onto);
                    m_Around[onto].push_back(id);
                    if (!m_Cells.empty())
                        File(id);
                }
            }
            std::erase_if(m_Around[onto], [&](uint32_t id) { return !m_Triangles[id].isAlive; });
        }
        const uint32_t target = m_PlaceOf[moves.list[0].second];
        m_Quadrics[target] += m_Quadrics[place];
        ++m_Versions[place];
        std::vector<uint32_t>& touched = m_Touched;
        touched = {target};
        for (uint32_t copy : m_Copies[target]) {
            FindNeighbours(copy, m_Neighbours);
            for (uint32_t neighbour : m_Neighbours)
                touched.push_back(m_PlaceOf[neighbour]);
        }
        std::ranges::sort(touched);
        touched.erase(std::ranges::unique(touched).begin(), touched.end());
        for (uint32_t touchedPlace : touched)
            Consider(touchedPlace);
    }

    const MeshData& m_Mesh;
    const double m_MostCost;
    const float m_MostAtCrease;
    /// Where layers are kept apart: the width of the cells, the triangles beside, which follow the
    /// mesh's own among the numbers, and the numbers of all filed by the cells that they touch.
    float m_CellWidth = 0;
    std::span<const Vector3> m_Beside;
    uint32_t m_OwnCount = 0;
    std::unordered_map<uint64_t, std::vector<uint32_t>> m_Cells;
    /// For each of those triangles, the last look that met it, so that each look meets it once.
    mutable std::vector<uint32_t> m_Seen;
    mutable uint32_t m_Looked = 0;
    std::vector<Triangle> m_Triangles;
    /// For each vertex, the triangles that have or had it.
    std::vector<std::vector<uint32_t>> m_Around;
    std::vector<uint32_t> m_PlaceOf;
    /// For each place, its vertices.
    std::vector<std::vector<uint32_t>> m_Copies;
    std::vector<Quadric> m_Quadrics;
    /// Where the texture counts, for each vertex, and the scale of each texture by its whole part
    /// of u, and how much its sliding counts, for any and for each from the first given up.
    std::vector<TextureQuadric> m_TextureQuadrics;
    std::unordered_map<float, float> m_TextureScales;
    float m_AllTexturesScale = 0;
    float m_TextureWeight = 0;
    std::span<const float> m_TextureWeights;
    int m_FirstTexture = 0;
    std::vector<uint32_t> m_Versions;
    /// For each place, the steps that it has not yet tried, the cheapest last.
    std::vector<std::vector<Step>> m_Options;
    std::priority_queue<Step, std::vector<Step>, std::greater<>> m_Steps;
    size_t m_AliveCount = 0;
    // Room for the steps' workings, kept to spare the allocations.
    mutable std::vector<uint32_t> m_Neighbours, m_TargetNeighbours, m_Targets, m_Touched,
        m_PlacesAround, m_TargetPlacesAround, m_FanPlaces;
    mutable std::vector<std::array<Vector3, 3>> m_NearTriangles;
    mutable std::vector<Vector3> m_Normals;
    mutable std::vector<std::pair<uint32_t, int>> m_Edges;
};

}

std::vector<std::vector<uint32_t>> ThinTriangles(const MeshData& mesh, const Thinning& thinning) {
    Thinner thinner(mesh, thinning);
    const size_t wanted =
        size_t(std::ceil(double(thinner.GetAliveCount()) * std::clamp(thinning.keep, 0.0f, 1.0f)));
    thinner.ThinTo(wanted);
    return thinner.GetTriangles();
}

}
