/*
 * Checks the timing of hooks that act later: a repeating event, a delayed message, a callback
 * after some frames and one held until the bundle address is known. The tests step the frame loop
 * themselves, so the outcomes hang on game time and frame counts.
 */
#include "core/addressable_asset_api.h"
#include "core/designer/designer_hooks.h"
#include "core/events/component_extentions.h"
#include "support/engine_test.h"

using CoreEvents = EngineTest;

TEST_F(CoreEvents, AnIntervalFiresOnceAFrameAndCarriesTheRemainder) {
    int raised = 0;
    const Ref<IntervalEvent> interval = Spawn<IntervalEvent>();
    interval->m_Event.Add(interval, [&] { ++raised; });
    Time::SetScale(10);
    // One frame of 2.5 scaled seconds raises a single event. What is left over raises the second
    // while time stands still, and three frames bring no third.
    FrameLoop::Step(0.25);
    EXPECT_EQ(raised, 1);
    Time::SetScale(0);
    RunFrames(3);
    EXPECT_EQ(raised, 2);
}

TEST_F(CoreEvents, AMessageIsSentAfterItsStartDelay) {
    const Ref<SceneObject> sender = Spawn(R"(
components:
  Core.SendMessageHelper: {m_TargetSceneObject: ./Lamp, m_MethodToCall: SetEnabled, m_SendOnStart: true, m_SendOnStartDelay: 1}
children: [{name: Lamp, components: {Behaviour: }}])");
    const Ref<Behaviour> lamp = sender->GetChild(0)->GetComponent<Behaviour>();
    RunFor(0.9);
    EXPECT_TRUE(lamp->IsEnabled());
    RunFor(0.2);
    EXPECT_FALSE(lamp->IsEnabled());
}

TEST_F(CoreEvents, RunAfterFramesCountsFromTheCall) {
    const Ref<Behaviour> host = Spawn<Behaviour>();
    std::vector<int> frames;
    const int called = Time::FrameCount();
    // The longer delay is asked for first, so the order 0, 3 comes from the delays and not from
    // the calls.
    for (int delay : {3, 0})
        RunAfterFrames(host, delay, {host, [&] { frames.push_back(Time::FrameCount() - called); }});
    RunFrames(5);
    EXPECT_THAT(frames, testing::ElementsAre(0, 3));
}

TEST_F(CoreEvents, LoadersWaitForTheBundleAddressOnce) {
    static int loads = 0;
    AddressableAssetAPI::FireOnRemoteDownloadURLValid([] { ++loads; });
    EXPECT_EQ(loads, 0);
    AddressableAssetAPI::SetRemoteDownloadURL("http://a/");
    AddressableAssetAPI::SetRemoteDownloadURL("http://b/");
    EXPECT_EQ(loads, 1);
    // With the address known, a new callback runs within the call.
    AddressableAssetAPI::FireOnRemoteDownloadURLValid([] { ++loads; });
    EXPECT_EQ(loads, 2);
}
