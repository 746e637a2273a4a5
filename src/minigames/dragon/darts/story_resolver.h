#pragma once

#include "minigames/dragon/base/skarnel_story_resolver.h"
#include "minigames/dragon/darts/game_data.h"

namespace VenomTargets {

class BlowDartArrow;
class Target;

/// Stages the dart game's story scenes: the dragon's side, the arrow at the fire ring and the
/// wait for a dart through it, the free shots until the first target hit, and the game's pause.
class VenomTargetsStoryEventResolver : public Skarnel::SkarnelStoryEventResolver {
public:
    enum EventId {
        CHARACTER_SPEAK_ALIGNMENTS = 0,
        HIGHLIGHT_FIRERING = 1,
        WAIT_FIRERING_HIT = 2,
        WAIT_HIT_TARGET = 3,
        STORY_PLAY = 4,
        STORY_STOP = 5,
        RESUME_GAME = 6,
        PAUSE_GAME = 7,
        STORY_ENDED = 8,
    };
    enum ConditionId { BULLS_EYE_HIT = 1 };
    enum CharacterSpeakAlignmentId { DRAGON_LEFT = 0, DRAGON_RIGHT = 1 };

    Ref<Template> TutorialArrowTemplate;

    void Startup() override;

    void HighlightFireRing(const EventData& eventData);
    void WaitFireRingHit(const EventData& eventData);
    void WaitHitTarget(const EventData& eventData);

private:
    void OnDestroy() override;
    void OnSpecialHit();
    void OnShotCompleted();
    void OnTargetHit(Ref<BlowDartArrow> dart, Ref<Target> target);
    void RemoveArrows();
    void StopListening();

    bool m_WaitsForHit = false;

    LUM_TYPE(VenomTargetsStoryEventResolver)
};

}
