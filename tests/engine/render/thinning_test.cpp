#include "engine/content/yaml.h"
#include "engine/render/mesh/recipe/mesh_recipe.h"
#include "engine/render/mesh/thinning.h"
#include "support/engine_test.h"
#include "support/mesh_checks.h"

namespace ThinningTests {

namespace {

using Testing::VolumeOf;

using MeshThinning = EngineTest;

MeshData Build(std::string_view yaml) {
    return Recipe::Build(Yaml::Parse(yaml, "test.mesh.yaml")).data;
}

MeshData Thinned(const MeshData& mesh, Thinning thinning) {
    MeshData thinned = mesh;
    thinned.subMeshes = ThinTriangles(mesh, thinning);
    return thinned;
}

/// Each edge, by the positions of its ends, with the number of times that the triangles run
/// along it in each direction: on a closed surface every edge runs once each way.
std::map<std::pair<std::string, std::string>, int> DirectedEdgesOf(const MeshData& mesh) {
    const std::vector<uint32_t> indices = mesh.GetTriangles();
    const auto key = [&](uint32_t index) {
        // Rounded, and with zero added to make -0 into 0, for the copies at a pole.
        const auto snap = [](float value) { return std::round(value * 1e4f) / 1e4f + 0.0f; };
        const Vector3 at = mesh.positions[index];
        return fmt::format("{:.4f} {:.4f} {:.4f}", snap(at.x), snap(at.y), snap(at.z));
    };
    std::map<std::pair<std::string, std::string>, int> edges;
    for (size_t first = 0; first < indices.size(); first += 3) {
        for (int corner = 0; corner < 3; ++corner) {
            const std::string from = key(indices[first + corner]),
                              to = key(indices[first + (corner + 1) % 3]);
            // The triangles at a pole have one edge of no length.
            if (from != to)
                ++edges[{from, to}];
        }
    }
    return edges;
}

bool IsClosed(const MeshData& mesh) {
    const auto edges = DirectedEdgesOf(mesh);
    return std::ranges::all_of(edges, [&](const auto& edge) {
        const auto back = edges.find({edge.first.second, edge.first.first});
        return edge.second == 1 && back != edges.end() && back->second == 1;
    });
}

std::set<std::string> BorderOf(const MeshData& mesh) {
    std::set<std::string> border;
    const auto edges = DirectedEdgesOf(mesh);
    for (const auto& [ends, count] : edges) {
        if (!edges.contains({ends.second, ends.first}))
            border.insert(ends.first + " > " + ends.second);
    }
    return border;
}

Vector3 NormalOf(const MeshData& mesh, size_t first) {
    const std::vector<uint32_t> indices = mesh.GetTriangles();
    const Vector3 a = mesh.positions[indices[first]], b = mesh.positions[indices[first + 1]],
                  c = mesh.positions[indices[first + 2]];
    return Vector3::Cross(b - a, c - a);
}

/// A square of `cells` x `cells` flat cells in x and z, with a bump of `height` in its middle.
MeshData Sheet(int cells, float height = 0) {
    MeshData sheet{.subMeshes = {{}}};
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            const bool isMiddle = row == cells / 2 && column == cells / 2;
            sheet.positions.emplace_back(float(column), isMiddle ? height : 0, float(row));
            sheet.uvs[0].emplace_back(float(column) / cells, float(row) / cells);
        }
    }
    const auto at = [&](int row, int column) { return uint32_t(row * (cells + 1) + column); };
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            for (uint32_t index : {at(row, column), at(row + 1, column), at(row + 1, column + 1),
                                   at(row, column), at(row + 1, column + 1), at(row, column + 1)})
                sheet.subMeshes[0].push_back(index);
        }
    }
    return sheet;
}

}

TEST_F(MeshThinning, AFlatSheetLosesItsInnerVerticesAndKeepsItsBorderAndFacing) {
    const MeshData sheet = Sheet(8);
    const MeshData thinned = Thinned(sheet, {.keep = 0, .tolerance = 0.001f});
    EXPECT_LT(thinned.GetTriangleCount(), sheet.GetTriangleCount() / 4);
    EXPECT_EQ(thinned.positions, sheet.positions) << "the vertices stay";
    // Its straight sides may lose vertices, but its outline is the same square.
    double area = 0;
    for (size_t first = 0; first < thinned.GetTriangles().size(); first += 3) {
        const Vector3 normal = NormalOf(thinned, first);
        EXPECT_GT(normal.y, 0) << "every triangle faces as it did";
        area += normal.Length() / 2;
    }
    EXPECT_NEAR(area, 64, 1e-3);
    for (const Vector3 corner :
         {Vector3(0, 0, 0), Vector3(8, 0, 0), Vector3(0, 0, 8), Vector3(8, 0, 8)}) {
        const auto index = std::ranges::find(sheet.positions, corner) - sheet.positions.begin();
        EXPECT_TRUE(std::ranges::count(thinned.GetTriangles(), index) > 0) << index;
    }
}

TEST_F(MeshThinning, TheToleranceAndTheShareKeptLimitTheSteps) {
    const MeshData bumpy = Sheet(8, 1);
    const size_t all = bumpy.GetTriangleCount();
    EXPECT_EQ(ThinTriangles(bumpy, {.keep = 1, .tolerance = 1})[0].size() / 3, all);
    EXPECT_GE(ThinTriangles(bumpy, {.keep = 0.7f, .tolerance = 1})[0].size() / 3, all * 7 / 10);
    EXPECT_LE(ThinTriangles(bumpy, {.keep = 0.7f, .tolerance = 1})[0].size() / 3, all * 7 / 10 + 2);
    // The bump stays while the tolerance is below its height, and goes past it.
    const auto top = uint32_t(4 * 9 + 4);
    const auto hasTop = [&](float tolerance) {
        return std::ranges::count(ThinTriangles(bumpy, {.keep = 0, .tolerance = tolerance})[0],
                                  top) > 0;
    };
    EXPECT_TRUE(hasTop(0.01f));
    EXPECT_FALSE(hasTop(10));
    const MeshData curved = Build("{ball: 1, sides: 24}");
    EXPECT_EQ(ThinTriangles(curved, {.keep = 0, .tolerance = 0})[0].size(),
              curved.subMeshes[0].size());
}

TEST_F(MeshThinning, ClosedShapesStayClosedAndKeepTheirSize) {
    for (const char* recipe : {"{ball: 1, sides: 32}", "{capsule: [0.5, 3], sides: 24}",
                               "{torus: [2, 0.5], sides: 24}", "{box: [1, 2, 1], rows: 6}"}) {
        SCOPED_TRACE(recipe);
        const MeshData shape = Build(recipe);
        ASSERT_TRUE(IsClosed(shape));
        const MeshData thinned = Thinned(shape, {.keep = 0.5f, .tolerance = 0.05f});
        EXPECT_TRUE(IsClosed(thinned));
        EXPECT_LT(thinned.GetTriangleCount(), shape.GetTriangleCount() * 3 / 4);
        EXPECT_NEAR(VolumeOf(thinned), VolumeOf(shape), 0.08 * VolumeOf(shape));
    }
}

TEST_F(MeshThinning, NoStepFoldsTheSurfaceOverOrJoinsItToItself) {
    // A star's centre cannot move onto any point without turning a triangle over.
    MeshData star{.subMeshes = {{}}};
    star.positions.emplace_back(0, 0, 0);
    constexpr int Points = 10;
    for (int point = 0; point < Points; ++point) {
        const float angle = float(point) * 2 * Math::Pi / Points;
        const float radius = point % 2 ? 0.25f : 1;
        star.positions.emplace_back(radius * std::cos(angle), 0, -radius * std::sin(angle));
        star.subMeshes[0].insert(star.subMeshes[0].end(),
                                 {0u, uint32_t(1 + point), uint32_t(1 + (point + 1) % Points)});
    }
    const MeshData thinned = Thinned(star, {.keep = 0, .tolerance = 0.001f});
    for (size_t first = 0; first < thinned.GetTriangles().size(); first += 3)
        EXPECT_GT(NormalOf(thinned, first).y, 0) << "triangle " << first / 3;

    // A thin ring would close on itself across its seam if the steps were let through.
    for (const auto& [recipe, tolerance] : {std::pair("{torus: [2, 0.2], sides: 12}", 0.2f),
                                            std::pair("{torus: [2, 0.5], sides: 24}", 0.5f),
                                            std::pair("{torus: [1, 0.6], sides: 8}", 2.0f)}) {
        const MeshData ring = Build(recipe);
        EXPECT_TRUE(IsClosed(Thinned(ring, {.keep = 0, .tolerance = tolerance})))
            << recipe << " at " << tolerance;
    }
}

TEST_F(MeshThinning, SeamsBordersAndTexturesKeepTheirLines) {
    // A cylinder's sides have a seam where u wraps round, and its caps meet them at a crease.
    const MeshData tube = Build("{cylinder: [1, 4], sides: 24, rows: 8, open: true}");
    const MeshData thinned = Thinned(tube, {.keep = 0.3f, .tolerance = 0.1f});
    EXPECT_LT(thinned.GetTriangleCount(), tube.GetTriangleCount() * 2 / 3);
    // No crack opens: the border runs round the two ends alone, however it is cut.
    const auto endsOf = [](const MeshData& mesh) {
        std::set<std::string> heights;
        for (const std::string& edge : BorderOf(mesh)) {
            const std::string from = edge.substr(0, edge.find(" > "));
            heights.insert(from.substr(from.find(' ') + 1, from.rfind(' ') - from.find(' ') - 1));
        }
        return heights;
    };
    EXPECT_EQ(endsOf(thinned), endsOf(tube));

    // A vertex of another texture (the whole part of u) neither moves nor takes others.
    MeshData sheet = Sheet(8);
    const uint32_t middle = 4 * 9 + 4;
    sheet.uvs[0][middle].x += 1;
    const std::vector<uint32_t> indices = ThinTriangles(sheet, {.keep = 0, .tolerance = 0.01f})[0];
    EXPECT_GE(std::ranges::count(indices, middle), 3);
    EXPECT_LT(indices.size(), sheet.subMeshes[0].size() / 2);
}

TEST_F(MeshThinning, WhereTheTextureWouldSlideAStepCostsAsMovingTheSurfaceAsFar) {
    // A flat sheet whose texture is drawn three times as wide over its right half as over its
    // left, and a sheet whose texture is drawn evenly.
    const auto drawnAt = [](float x) { return (x <= 4 ? x : 4 + 3 * (x - 4)) / 16; };
    MeshData bent = Sheet(8), even = Sheet(8);
    for (size_t vertex = 0; vertex < bent.positions.size(); ++vertex)
        bent.uvs[0][vertex].x = drawnAt(bent.positions[vertex].x);
    // At the middle of each triangle, how far across the sheet the texture shown there lies from
    // where the sheet had it, at the most.
    const auto worstSlide = [&](const MeshData& thinned) {
        float worst = 0;
        const std::vector<uint32_t> indices = thinned.GetTriangles();
        for (size_t first = 0; first < indices.size(); first += 3) {
            Vector3 middle;
            float u = 0;
            for (int corner = 0; corner < 3; ++corner) {
                middle += thinned.positions[indices[first + corner]] / 3;
                u += thinned.uvs[0][indices[first + corner]].x / 3;
            }
            worst = std::max(worst, std::abs(u - drawnAt(middle.x)) * 16);
        }
        return worst;
    };
    const Thinning loose{.keep = 0, .tolerance = 0.05f};
    EXPECT_GT(worstSlide(Thinned(bent, loose)), 1) << "the texture slid without care";
    Thinning counted = loose;
    counted.textureWeight = 1;
    const MeshData thinned = Thinned(bent, counted);
    EXPECT_LT(worstSlide(thinned), 0.05f);
    // Each half thins as far as ever, and a texture drawn evenly costs nothing to thin.
    EXPECT_LT(thinned.GetTriangleCount(), bent.GetTriangleCount() / 4);
    EXPECT_EQ(Thinned(even, counted).GetTriangleCount(), Thinned(even, loose).GetTriangleCount());

    // Where each texture is given a weight of its own, one that counts keeps its drawing beside one
    // that does not, which slides as it would without care: the sheet twice, side by side, the
    // second with a texture of its own.
    MeshData pair = bent;
    const auto count = uint32_t(bent.positions.size());
    for (uint32_t vertex = 0; vertex < count; ++vertex) {
        pair.positions.push_back(bent.positions[vertex] + Vector3(0, 0, 10));
        pair.uvs[0].push_back(bent.uvs[0][vertex] + Vector2(1, 0));
    }
    for (uint32_t index : bent.subMeshes[0])
        pair.subMeshes[0].push_back(index + count);
    const std::array<float, 2> weights{1, 0};
    Thinning each = loose;
    each.textureWeights = weights;
    // The weights may begin below 0, as at a part that draws a colour alone: the same pair with
    // its textures' parts one lower, where the one that does not count takes no weight of all.
    MeshData lower = pair;
    for (Vector2& uv : lower.uvs[0])
        uv.x -= 1;
    Thinning fromBelow = each;
    fromBelow.firstTexture = -1;
    fromBelow.textureWeight = 1;
    for (const auto& [mesh, thinning] : {std::pair(&pair, each), std::pair(&lower, fromBelow)}) {
        MeshData first = bent, second = bent;
        first.subMeshes[0].clear();
        second.subMeshes[0].clear();
        const std::vector<uint32_t> kept = ThinTriangles(*mesh, thinning)[0];
        for (size_t at = 0; at < kept.size(); at += 3) {
            MeshData& sheet = kept[at] < count ? first : second;
            for (int corner = 0; corner < 3; ++corner)
                sheet.subMeshes[0].push_back(kept[at + corner] % count);
        }
        EXPECT_LT(worstSlide(first), 0.05f) << "first texture " << thinning.firstTexture;
        EXPECT_GT(worstSlide(second), 1) << "first texture " << thinning.firstTexture;
    }
}

TEST_F(MeshThinning, ARimKeepsItsRoundWhereStepsAtACreaseAreBounded) {
    // A collar: a low band round an octagon whose top turns inward at a sharp rim, as a sweater's.
    std::string rows;
    for (const auto& [height, radius] :
         {std::pair(0.0f, 0.145f), std::pair(0.07f, 0.125f), std::pair(0.07f, 0.05f)}) {
        std::string row;
        for (int side = 0; side <= 8; ++side) {
            const float angle = Math::DegToRad * (-180 + 45.0f * float(side));
            row +=
                fmt::format("{}[{}, {}, {}, {}, {}]", side ? ", " : "", -std::sin(angle) * radius,
                            height, std::cos(angle) * radius * 0.9f, side / 8.0f, height / 0.07f);
        }
        rows += fmt::format("{}[{}]", rows.empty() ? "" : ", ", row);
    }
    const MeshData collar = Build(fmt::format("{{surface: [{}]}}", rows));
    // How far the rim's corners lie from the thinned surface, at the most.
    const auto worstNotch = [&](const MeshData& thinned) {
        const std::vector<uint32_t> indices = thinned.GetTriangles();
        float worst = 0;
        for (const Vector3& corner : collar.positions) {
            if (corner.y < 0.07f || Vector2(corner.x, corner.z).Length() < 0.1f)
                continue;
            float nearest = std::numeric_limits<float>::infinity();
            for (size_t first = 0; first < indices.size(); first += 3)
                nearest =
                    std::min(nearest, DistanceToTriangle(corner, thinned.positions[indices[first]],
                                                         thinned.positions[indices[first + 1]],
                                                         thinned.positions[indices[first + 2]]));
            worst = std::max(worst, nearest);
        }
        return worst;
    };
    // The same with the top cut apart from the band along the rim, as in a texture, where each
    // side of the rim is flat of itself.
    MeshData seamed = collar;
    std::map<uint32_t, uint32_t> copies;
    const std::vector<uint32_t>& indices = collar.subMeshes[0];
    for (size_t first = 0; first < indices.size(); first += 3) {
        if (!std::all_of(&indices[first], &indices[first] + 3,
                         [&](uint32_t corner) { return collar.positions[corner].y > 0.069f; }))
            continue;
        for (size_t corner = first; corner < first + 3; ++corner) {
            const uint32_t index = indices[corner];
            const Vector3 at = collar.positions[index];
            if (Vector2(at.x, at.z).Length() < 0.1f)
                continue;
            if (!copies.contains(index)) {
                copies[index] = uint32_t(seamed.positions.size());
                seamed.positions.push_back(at);
                if (collar.normals.size() == collar.positions.size())
                    seamed.normals.push_back(collar.normals[index]);
                if (collar.uvs[0].size() == collar.positions.size())
                    seamed.uvs[0].push_back(collar.uvs[0][index] + Vector2(0, 0.5f));
            }
            seamed.subMeshes[0][corner] = copies[index];
        }
    }
    ASSERT_GT(seamed.positions.size(), collar.positions.size());
    // A seam is a border on either side, which resists bending the more: a looser tolerance lets
    // its corners go.
    for (const auto& [mesh, tolerance] :
         {std::pair(&collar, 0.035f), std::pair<const MeshData*, float>(&seamed, 0.1f)}) {
        const bool isSeamed = mesh == &seamed;
        const Thinning loose{.keep = 0, .tolerance = tolerance};
        Thinning bounded = loose;
        bounded.mostAtCrease = 0.02f;
        EXPECT_GT(worstNotch(Thinned(*mesh, loose)), 0.03f)
            << "a corner of the rim was cut off, seamed: " << isSeamed;
        const MeshData thinned = Thinned(*mesh, bounded);
        EXPECT_LE(worstNotch(thinned), 0.02f) << "seamed: " << isSeamed;
        EXPECT_LT(thinned.GetTriangleCount(), mesh->GetTriangleCount())
            << "thinned all the same, seamed: " << isSeamed;
    }
    // A flat sheet has no crease, and thins as far as ever.
    const Thinning loose{.keep = 0, .tolerance = 0.035f};
    Thinning bounded = loose;
    bounded.mostAtCrease = 0.02f;
    const MeshData sheet = Sheet(8, 0.3f);
    EXPECT_EQ(Thinned(sheet, bounded).GetTriangleCount(), Thinned(sheet, loose).GetTriangleCount());
}

TEST_F(MeshThinning, AGradientKeepsItsColours) {
    const MeshData quad = Build(R"({quad: 6, rows: 8, color: ["#F00", "#FFF", "#00F"]})");
    const std::vector<uint32_t> kept = ThinTriangles(quad, {.keep = 0, .tolerance = 0.01f})[0];
    EXPECT_LT(kept.size(), quad.subMeshes[0].size()) << "along its rows it may be thinned";
    std::set<std::string> before, after;
    for (uint32_t index : quad.subMeshes[0])
        before.insert(quad.colors[index].ToHex());
    for (uint32_t index : kept)
        after.insert(quad.colors[index].ToHex());
    EXPECT_EQ(after, before);
}

TEST_F(MeshThinning, ASkinnedSurfaceBendsWhereItsBonesMeet) {
    // The left half goes with one bone, the right with another, the middle column with both.
    MeshData sheet = Sheet(8);
    for (const Vector3& at : sheet.positions) {
        BoneWeight& weight = sheet.boneWeights.emplace_back();
        weight.indices = {0, 1, 0, 0};
        weight.weights = at.x < 4   ? std::array{1.0f, 0.0f, 0.0f, 0.0f}
                         : at.x > 4 ? std::array{0.0f, 1.0f, 0.0f, 0.0f}
                                    : std::array{0.5f, 0.5f, 0.0f, 0.0f};
    }
    // Edges from one side of the middle column to the other, which a pose would bend.
    const auto crossings = [&](const std::vector<uint32_t>& kept) {
        int crossing = 0;
        for (size_t first = 0; first + 2 < kept.size(); first += 3) {
            for (int corner = 0; corner < 3; ++corner) {
                const auto [left, right] =
                    std::minmax(sheet.positions[kept[first + corner]].x,
                                sheet.positions[kept[first + (corner + 1) % 3]].x);
                crossing += left < 4 && right > 4;
            }
        }
        return crossing;
    };
    const Thinning thinning{.keep = 0, .tolerance = 0.01f};
    const std::vector<uint32_t> kept = ThinTriangles(sheet, thinning)[0];
    EXPECT_LT(kept.size(), sheet.subMeshes[0].size() / 2) << "each side may be thinned";
    EXPECT_EQ(crossings(kept), 0);
    MeshData unskinned = sheet;
    unskinned.boneWeights.clear();
    EXPECT_GT(crossings(ThinTriangles(unskinned, thinning)[0]), 0) << "the bones make the bends";
}

TEST_F(MeshThinning, SubMeshesKeepTheirBordersAndBadTrianglesAreRefused) {
    MeshData sheet = Sheet(8);
    // The left half of the triangles takes another material.
    std::vector<uint32_t>& all = sheet.subMeshes[0];
    std::vector<uint32_t> left, right;
    for (size_t first = 0; first < all.size(); first += 3)
        (sheet.positions[all[first]].x < 4 ? left : right)
            .insert((sheet.positions[all[first]].x < 4 ? left : right).end(), all.begin() + first,
                    all.begin() + first + 3);
    sheet.subMeshes = {left, right};
    const std::vector<std::vector<uint32_t>> thinned =
        ThinTriangles(sheet, {.keep = 0, .tolerance = 0.01f});
    ASSERT_EQ(thinned.size(), 2u);
    for (int subMesh = 0; subMesh < 2; ++subMesh) {
        EXPECT_LT(thinned[subMesh].size(), sheet.subMeshes[subMesh].size());
        // Each half covers its own half still.
        MeshData half = sheet;
        half.subMeshes = {thinned[subMesh]};
        double area = 0;
        for (size_t first = 0; first < thinned[subMesh].size(); first += 3)
            area += NormalOf(half, first).Length() / 2;
        EXPECT_NEAR(area, 32, 1e-3);
    }

    sheet.subMeshes[1].insert(sheet.subMeshes[1].end(), {0, 1, 9999});
    EXPECT_THROW(ThinTriangles(sheet, {}), std::out_of_range);
    EXPECT_TRUE(ThinTriangles(MeshData{}, {}).empty());
}

TEST_F(MeshThinning, LayersKeptApartStayApart) {
    // A ball with a skin three hundredths over it, as hair over a head, and a free ball beside.
    MeshData layers = Build("{ball: 0.97, sides: 32}");
    const auto skin = uint32_t(layers.positions.size());
    const MeshData outer = Build("{ball: 1, sides: 32}");
    layers.positions.insert(layers.positions.end(), outer.positions.begin(), outer.positions.end());
    layers.uvs[0].insert(layers.uvs[0].end(), outer.uvs[0].begin(), outer.uvs[0].end());
    for (uint32_t index : outer.subMeshes[0])
        layers.subMeshes[0].push_back(index + skin);
    const auto end = uint32_t(layers.positions.size());
    const MeshData free = Build("{ball: 1, sides: 32}");
    const auto showsThrough = [&](const MeshData& thinned) {
        int shown = 0;
        const std::vector<uint32_t> triangles = thinned.GetTriangles();
        for (const Vector3& direction : Testing::WaysOverABall(400)) {
            const auto under =
                Testing::ReachAlong(thinned.positions, triangles, {}, direction, 0, skin);
            const auto over =
                Testing::ReachAlong(thinned.positions, triangles, {}, direction, skin, end);
            shown += !under || !over || *under >= *over;
        }
        return shown;
    };
    ASSERT_EQ(showsThrough(layers), 0);
    const Thinning loose{.keep = 0, .tolerance = 0.1f};
    EXPECT_GT(showsThrough(Thinned(layers, loose)), 0) << "the inner ball showed without care";
    Thinning apart = loose;
    apart.keepsLayersApart = true;
    const MeshData thinned = Thinned(layers, apart);
    EXPECT_EQ(showsThrough(thinned), 0);
    EXPECT_TRUE(IsClosed(thinned));
    // A sliver from the inner ball's top to the outer one's makes them one surface, whose two
    // layers keep apart all the same.
    const auto topOf = [&](uint32_t from, uint32_t to) {
        return uint32_t(std::max_element(layers.positions.begin() + from,
                                         layers.positions.begin() + to,
                                         [](Vector3 a, Vector3 b) { return a.y < b.y; }) -
                        layers.positions.begin());
    };
    MeshData joined = layers;
    const uint32_t outerTop = topOf(skin, end);
    std::vector<uint32_t>& all = joined.subMeshes[0];
    const size_t first = size_t(std::ranges::find(all, outerTop) - all.begin()) / 3 * 3;
    ASSERT_LT(first, all.size());
    const uint32_t next = all[first] != outerTop ? all[first] : all[first + 1];
    all.insert(all.end(), {outerTop, next, topOf(0, skin)});
    EXPECT_EQ(showsThrough(Thinned(joined, apart)), 0);
    // Each layer is thinned still, and a surface with none close by as far as ever.
    EXPECT_LT(thinned.GetTriangleCount(), layers.GetTriangleCount() / 2);
    EXPECT_EQ(Thinned(free, apart).GetTriangleCount(), Thinned(free, loose).GetTriangleCount());

    // The outer ball thinned alone keeps apart from the inner one, as thinned, beside it.
    const MeshData innerBall = Build("{ball: 0.97, sides: 32}");
    const std::vector<uint32_t> innerTriangles = Thinned(innerBall, apart).subMeshes[0];
    std::vector<Vector3> inner;
    for (uint32_t index : innerTriangles)
        inner.push_back(innerBall.positions[index]);
    const auto withInner = [&](const MeshData& outerThinned) {
        MeshData both = layers;
        both.subMeshes[0] = innerTriangles;
        for (uint32_t index : outerThinned.subMeshes[0])
            both.subMeshes[0].push_back(index + skin);
        return both;
    };
    const int alone = showsThrough(withInner(Thinned(outer, apart)));
    EXPECT_GT(alone, 0) << "the inner ball showed with nothing beside";
    apart.layersBeside = inner;
    EXPECT_EQ(showsThrough(withInner(Thinned(outer, apart))), 0);
    EXPECT_LT(Thinned(outer, apart).GetTriangleCount(), outer.GetTriangleCount() / 2);
}

}
