/*
 * Loads each island and compares its walkable ground as read from the baked file with ground baked
 * afresh from the same gathered colliders. The two are held against each other as bytes, then by
 * the paths found over them, then by the paths found after the same changes are made to both. The
 * file's name is a key worked out from the geometry and the settings, so colliders that differ
 * from those of the build are meant to show as a missing file, before any bytes are compared.
 */
#include "engine/base/files.h"
#include "engine/navigation/nav_cut.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/scenes.h"
#include "support/island_scene_test.h"

/// Every island's walkable ground, as the build baked it, against the ground that its start bakes
/// from the same colliders.
class BakedGroundTest : public EngineTest, public testing::WithParamInterface<const char*> {
protected:
    /// The paths between points spread over the ground, where the ground has them.
    static std::vector<std::optional<NavPath>> PathsOver(const NavMesh& mesh) {
        const Bounds& ground = mesh.GetBounds();
        constexpr int Across = 5;
        std::vector<Vector3> points;
        for (int x = 0; x < Across; ++x) {
            for (int z = 0; z < Across; ++z) {
                // Takes the middle of each cell, so the shares run 0.1, 0.3 and on to 0.9, and no
                // point lies on the border of the bounds.
                const Vector3 share((x + 0.5f) / Across, 0.5f, (z + 0.5f) / Across);
                const Vector3 at = ground.Min() + Vector3::Scale(share, ground.Size());
                // A point with no ground within reach is left out, so there may be fewer than 25.
                if (const std::optional<Vector3> nearest = mesh.FindNearest(at, 10))
                    points.push_back(*nearest);
            }
        }
        std::vector<std::optional<NavPath>> paths;
        // Pairs the list with its own reverse: of 25 points, 0 goes to 24 and 1 to 23, 12 goes to
        // itself, and 13 goes back to 11. Writing the bound as i + 1 keeps an empty list from
        // wrapping below zero.
        for (size_t i = 0; i + 1 < points.size(); ++i)
            paths.push_back(mesh.FindPath(points[i], points[points.size() - 1 - i]));
        return paths;
    }

    static void ExpectSamePaths(const std::vector<std::optional<NavPath>>& baked,
                                const std::vector<std::optional<NavPath>>& fresh) {
        ASSERT_EQ(baked.size(), fresh.size());
        for (size_t i = 0; i < baked.size(); ++i) {
            // Stops here on a mismatch, as the check below reads both paths once the baked one
            // exists.
            ASSERT_EQ(baked[i].has_value(), fresh[i].has_value()) << i;
            if (baked[i]) {
                EXPECT_EQ(baked[i]->reachesGoal, fresh[i]->reachesGoal) << i;
                EXPECT_EQ(baked[i]->corners, fresh[i]->corners) << i;
            }
        }
    }
};

TEST_P(BakedGroundTest, TheBuildsGroundIsTheOneThatTheStartWouldBakeAndChangesAlike) {
    Scenes::LoadNow(GetParam());
    RunFrames(2);
    const std::optional<std::filesystem::path> folder = NavSurface::FindBakedFolder();
    ASSERT_TRUE(folder) << "the build bakes the islands' ground";
    ASSERT_FALSE(NavSurface::GetAll().empty());
    for (const Ref<NavSurface>& surface : NavSurface::GetAll()) {
        const NavGeometry geometry = surface->GatherGeometry();
        const std::string key = NavMesh::KeyOf(geometry, surface->GetSettings());
        const std::optional<std::string> baked = Files::ReadAll(*folder / (key + ".nav"));
        ASSERT_TRUE(baked) << "no ground was baked from the colliders that the start gathers";
        const std::unique_ptr<NavMesh> fresh = NavMesh::Bake(geometry, surface->GetSettings());
        ASSERT_TRUE(fresh);
        EXPECT_TRUE(*baked == fresh->Encode()) << "the bytes differ";

        const std::unique_ptr<NavMesh> read =
            NavMesh::Decode(*baked, geometry, surface->GetSettings());
        ASSERT_TRUE(read);
        ExpectSamePaths(PathsOver(*read), PathsOver(*fresh));
        // A post in the middle of the ground, and a box that names an area there.
        const Vector3 middle = *fresh->FindNearest(fresh->GetBounds().center, 50);
        NavChanges changes;
        changes.cuts.push_back({.corners = {middle}, .radius = 1.5f});
        changes.boxes.push_back(
            {.placement = Matrix4::TRS(middle + Vector3(3, 0, 0), {}, {4, 4, 4}), .area = "Stage"});
        // Both meshes take the same changes, since equal paths before this say nothing of whether
        // a decoded mesh can still be reshaped.
        read->Reshape(changes);
        fresh->Reshape(changes);
        ExpectSamePaths(PathsOver(*read), PathsOver(*fresh));
        EXPECT_EQ(read->FindNearest(middle, 10, "Stage"), fresh->FindNearest(middle, 10, "Stage"));
    }
    EXPECT_THAT(WithoutRoutineErrors(m_Log.TakeErrors()), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Islands, BakedGroundTest, testing::ValuesIn(EveryIsland), IslandOf);
