/*
 * Turns numbered story events into actions on the dart game: it points an arrow at a fire ring,
 * waits for a hit, and lets the dialogue go on afterwards. Startup fills the table from event
 * number to method. The two waiting methods subscribe to the game manager's events, and the
 * matching handler unsubscribes itself and resumes the dialogue after a delay. Whatever is still
 * subscribed when the resolver is destroyed is removed then.
 */
#include "minigames/dragon/darts/story_resolver.h"

#include "minigames/dragon/darts/dart.h"
#include "minigames/dragon/darts/game_manager.h"
#include "minigames/dragon/darts/targets.h"
#include "minigames/framework/tutorial/tutorial_arrows.h"
#include "minigames/host/story/story_manager.h"

LUM_DESCRIBE(VenomTargets::VenomTargetsStoryEventResolver, Skarnel::SkarnelStoryEventResolver,
             Fields(TutorialArrowTemplate))

namespace VenomTargets {
namespace {

using Decisions::Story::StoryCharacterSpeakSide;

constexpr float ArrowRaise = 0.3f;
constexpr float ResumeDelay = 1;

}

void VenomTargetsStoryEventResolver::Startup() {
    using Self = VenomTargetsStoryEventResolver;
    speakSides = {{DRAGON_LEFT, StoryCharacterSpeakSide::LEFT},
                  {DRAGON_RIGHT, StoryCharacterSpeakSide::RIGHT}};
    // The ring and target entries are this class's own methods; the alignment, play, stop, resume,
    // pause and completed handlers are inherited.
    eventItems = {
        {CHARACTER_SPEAK_ALIGNMENTS, {this, &Self::SetCharacterAlignment}},
        {HIGHLIGHT_FIRERING, {this, &Self::HighlightFireRing}},
        {WAIT_FIRERING_HIT, {this, &Self::WaitFireRingHit}},
        {WAIT_HIT_TARGET, {this, &Self::WaitHitTarget}},
        {STORY_PLAY, {this, &Self::StoryPlay}},
        {STORY_STOP, {this, &Self::StoryStop}},
        {RESUME_GAME, {this, &Self::ResumeGame}},
        {PAUSE_GAME, {this, &Self::PauseGame}},
        {STORY_ENDED, {this, &Self::StoryCompleted}},
    };
}

void VenomTargetsStoryEventResolver::HighlightFireRing(const EventData&) {
    const Ref<VenomTargetsGameManager> manager = VenomTargetsGameManager::Instance();
    if (!manager || !manager->sceneContainer)
        return;
    const Ref<SceneObject> container = manager->sceneContainer->GetObject();
    Ref<SpecialPickup> leftmost;
    for (const Ref<SpecialPickup>& ring :
         container->GetComponentsInChildren<SpecialPickup>(Search::WithInactive)) {
        // World x decides. The comparison is strict, so of two rings at the same x the one found
        // first stays.
        if (!leftmost ||
            ring->GetObject()->GetPosition().x < leftmost->GetObject()->GetPosition().x)
            leftmost = ring;
    }
    if (!leftmost)
        return;
    // The arrow is placed under the scene container because RemoveArrows looks for arrows among
    // that container's children.
    const Ref<SceneObject> arrow = Instantiate(TutorialArrowTemplate, container);
    arrow->SetPosition(leftmost->GetObject()->GetPosition() + Vector3{0, ArrowRaise, 0});
}

void VenomTargetsStoryEventResolver::WaitFireRingHit(const EventData&) {
    if (const Ref<VenomTargetsGameManager> manager = VenomTargetsGameManager::Instance())
        manager->onSpecialHit.Add(this, &VenomTargetsStoryEventResolver::OnSpecialHit);
}

void VenomTargetsStoryEventResolver::OnSpecialHit() {
    RemoveArrows();
    // Unsubscribing makes this a single reaction: later darts through a ring do not resume the
    // dialogue again.
    if (const Ref<VenomTargetsGameManager> manager = VenomTargetsGameManager::Instance())
        manager->onSpecialHit.Remove(this, &VenomTargetsStoryEventResolver::OnSpecialHit);
    ResumeDialogueAfter(ResumeDelay);
}

void VenomTargetsStoryEventResolver::WaitHitTarget(const EventData&) {
    const Ref<VenomTargetsGameManager> manager = VenomTargetsGameManager::Instance();
    if (!manager)
        return;
    // With the limit off the player cannot run out of shots during the lesson; OnTargetHit turns
    // it back on.
    manager->sessionData.hasLimitedShots = false;
    m_WaitsForHit = true;
    manager->onTargetHit.Add(this, &VenomTargetsStoryEventResolver::OnTargetHit);
    manager->onShotFireCompleted.Add(this, &VenomTargetsStoryEventResolver::OnShotCompleted);
}

void VenomTargetsStoryEventResolver::OnShotCompleted() {
    // This handler stays subscribed after the first hit, until StopListening. The flag is what
    // ends the free shots, and from then on the counts are left alone.
    if (!m_WaitsForHit)
        return;
    // A miss before the first hit costs nothing.
    VenomTargetsSessionData& session = VenomTargetsGameManager::Instance()->sessionData;
    // Takes back the count of one shot: 1 taken and 2 remaining become 0 taken and 3 remaining.
    --session.shotsTaken;
    ++session.shotsRemaining;
}

void VenomTargetsStoryEventResolver::OnTargetHit(Ref<BlowDartArrow> dart, Ref<Target>) {
    const Ref<VenomTargetsGameManager> manager = VenomTargetsGameManager::Instance();
    m_WaitsForHit = false;
    manager->onTargetHit.Remove(this, &VenomTargetsStoryEventResolver::OnTargetHit);
    manager->sessionData.hasLimitedShots = true;
    const bool isBullsEye = dart->HasHitTargetBullsEye();
    // The condition is written for both outcomes, 1 or 0, and before the dialogue resumes, so the
    // next lines can depend on it.
    storyManager->AddCondition(BULLS_EYE_HIT, isBullsEye ? 1 : 0);
    if (isBullsEye)
        BrandUtil::SetStoryPlayed(StoryNames::HIT_BULLSEYE);
    ResumeDialogueAfter(ResumeDelay);
}

void VenomTargetsStoryEventResolver::RemoveArrows() {
    const Ref<VenomTargetsGameManager> manager = VenomTargetsGameManager::Instance();
    if (!manager || !manager->sceneContainer)
        return;
    for (const Ref<Dudu::TutorialArrow>& arrow :
         manager->sceneContainer->GetObject()->GetComponentsInChildren<Dudu::TutorialArrow>(
             Search::WithInactive))
        Destroy(arrow->GetObject());
}

void VenomTargetsStoryEventResolver::StopListening() {
    // The manager may already be gone when the scene is torn down, and then there is nothing to
    // unsubscribe from.
    const Ref<VenomTargetsGameManager> manager = VenomTargetsGameManager::Instance();
    if (!manager)
        return;
    manager->onSpecialHit.Remove(this, &VenomTargetsStoryEventResolver::OnSpecialHit);
    manager->onTargetHit.Remove(this, &VenomTargetsStoryEventResolver::OnTargetHit);
    manager->onShotFireCompleted.Remove(this, &VenomTargetsStoryEventResolver::OnShotCompleted);
}

void VenomTargetsStoryEventResolver::OnDestroy() {
    StopListening();
    SkarnelStoryEventResolver::OnDestroy();
}

}
