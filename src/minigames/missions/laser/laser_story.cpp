/*
 * Connects the events of the laser game's story nodes to the running game. Startup maps each event
 * id to a handler, and the story system then drives the class through that table. One handler
 * locks and hides the story until a room has been completed, while two others pause and resume the
 * game manager around the training's text. The manager is looked up afresh in each handler,
 * because a story can run while no laser game is available.
 */
#include "minigames/missions/laser/laser_story.h"

#include "minigames/framework/tutorial/tutorial_overlays.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/missions/hub/story_resolvers.h"
#include "minigames/missions/laser/laser_game_manager.h"
#include "minigames/missions/laser/laser_hud.h"

LUM_DESCRIBE(Decisions::Story::Vantrix::MissionLaser::MissionLaserStoryEventResolver,
             Decisions::Story::StoryEventResolver, Fields(TutorialMessageTemplate))

namespace Decisions::Story::Vantrix::MissionLaser {

namespace {

using Dudu::MissionLaser::MissionLaserGameManager;

constexpr float LessonEndDelay = 0.5f;

Ref<MissionLaserGameManager> LaserManager() {
    return MissionLaserGameManager::IsAvailable() ? MissionLaserGameManager::Instance()
                                                  : Ref<MissionLaserGameManager>();
}

}

void MissionLaserStoryEventResolver::Startup() {
    using Self = MissionLaserStoryEventResolver;
    eventItems = {
        {EventId::WAIT_FOR_FIRST_DOOR_REACHED, {this, &Self::WaitForFirstDoorReached}},
        {EventId::CHARACTER_SPEAK_ALIGNMENTS,
         {this,
          [this](const StoryNodeEventData& eventData) {
              SetQuellanAlignment(*storyManager, eventData);
          }}},
        {EventId::TUTORIAL_PLAY_START, {this, &Self::TutorialPlayStart}},
        {EventId::TUTORIAL_PLAY_END, {this, &Self::TutorialPlayEnd}},
    };
}

// Needs a HUD in the scene, since the message is made as a child of the HUD's object and not of
// this resolver.
Ref<Dudu::TutorialMessage> MissionLaserStoryEventResolver::ShowTutorialMessage(std::string label) {
    const auto message = Instantiate<Dudu::TutorialMessage>(
        TutorialMessageTemplate, FindComponent<Dudu::MissionLaser::MissionLaserHud>()->GetObject());
    message->SetLabelText(std::move(label));
    return message;
}

void MissionLaserStoryEventResolver::WaitForFirstDoorReached(const StoryNodeEventData&) {
    storyManager->SetIsLocked(true);
    storyManager->SetCanvasVisible(false);
    if (const Ref<MissionLaserGameManager> manager = LaserManager())
        manager->onRoomCompleted.Add(this, &MissionLaserStoryEventResolver::OnFirstRoomCompleted);
}

// Takes itself off the event first, so that rooms completed later in the level don't unlock the
// story again.
void MissionLaserStoryEventResolver::OnFirstRoomCompleted() {
    if (const Ref<MissionLaserGameManager> manager = LaserManager())
        manager->onRoomCompleted.Remove(this,
                                        &MissionLaserStoryEventResolver::OnFirstRoomCompleted);
    Dudu::ComponentExtensions::DelayAction(this, LessonEndDelay,
                                           {this, [this] {
                                                storyManager->UnlockAndPlayNextDialogue();
                                                storyManager->SetCanvasVisible(true);
                                            }});
}

void MissionLaserStoryEventResolver::TutorialPlayStart(const StoryNodeEventData&) {
    if (const Ref<MissionLaserGameManager> manager = LaserManager())
        manager->Pause();
}

void MissionLaserStoryEventResolver::TutorialPlayEnd(const StoryNodeEventData& eventData) {
    const Ref<MissionLaserGameManager> manager = LaserManager();
    if (!manager)
        return;
    // Zero resumes within this call; any other value is passed on as the delay, so 2 holds the
    // game for a delay of 2 before Resume runs.
    if (eventData.value == 0) {
        manager->Resume();
        return;
    }
    Dudu::ComponentExtensions::DelayAction(this, eventData.value,
                                           {manager, [manager] { manager->Resume(); }});
}

// The tutorial messages hang under the canvas side of the scene, so destroying the resolver alone
// would leave them on screen. Inactive ones are searched for as well, or a hidden message would
// stay behind.
void MissionLaserStoryEventResolver::OnDestroy() {
    const Ref<MissionLaserGameManager> manager = LaserManager();
    if (!manager || !manager->canvasTransform)
        return;
    for (const auto& message :
         manager->canvasTransform->GetComponentsInChildren<Dudu::TutorialMessage>(
             Search::WithInactive))
        Destroy(message->GetObject());
}

}
