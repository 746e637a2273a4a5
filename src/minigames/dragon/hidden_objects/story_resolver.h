#pragma once

#include "minigames/dragon/base/skarnel_story_resolver.h"
#include "minigames/dragon/hidden_objects/game_data.h"

namespace Camouflage {

class HiddenObjectSceneObject;

/// Stages the hidden-object game's story scenes: the dragon's side, the story locking itself
/// around the search, the game's pause, and in the lesson a finger on a nearby object that holds
/// the story until the player finds one.
class CamouflageStoryEventResolver : public Skarnel::SkarnelStoryEventResolver {
public:
    enum EventId {
        CHARACTER_SPEAK_ALIGNMENTS = 0,
        SHOW_HIDDEN_ITEM = 1,
        STORY_PLAY = 2,
        STORY_STOP = 3,
        PAUSE_GAME = 4,
        RESUME_GAME = 5,
        STORY_ENDED = 6,
    };

    Ref<Template> TutorialArrowTemplate;

    void Startup() override;
    /// Slides to a nearby object, opens the search and points at it; any object found plays on.
    void ShowHiddenItem(const EventData& eventData);

private:
    void OnMarkedObjectClicked();
    void OnItemFound(const CamouflageHiddenSceneItemData& item);

    Ref<HiddenObjectSceneObject> m_Marked;
    Ref<SceneObject> m_Arrow;

    LUM_TYPE(CamouflageStoryEventResolver)
};

}
