/*
 * Builds a small environment of probes and checks the order in which it resets them. Each probe
 * writes its object's name to a shared list, which the test compares with the order it expects.
 */
#include "minigames/fennick/scene_environment.h"
#include "support/engine_test.h"

namespace Fennick {
namespace {

// Outlives a single test, so a test that uses it has to clear it first.
std::vector<std::string> s_Resets;

/// Notes its name when it is reset.
class ResetProbe : public Behaviour, public ISceneResettable {
public:
    int priority = 0;
    bool isInitialised = false;

    void InitialiseReset() override { isInitialised = true; }
    void ResetToStart() override { s_Resets.push_back(GetObject()->GetName()); }
    int ResetPriority() const override { return priority; }

    LUM_TYPE(ResetProbe)
};

}
}

LUM_DESCRIBE(Fennick::ResetProbe, Engine::Behaviour, Fields(priority))

namespace Fennick {
namespace {

using BallEnvironmentTest = EngineTest;

TEST_F(BallEnvironmentTest, ResetsTheHighestPriorityFirstAndKeepsHierarchyOrderOtherwise) {
    s_Resets.clear();
    const Ref<SceneEnvironment> environment = Spawn<SceneEnvironment>();
    const auto add = [&](std::string name, int priority, bool active) {
        const Ref<SceneObject> object = SceneObject::Create(name, environment->GetObject());
        object->AddComponent<ResetProbe>()->priority = priority;
        object->SetActive(active);
    };
    // Priority 2 goes before 1, and equal priorities keep the order in which they are added here.
    // The inactive object comes first among the high ones, which shows that being hidden neither
    // skips nor delays a reset.
    add("low", 1, true);
    add("hidden high", 2, false);
    add("also low", 1, true);
    add("high", 2, true);
    environment->InitialiseReset();
    for (const Ref<ResetProbe>& probe : environment->GetAll<ResetProbe>())
        EXPECT_TRUE(probe->isInitialised) << "hidden ones too";
    environment->ResetToStart();
    EXPECT_EQ(s_Resets, (std::vector<std::string>{"hidden high", "high", "low", "also low"}));
}

}
}
