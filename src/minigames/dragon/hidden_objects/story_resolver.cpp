/*
 * Stages the lesson step in which the story waits for the player to find something. Startup ties
 * each story event id to its handler. ShowHiddenItem opens the search, puts an arrow over a nearby
 * object and subscribes to two events. A click on the marked object takes the arrow away, while
 * OnItemFound, for whichever item, ends the search and lets the dialogue go on.
 */
#include "minigames/dragon/hidden_objects/story_resolver.h"

#include "minigames/dragon/hidden_objects/game_hud.h"
#include "minigames/dragon/hidden_objects/game_manager.h"
#include "minigames/dragon/hidden_objects/scene_objects.h"
#include "minigames/dragon/hidden_objects/scene_view.h"
#include "minigames/host/story/story_manager.h"

LUM_DESCRIBE(Camouflage::CamouflageStoryEventResolver, Skarnel::SkarnelStoryEventResolver,
             Fields(TutorialArrowTemplate))

namespace Camouflage {
namespace {

constexpr float ArrowRaise = 0.3f;
constexpr float ResumeDelay = 0.5f;

}

void CamouflageStoryEventResolver::Startup() {
    using Self = CamouflageStoryEventResolver;
    eventItems = {
        {CHARACTER_SPEAK_ALIGNMENTS, {this, &Self::SetCharacterAlignment}},
        {SHOW_HIDDEN_ITEM, {this, &Self::ShowHiddenItem}},
        {STORY_PLAY, {this, &Self::StoryPlay}},
        {STORY_STOP, {this, &Self::StoryStop}},
        {PAUSE_GAME, {this, &Self::PauseGame}},
        {RESUME_GAME, {this, &Self::ResumeGame}},
        {STORY_ENDED, {this, &Self::StoryCompleted}},
    };
}

void CamouflageStoryEventResolver::ShowHiddenItem(const EventData&) {
    const Ref<CamouflageGameManager> manager = CamouflageGameManager::Instance();
    if (!manager)
        return;
    m_Marked = manager->GoToNearbyObject();
    manager->scrollView->SetInteractionEnabled(true);
    manager->hud->PlayHudOpen();
    // Without a marked object or a template the search still opens, just with no arrow.
    if (m_Marked && TutorialArrowTemplate) {
        // As a child of the scrolled content, the arrow stays over its object while the view pans.
        m_Arrow = Instantiate(TutorialArrowTemplate, manager->scrollView->contentTransform);
        m_Arrow->SetPosition(m_Marked->GetObject()->GetPosition() + Vector3{0, ArrowRaise, 0});
        m_Marked->onClicked.Add(this, &CamouflageStoryEventResolver::OnMarkedObjectClicked);
    }
    manager->onItemFound.Add(this, &CamouflageStoryEventResolver::OnItemFound);
}

void CamouflageStoryEventResolver::OnMarkedObjectClicked() {
    if (m_Marked)
        m_Marked->onClicked.Remove(this, &CamouflageStoryEventResolver::OnMarkedObjectClicked);
    if (m_Arrow)
        Destroy(m_Arrow);
}

void CamouflageStoryEventResolver::OnItemFound(const CamouflageHiddenSceneItemData&) {
    const Ref<CamouflageGameManager> manager = CamouflageGameManager::Instance();
    if (manager) {
        // Unsubscribing makes one find resume the dialogue once; ShowHiddenItem subscribes again
        // for the next search.
        manager->onItemFound.Remove(this, &CamouflageStoryEventResolver::OnItemFound);
        manager->scrollView->SetInteractionEnabled(false);
    }
    ResumeDialogueAfter(ResumeDelay);
}

}
