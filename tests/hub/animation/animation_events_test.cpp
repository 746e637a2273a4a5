/*
 * Plays a small two-state animator whose states carry behaviours, and checks that these reach
 * named listeners, a component on the same object and the animator's own parameters. Listeners,
 * component and test all write to one list, Heard, so the order between them is checked too.
 */
#include "hub/animation/animation_event_receiver.h"
#include "hub/animation/animation_events.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Nothing empties this list, so a further test in this file would begin with what the first one
// heard.
std::vector<std::string> Heard;

class Chime : public Hub::AnimationEventBase {
    void InvokeEvent(const std::string& eventID) override { Heard.push_back(eventID); }

    LUM_TYPE(Chime)
};

using HubAnimation = EngineTest;

}

LUM_DESCRIBE(Chime, Hub::AnimationEventBase)

TEST_F(HubAnimation, AStatesBehavioursReachTheirListenersAndParameters) {
    const Ref<SceneObject> puppet = Spawn(R"(
components:
  Hub.AnimationEventManager: {m_AnimationEvents: [{Tag: Emote}]}
  Hub.AnimationEventReceiver:
  Chime: {m_EventID: bell}
  Animator:
    graph:
      states:
        Idle: {to: {Wave: {when: Go}}}
        Wave:
          clip: {length: 0.5}
          to: {Idle: {after: 1}}
          behaviours:
            Hub.AnimationEvents: {name: Waving, clearOnCall: true}
            Hub.AnimationEventNode: {m_Tag: Emote}
            Hub.FireAnimationEvent_OnEnter: {m_EventID: "bell:loud"}
            Hub.AddIntAnimParamOnStateExit: {m_ParamName: Waves, m_Value: 2})");
    const Ref<Animator> animator = puppet->GetComponent<Animator>();
    Hub::AnimationEvents::Find(animator, "Waving")->OnAnimationStarted.Add([](float length) {
        Heard.push_back(fmt::to_string(length));
    });
    puppet->GetComponent<Hub::AnimationEventManager>()
        ->GetAnimationEvents("Emote")
        .OnAnimationEnded.Add([] { Heard.push_back("ended"); });
    // Each round lasts one second, longer than the 0.5 second clip, so the puppet is idle again
    // before the next trigger. The length is heard once because clearOnCall drops its listener,
    // while "ended" comes twice. Leaving Wave twice adds 2 each time, giving 4.
    for (int i = 0; i < 2; ++i) {
        animator->SetTrigger("Go");
        RunFor(1);
    }
    EXPECT_THAT(Heard, ElementsAre("0.5", "bell:loud", "ended", "bell:loud", "ended"));
    EXPECT_EQ(animator->GetInt("Waves"), 4);

    // A key whose component has been destroyed gives a different error from a key that was never
    // known.
    DestroyNow(puppet->GetComponent<Chime>());
    puppet->SendMessage("FireAnimationEvent", "bell");
    puppet->SendMessage("FireAnimationEvent", "drum");
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("[bell] was deleted!"),
                                                HasSubstr("no AnimationEvent with key [drum]")));
}
