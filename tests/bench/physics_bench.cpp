// Figures: nav_bake_ms idle_island_frame_us walking_island_frame_us

#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/runtime/frame_loop.h"

using namespace Engine;

namespace {

constexpr int PropCount = 300;
constexpr int WalkerCount = 20;
constexpr int FrameCount = 200;

/// Processor time, so that other programs on the machine do not count.
template <class F>
double ProcessorSeconds(F&& work) {
    // std::clock counts the time of the whole process, so waiting adds nothing.
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// Stays 2 short of the floor's edge at 40, so a prop's trigger of radius 2 still ends on the
// floor.
Vector3 Anywhere() {
    return {Random::Range(-38.0f, 38.0f), 0, Random::Range(-38.0f, 38.0f)};
}

// Gives the mean over all 200 frames, not the best one: 0.02 s in total prints 100 us.
void PrintFrameTime(std::string_view name) {
    const double seconds = ProcessorSeconds([] { FrameLoop::RunFrames(FrameCount); });
    fmt::print("{} {:.1f} us\n", name, seconds / FrameCount * 1e6);
}

}

int main() {
    // Seeded before the first call of Anywhere. Props, walkers and destinations draw from the same
    // sequence in turn, so an added or moved draw changes the layout that the figures are taken
    // on.
    Random::Seed(1);
    // The box is 4 high and centred at -2, which puts its top at height 0, where Anywhere places
    // things.
    const Ref<SceneObject> island = Instantiate(Template::Parse(
        "components: {NavSurface: {}, BoxCollider: {size: [80, 4, 80], center: [0, -2, 0]}}"));
    const Ref<Template> prop = Template::Parse(R"(
components: {CapsuleCollider: {height: 4}}
children: [{components: {SphereCollider: {radius: 2, isTrigger: true}}}])");
    for (int i = 0; i < PropCount; ++i)
        Instantiate(prop, Anywhere(), {}, island);
    const Ref<Template> walker = Template::Parse(
        "components: {NavAgent: {}, CapsuleCollider: {}, Body3D: {bodyType: Kinematic}}");
    for (int i = 0; i < WalkerCount; ++i)
        Instantiate(walker, Anywhere(), {}, island);

    // Baked once the props stand under the island, and before any agent is given a destination.
    const double bake = ProcessorSeconds([&] { island->GetComponent<NavSurface>()->Bake(); });
    fmt::print("nav_bake_ms {:.1f} ms\n", bake * 1e3);

    FrameLoop::RunFrames(10);
    // The idle figure has to come first, as the walkers have no destinations yet.
    PrintFrameTime("idle_island_frame_us");
    for (const Ref<NavAgent>& agent : island->GetComponentsInChildren<NavAgent>())
        agent->SetDestination(Anywhere());
    PrintFrameTime("walking_island_frame_us");
}
