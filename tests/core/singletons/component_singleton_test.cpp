/*
 * Exercises shared instances of three kinds: a pool that has to be spawned, an events component
 * and a module manager that come into being when asked for. BellPool and Kitchen add nothing to
 * their templates but a type of their own, which LUM_DESCRIBE lets spawned text name. Oven's start
 * runs whatever function it is given, so a test can record the call or throw from it.
 */
#include "core/events/static_component_events.h"
#include "core/singletons/component_pool_manager.h"
#include "core/singletons/modular_manager_base.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class BellPool : public ComponentPoolManager<BellPool, Behaviour> {
    LUM_TYPE(BellPool)
};

struct Oven : IModularModuleBase {
    explicit Oven(std::function<void()> warmUp) : onInitialise(std::move(warmUp)) {}
    void Initialise(Ref<Component>) override { onInitialise(); }
    void Shutdown() override { isOff = true; }

    std::function<void()> onInitialise;
    bool isOff = false;
};

class Kitchen : public ModularManagerBase<Kitchen, Oven> {
    LUM_TYPE(Kitchen)
};

using Singletons = EngineTest;

}

LUM_DESCRIBE(BellPool, Engine::Behaviour, Fields(m_poolResizeAmount))
LUM_DESCRIBE(Kitchen, Engine::Behaviour)

TEST_F(Singletons, TheFirstStaysAndASuccessorRegistersAfterItsEnd) {
    EXPECT_FALSE(BellPool::Instance());
    const Ref<BellPool> first = Spawn<BellPool>();
    Spawn("{name: Second, components: {BellPool: }}");
    EXPECT_EQ(BellPool::Instance(), first);
    EXPECT_THAT(m_Log.TakeWarnings(), ElementsAre(HasSubstr("on Object [Second]")));

    // The end of the first does not promote Second: Instance stays empty until SlowAccessInstance
    // finds the survivor.
    DestroyNow(first);
    EXPECT_FALSE(BellPool::Instance());
    EXPECT_EQ(BellPool::SlowAccessInstance()->GetName(), "Second");
}

TEST_F(Singletons, APersistentOneIsMadeOnDemandUntilTheGameQuits) {
    const Ref<StaticComponentEvents> events = StaticComponentEvents::Instance();
    EXPECT_TRUE(events->IsAutoCreatedInstance());
    EXPECT_NE(events->GetObject()->GetScene(), Scenes::GetActive());

    Application::ShutDown();
    // Kitchen was never asked for before, and after the shutdown asking no longer makes one.
    EXPECT_FALSE(Kitchen::Instance());
}

TEST_F(Singletons, APoolGrowsWhenAllAreInUseAndReusesTheDisabled) {
    const Ref<BellPool> pool =
        Spawn("components: {BellPool: {m_poolResizeAmount: 2}}")->GetComponent<BellPool>();
    const Ref<Behaviour> first = pool->GetFreeComponent();
    pool->GetFreeComponent();
    EXPECT_TRUE(pool->GetFreeComponent()->IsEnabled());
    // Three requests in steps of 2 leave 4 pooled components. The 1 is the pool, itself a
    // Behaviour on that object.
    EXPECT_EQ(pool->GetComponents<Behaviour>().size(), 1u + 4u);
    first->SetEnabled(false);
    EXPECT_EQ(pool->GetFreeComponent(), first);
}

TEST_F(Singletons, AFailingModuleStopsNeitherTheOthersNorTheWaitingCallbacks) {
    std::string order;
    const auto sound = std::make_shared<Oven>([&] { order += "oven "; });
    const Ref<Kitchen> kitchen = Kitchen::Instance();
    kitchen->RegisterNewModule(std::make_shared<Oven>([] { throw std::runtime_error("no gas"); }));
    kitchen->RegisterNewModule(sound);
    kitchen->FireOnInitialisedOrNow({kitchen, [&] { order += "ready"; }});
    kitchen->Initialise();
    // A repeated call must start nothing again, or "oven " would stand in the order twice.
    kitchen->Initialise();
    EXPECT_EQ(order, "oven ready");
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("no gas")));

    DestroyNow(kitchen);
    EXPECT_TRUE(sound->isOff);
}
