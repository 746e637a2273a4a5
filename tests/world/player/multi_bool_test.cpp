/*
 * Checks a flag that several objects can hold true at once: it drops only when the last holder has
 * released it or been destroyed.
 */
#include "world/player/multi_bool.h"

#include "support/engine_test.h"

using MultiBoolTest = EngineTest;

TEST_F(MultiBoolTest, HoldsUntilEveryHolderHasLetGoOrIsGone) {
    const Ref<SceneObject> first = SceneObject::Create("First");
    const Ref<SceneObject> second = SceneObject::Create("Second");
    World::MultiBool flag;
    std::vector<bool> changes;
    flag.OnValueChanged.Add(Forever, [&](bool value) { changes.push_back(value); });

    flag.Clear();
    flag.Set(false, first);
    // The first object sets the flag twice but releases it once below, and that is enough:
    // repeated sets by one holder do not add up.
    for (const Ref<SceneObject>& holder : {first, first, second})
        flag.Set(true, holder);
    flag.Set(false, first);
    EXPECT_TRUE(flag);
    EXPECT_FALSE(flag.Get(first));

    DestroyNow(second);
    EXPECT_TRUE(flag.Get(second));
    EXPECT_FALSE(flag);
    EXPECT_THAT(changes, testing::ElementsAre(true, false, false));
    EXPECT_THAT(m_Log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("null reference")));
}
