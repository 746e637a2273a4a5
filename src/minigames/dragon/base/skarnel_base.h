#pragma once

#include "engine/audio/audio_clip.h"
#include "minigames/dragon/base/skarnel_brand.h"
#include "minigames/framework/brand/brand_manager.h"

namespace Dudu {
class AudioChannel;
class AudioPlayer;
class ObjectivesInfoMessage;
class TitleScreen;
enum class AudioLayerType;
}

namespace Skarnel {

/// The base of every manager of the brand: the hub's hooks, a pause of the whole scene (hidden
/// objects included), and what the games do alike: story scenes, music, the environment scene
/// and the title. The games keep their own templates and
/// fields for everything else.
class SkarnelMiniGameBaseManager : public Dudu::BrandMiniGameBaseManager {
public:
    Ref<Template> StorySceneTemplate;
    Ref<Template> BlackFaderTemplate;
    Ref<Template> OptionsMenuTemplate;
    Ref<Template> InstructionsScreenTemplate;
    Ref<Template> ObjectivesMessageTemplate;
    /// The parent of menus, panels and faders.
    Ref<SceneObject> canvasTransform;
    Ref<Dudu::AudioPlayer> audioPlayer;
    /// Where the music channels play.
    Ref<SceneObject> audioObject;
    float musicVolume = 0.6f;
    bool isPlayingStory = false;

    bool UsePlayerAvatar() const override { return true; }

    virtual void SetDemoLevel() = 0;
    /// Whether the player's taps and drags reach the game.
    virtual void SetInteractionEnabled(bool value) = 0;

    /// Tells the story scene from `nodeName`. When it ends its scene is gone, `isPlayingStory`
    /// says whether another is still telling, and `onComplete` runs.
    void PlayStoryScene(const std::string& nodeName, Action<> onComplete = {});
    /// Takes away every story scene; none is being told any more.
    void RemoveStoryScenes();

    /// Stops the music on `audioObject` and plays `clip` there for good, faded in from silence.
    Ref<Dudu::AudioChannel> PlayMusic(Ref<AudioClip> clip);
    /// Whether the first music channel on `audioObject` plays `clip`.
    bool IsPlayingMusic(Ref<AudioClip> clip) const;
    void StopMusic();
    /// Fades every music channel on `audioObject` to `target` times `musicVolume`.
    void FadeMusic(float target, float duration, float startDelay = 0, Action<> onComplete = {});
    /// A named sound of `audioPlayer`, once.
    void PlayAudio(const std::string& name, float volume = 1, float pitch = 1);

    /// Loads the scene of `scenePath` beside the game's and moves its root `rootName` under
    /// `container`, at the container's origin; a load under way is stopped first. An
    /// environment that cannot be loaded is logged, and `onAttached` does not run.
    void StartLoadingEnvironment(std::string scenePath, std::string rootName,
                                 Ref<SceneObject> container, Action<Ref<SceneObject>> onAttached);
    void StopLoadingEnvironment();
    bool IsLoadingEnvironment() const { return m_IsLoadingEnvironment; }

    /// The game's first screen: the player's input off, the objectives card in after 1 s and
    /// the title after 0.5 s, with the card kept in front of the title. The card goes when the
    /// title starts to leave; once it has gone, input comes back and `onComplete` runs.
    void ShowTitleSequence(Ref<Dudu::TitleScreen> title,
                           Ref<Dudu::ObjectivesInfoMessage> objectives, Action<> onComplete);

    /// The objectives card with the level's three medal rows, in after `startDelay`.
    void ShowObjectivesRange(float startDelay, const std::vector<std::string>& labels,
                             std::string_view info, Action<> onClosed);
    /// The instructions' pages, in after `startDelay`.
    Ref<Dudu::InstructionScreenPanel> ShowInstructionsPanel(float startDelay, Action<> onClosed);
    /// Play starts once, when the next load has put the level in place, after `beforeStart`
    /// when one is given; with `resumes`, the pause of the menu that asked for it ends then too.
    void StartGameOnNextLoad(bool resumes, Action<> beforeStart = {});

protected:
    void OnCreate() override;
    Search PauseSearch() const override { return Search::WithInactive; }

private:
    Routine LoadEnvironment(std::string scenePath, std::string rootName, Ref<SceneObject> container,
                            Action<Ref<SceneObject>> onAttached);

    RoutineHandle m_EnvironmentLoad;
    bool m_IsLoadingEnvironment = false;

    LUM_TYPE(SkarnelMiniGameBaseManager)
};

/// The medal on a game's own result, in words a child reads: its name, or "Not this time" where
/// the round won none, as the hub's result says it.
std::string MedalWords(int medals);

}
