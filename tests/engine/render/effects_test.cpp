/*
 * Spawns effect components from text, runs simulated time forward and compares counts, bounds and
 * collisions with values worked out by hand. Make parses a component list into a new object and
 * returns the one component a test looks at. RunFor and RunFrames then advance the engine, so a
 * test's steps depend on the state and particle ages left by those before them.
 */
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/spawn_pool.h"
#include "engine/render/spline_shape.h"
#include "support/engine_test.h"

namespace {

class Effects : public EngineTest {
protected:
    // T must be among the listed components. Doubled braces are literal ones for fmt, so
    // "Particles: {rate: 20}" becomes "{name: Effect, components: {Particles: {rate: 20}}}".
    template <class T>
    static Ref<T> Make(std::string_view components) {
        return Spawn(fmt::format("{{name: Effect, components: {{{}}}}}", components))
            ->GetComponent<T>();
    }
};

}

TEST_F(Effects, ParticlesKeepTheirRatePauseAndRunOut) {
    const auto smoke = Make<Particles>("Particles: {rate: 20, life: 2}");
    RunFor(5);
    // 20 a second living 2 s settle at 40, long before the 5 s are up.
    EXPECT_NEAR(smoke->GetCount(), 40, 1);

    smoke->Pause();
    RunFor(5);
    EXPECT_NEAR(smoke->GetCount(), 40, 1);
    smoke->Play();
    smoke->SetEmissionEnabled(false);
    RunFor(1);
    // The pause froze ages too, so one second without births removes just the older half.
    EXPECT_NEAR(smoke->GetCount(), 20, 1);
    smoke->Stop();
    RunFor(1.1);
    EXPECT_FALSE(smoke->IsAlive());

    smoke->Emit(7);
    EXPECT_EQ(smoke->GetCount(), 7);
    smoke->SetEmissionEnabled(true);
    smoke->Simulate(1.5f);
    // 20 a second over 1.5 s gives 30, without the 7 emitted above: Simulate starts afresh and
    // leaves the effect paused. The time reads 0.5, so it isn't the total simulated.
    EXPECT_NEAR(smoke->GetCount(), 30, 1);
    EXPECT_NEAR(smoke->GetTime(), 0.5f, 0.01f);
    EXPECT_TRUE(smoke->IsPaused());
}

TEST_F(Effects, ParticlesPlayAtTheirOwnSpeed) {
    const auto fast = Make<Particles>("Particles: {rate: 10, life: 4, simulationSpeed: 2}");
    const auto held = Make<Particles>("Particles: {rate: 10, life: 4, simulationSpeed: 0}");
    RunFor(1);
    EXPECT_NEAR(fast->GetCount(), 20, 1);
    EXPECT_EQ(held->GetCount(), 0);
    fast->simulationSpeed = 0.5f;
    RunFor(2);
    // Two seconds at half speed add one second of births, 20 + 10. The oldest are 3 s old in the
    // effect's own time, under the life of 4, so none has gone.
    EXPECT_NEAR(fast->GetCount(), 30, 1);
}

TEST_F(Effects, ABurstPlaysOnceAndLeavesTheGamesChanceAlone) {
    Random::Seed(1);
    // The first value after seeding is noted, then the seed is set again. If the burst drew from
    // the shared generator, the last check would see a later value.
    const float expected = Random::Value();
    Random::Seed(1);
    const auto pop = Make<Particles>(
        "Particles: {burst: 12, life: 2, speed: 3, shape: Cone, size: 0, whenDone: Destroy}");
    RunFor(1.5);
    EXPECT_EQ(pop->GetCount(), 12);
    // Size 0 reduces the bounds to bare positions: 3 units a second for 1.5 s is 4.5 up.
    EXPECT_NEAR(pop->GetBounds().center.y, 4.5f, 0.1f);
    RunFor(0.6);
    EXPECT_FALSE(pop);
    EXPECT_EQ(Random::Value(), expected);
}

TEST_F(Effects, ParticlesRiseFromTheSurfaceOfAMeshWhereverItStands) {
    // A square of 2 by 2 lying flat, facing up, on an object that stands at x 5 and is turned on
    // its side, so that the square faces along +x.
    MeshData square;
    square.positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    square.subMeshes = {{0, 1, 2, 0, 2, 3}};
    const Ref<SceneObject> holder = Spawn("{name: Floor, components: {MeshRenderer: {}}}");
    holder->GetComponent<MeshRenderer>()->SetMesh(Mesh::Create(square, holder));
    holder->SetPosition({5, 0, 0});
    holder->SetEulerAngles({0, 0, -90});

    const auto flames = Make<Particles>(
        "Particles: {shape: MeshSurface, size: 0, speed: 2, life: 5, playsOnEnable: "
        "false}");
    flames->Emit(5);
    EXPECT_EQ(flames->GetCount(), 0) << "nothing comes of no mesh";

    flames->shapeMesh = holder->GetComponent<MeshRenderer>();
    flames->Emit(200);
    const Bounds born = flames->GetBounds();
    EXPECT_NEAR(born.Min().x, 5, 0.001f);
    EXPECT_NEAR(born.Max().x, 5, 0.001f);
    // The turn maps the square's local x onto world y. Births are random, so it takes many, here
    // 200, to come within 0.1 of the edges.
    EXPECT_NEAR(born.Min().y, -1, 0.1f);
    EXPECT_NEAR(born.Max().z, 1, 0.1f);

    flames->Play();
    // Newborn particles on the surface would pull the center back towards x 5. Without them it
    // moves 2 * 0.5 to 6.
    flames->SetEmissionEnabled(false);
    RunFor(0.5);
    EXPECT_NEAR(flames->GetBounds().center.x, 6, 0.05f) << "out along the surface's normal";
}

TEST_F(Effects, ThePoolReusesOnlyFinishedCopies) {
    const Ref<Template> sparkle =
        Template::Parse("{name: Sparkle, components: {Particles: {burst: 3}}}");
    const Ref<SceneObject> first = SpawnPool::Take(sparkle);
    // The first copy is still playing, so the pool must hand out another.
    EXPECT_NE(SpawnPool::Take(sparkle), first);
    RunFor(1.5);
    EXPECT_EQ(SpawnPool::Take(sparkle), first);
    RunFrames();
    EXPECT_EQ(first->GetComponent<Particles>()->GetCount(), 3);
}

TEST_F(Effects, ABakedLineHasOneOutlineThroughAllItsVertices) {
    const auto line = Make<LineRenderer>(
        "LineRenderer: {points: [[0, 0, 0], [2, 0, 0], [2, 0, 0], [4, 0, 0]], width: 2, widthCurve: [1, 0.5], capVertices: 3}");
    const MeshData band = line->Bake();
    // Half the width is 1 at the start and 0.5 at the end, and the round caps reach that far
    // beyond the points: 0 - 1 and 4 + 0.5. The repeated point gives a segment of no length, which
    // must not spoil the outline.
    EXPECT_EQ(band.ComputeBounds(), Bounds::FromMinMax({-1, -1, 0}, {4.5f, 1, 0}));

    std::set<std::pair<uint32_t, uint32_t>> edges;
    const std::vector<uint32_t> indices = band.GetTriangles();
    for (size_t i = 0; i < indices.size(); ++i) {
        const uint32_t from = indices[i], to = indices[i % 3 == 2 ? i - 2 : i + 1];
        // Neighboring triangles wound alike run their shared edge in opposite directions, so the
        // pair cancels and only border edges remain.
        if (!edges.erase({to, from}))
            edges.emplace(from, to);
    }
    const std::map<uint32_t, uint32_t> next(edges.begin(), edges.end());
    size_t length = 1;
    // Follows the border from vertex 0 until it returns. The limit of 100 ends a walk caught in a
    // loop that misses 0.
    for (uint32_t at = next.at(0); at != 0 && length < 100; at = next.at(at))
        ++length;
    EXPECT_EQ(length, band.positions.size());
}

TEST_F(Effects, ATrailFollowsAndFadesAway) {
    const auto trail = Make<TrailRenderer>("TrailRenderer: {lifetime: 0.5}");
    for (int frame = 0; frame < 60; ++frame) {
        trail->GetObject()->MoveBy(Vector3::Right);
        RunFrames();
    }
    // One unit a frame over a lifetime of 0.5 s makes 30 at 60 frames a second.
    EXPECT_NEAR(trail->GetBounds().Size().x, 30, 1.1f);
    trail->SetEmitting(false);
    RunFor(0.6);
    EXPECT_EQ(trail->GetPointCount(), 0);
}

TEST_F(Effects, ATrailTurnedOffKeepsItsStretchToWhereItStoppedUntilThatRunsOut) {
    const auto trail = Make<TrailRenderer>("TrailRenderer: {lifetime: 0.25, spacing: 4}");
    // Slower at the end than a mark a frame, as a coin that eases in: the last marks stand
    // behind it.
    for (const float step : {4, 4, 4, 1, 1, 1}) {
        trail->GetObject()->MoveBy(step * Vector3::Right);
        RunFrames();
    }
    const Bounds drawn = trail->GetBounds();
    trail->SetEmitting(false);
    RunFrames();
    EXPECT_EQ(trail->GetBounds(), drawn);
    RunFor(0.2);
    // About 0.22 s have passed since the stop, under the lifetime of 0.25. A mark left three
    // frames earlier would already be about 0.27 s old.
    EXPECT_GT(trail->GetPointCount(), 0) << "the stretch to where it stopped is the last to go";
    RunFor(0.1);
    EXPECT_EQ(trail->GetPointCount(), 0);
}

TEST_F(Effects, ASplineShapeBakesItsColliderWhenTold) {
    const auto hill = Make<SplineShape>(
        "SplineShape: {spline: [[-4, 0], [0, 2, smooth], [4, 0]], colliderOffset: 0.2}, PolygonCollider2D: {}");
    // Straight sides would reach only about 1.72 here, offset included, so the point is inside
    // only if the curve bulges.
    EXPECT_EQ(Physics2D::OverlapPoint({1, 1.9f}).size(), 1u)
        << "the top is round, and raised by the offset";
    EXPECT_EQ(Physics2D::OverlapPoint({0, 3}).size(), 0u);
    hill->EditSpline().points[1].position.y = 4;
    // Editing the spline alone leaves the old collider in place, with its top near 2.2.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 3}).size(), 0u);
    hill->BakeCollider();
    EXPECT_EQ(Physics2D::OverlapPoint({0, 3}).size(), 1u);
}
