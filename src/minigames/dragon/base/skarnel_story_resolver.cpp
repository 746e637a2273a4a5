/*
 * Turns the events of a story scene into changes to the story's lock and canvas, the player's
 * input and the game's pause. Handlers that touch the game fetch its manager at that moment and
 * leave the game alone when there is none. StoryStop hands over to the game with the story locked,
 * and StoryPlay or ResumeDialogueAfter takes the telling up again.
 */
#include "minigames/dragon/base/skarnel_story_resolver.h"

#include "minigames/dragon/base/skarnel_base.h"
#include "minigames/framework/tutorial/tutorial_arrows.h"
#include "minigames/framework/tutorial/tutorial_overlays.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/host/story/story_manager.h"

LUM_DESCRIBE(Skarnel::SkarnelStoryEventResolver, Decisions::Story::StoryEventResolver)

namespace Skarnel {

using Decisions::Story::StoryCharacterType;

Ref<SkarnelMiniGameBaseManager> SkarnelStoryEventResolver::Manager() {
    const Ref<SkarnelMiniGameBaseManager> manager =
        Minigames::MiniGameBase::Instance().As<SkarnelMiniGameBaseManager>();
    // A manager already on its way out counts as none, so callers need only a null test.
    return manager && !manager->IsDoomed() ? manager : Ref<SkarnelMiniGameBaseManager>();
}

void SkarnelStoryEventResolver::SetInteractionEnabled(bool value) {
    if (const Ref<SkarnelMiniGameBaseManager> manager = Manager())
        manager->SetInteractionEnabled(value);
}

void SkarnelStoryEventResolver::SetCharacterAlignment(const EventData& eventData) {
    const auto side = speakSides.find(eventData.id);
    if (side != speakSides.end())
        storyManager->SetCharacterSpeakingSide(StoryCharacterType::VESSA, false, side->second);
}

void SkarnelStoryEventResolver::StoryPlay(const EventData&) {
    storyManager->SetIsLocked(false);
    storyManager->SetCanvasVisible(true);
    SetInteractionEnabled(false);
}

// The lock sets this apart from StoryCompleted: here the story is held to go on later, there it is
// let go.
void SkarnelStoryEventResolver::StoryStop(const EventData&) {
    storyManager->SetIsLocked(true);
    storyManager->SetCanvasVisible(false);
    SetInteractionEnabled(true);
}

void SkarnelStoryEventResolver::StoryCompleted(const EventData&) {
    storyManager->SetIsLocked(false);
    storyManager->SetCanvasVisible(false);
    SetInteractionEnabled(true);
}

void SkarnelStoryEventResolver::PauseGame(const EventData&) {
    if (const Ref<SkarnelMiniGameBaseManager> manager = Manager())
        manager->Pause();
}

void SkarnelStoryEventResolver::ResumeGame(const EventData& eventData) {
    const Ref<SkarnelMiniGameBaseManager> manager = Manager();
    if (!manager)
        return;
    // The wait is tied to the manager, not to this resolver, so the story scene may go before the
    // game resumes.
    Dudu::ComponentExtensions::DelayAction(manager, eventData.value,
                                           {manager, [manager] { manager->Resume(); }});
}

void SkarnelStoryEventResolver::ResumeDialogueAfter(float seconds) {
    Dudu::ComponentExtensions::DelayAction(this, seconds,
                                           {this, [this] {
                                                // The canvas shows before the line plays. The
                                                // player's input is left as it was.
                                                storyManager->SetCanvasVisible(true);
                                                storyManager->UnlockAndPlayNextDialogue();
                                            }});
}

void SkarnelStoryEventResolver::OnDestroy() {
    const Ref<SkarnelMiniGameBaseManager> manager = Manager();
    if (!manager || !manager->canvasTransform)
        return;
    // The pointers hang under the game's canvas and would otherwise outlast the story scene.
    // Hidden ones are included, since they could be shown again later.
    for (const Ref<Dudu::TutorialArrow>& arrow :
         manager->canvasTransform->GetComponentsInChildren<Dudu::TutorialArrow>(
             Search::WithInactive))
        Destroy(arrow->GetObject());
    for (const Ref<Dudu::TutorialMessage>& message :
         manager->canvasTransform->GetComponentsInChildren<Dudu::TutorialMessage>(
             Search::WithInactive))
        Destroy(message->GetObject());
}

}
