#pragma once

#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/pauseable.h"
#include "minigames/traps_and_stones/game_data.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
class Text;
}

namespace Dudu {
class AudioPlayer;
class DifficultySelectMenu;
class LevelSelectMenu;
class MaskTransition;
class ObjectivesRequirementInfoMessage;
}

namespace TrapsAndStones {

class VavavARevozsJourneyProgressInfo;
class VavavARevozsMapBackground;
class VavavARevozsWordProgressInfo;

/// The clue of the current word, shown inside the clue button over a dimmed screen.
class VavavARevozsClueMessage : public Behaviour, public Dudu::IPauseable {
public:
    Action<> onAnimateOutStarted;
    Ref<Template> CrypticClueContainerTemplate;
    Ref<Template> DefaultClueContainerTemplate;
    Ref<Template> ClueMessageTextTemplate;
    Ref<Template> ClueMessageSpaceTemplate;
    Ref<Template> ClueMessagePlusIconTemplate;
    Ref<Template> ClueMessageHintTextTemplate;
    Ref<Template> ClueMessageEmphasisedTextTemplate;
    Ref<Template> ClueMessageBlankFieldTemplate;
    bool isAnimatingOut = false;
    bool isInteractionEnabled = true;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> containerTransform;
    /// Moved into the clue button to be shown there.
    Ref<SceneObject> contentTransform;
    Ref<Image> backgroundImage;
    Ref<Text> infoTextField;
    Ref<SceneObject> infoContainerTransform;

    void SetContent(VavavARevozsClueType clueType,
                    const std::vector<VavavARevozsClueMessageData>& messages,
                    const std::string& word);
    void AnimateIn(float startDelay, Action<> onComplete = {});
    void AnimateOut(Action<> onComplete = {});
    void SetInteractionEnabled(bool value);
    void OnClosePress();
    void OnBackgroundPress();
    void Pause() override;
    void Resume() override;

private:
    Ref<SceneObject> AddLine(Ref<Template> lineTemplate);
    void AddPiece(const VavavARevozsClueMessageData& piece, Ref<SceneObject> line);
    void RebuildLayout();

    LUM_TYPE(VavavARevozsClueMessage)
};

/// The button that opens the clue and, while open, holds it.
class VavavARevozsClueButton : public Dudu::DefaultButton, public Dudu::IPauseable {
public:
    Action<> onPlayCloseComplete;
    Action<> onPlayOpenComplete;
    Ref<SceneObject> containerTransform;
    Ref<CanvasGroup> canvasGroup;
    Ref<Animator> currentAnimator;
    bool isShown = false;
    bool isClosing = false;

    void ResetToStart();
    void PlayOpen();
    void PlayClose();
    void PlayShake();
    void OnAnimEventPlayOpenComplete();
    void OnAnimEventPlayCloseComplete();
    void Pause() override;
    void Resume() override;
    /// Keeps the open clue in the middle of the screen when the screen changes size.
    void OnLateFrame() override;
    /// Greys the round icon and its label while the button takes no tap, as while its clue is
    /// open beside it; the clue's panel keeps its colours.
    void SetInteractionEnabled(bool value) override;

private:
    void PlaySound(std::string_view name, float volume);
    /// Puts the clue's panel, a child of the button, in the middle of the screen.
    void CentrePanel();

    LUM_TYPE(VavavARevozsClueButton)
};

/// How many wrong picks are left.
class VavavARevozsAttemptsInfo : public Behaviour, public Dudu::IPauseable {
public:
    Ref<SceneObject> containerTransform;
    Ref<SceneObject> contentTransform;
    Ref<Text> valueText;

    void SetCurrentValue(int value);
    void ResetToStart();
    void PlayBounce();
    void PlayShake();
    void Pause() override;
    void Resume() override;

    LUM_TYPE(VavavARevozsAttemptsInfo)
};

/// The game's overlay: the journey map above, the word, the attempts and the clue below, and the
/// title, menus and wipes between levels.
class VavavARevozsHud : public Behaviour, public Dudu::IPauseable {
public:
    Ref<SceneObject> OptionsButton;
    Ref<Template> TitleScreenTemplate;
    Ref<Template> ObjectivesInfoMessageTemplate;
    Ref<Template> DifficultySelectMenuTemplate;
    Ref<Template> LevelSelectMenuTemplate;
    Ref<Template> ClueMessageTemplate;
    Ref<Template> MaskTransitionTemplate;
    Ref<Template> MapBackgroundTemplate;
    Ref<Template> ClueButtonTemplate;
    Ref<SceneObject> messagesTransform;
    Ref<SceneObject> contentsTransform;
    Ref<RectTransform> topContentsTransform;
    Ref<RectTransform> bottomContentsTransform;
    Ref<CanvasGroup> topContentsCanvasGroup;
    Ref<CanvasGroup> bottomContentsCanvasGroup;
    Ref<VavavARevozsAttemptsInfo> attemptsInfo;
    Ref<VavavARevozsJourneyProgressInfo> journeyProgressInfo;
    Ref<VavavARevozsWordProgressInfo> wordProgressInfo;
    Ref<VavavARevozsClueButton> clueButton;
    Ref<CanvasGroup> canvasGroup;

    void SetVisible(bool value);
    void SetInteractionEnabled(bool value);
    void ResetToStart();
    void ClearMessages();
    void ClearContent();
    void SetAnimatedOut();
    void AnimateIn(float startDelay);
    void ShowTitleScreen(float startDelay, Action<> onAnimateOutStarted,
                         Action<> onAnimateOutCompleted);
    Ref<Dudu::ObjectivesRequirementInfoMessage> ShowObjectivesInfoMessage(float startDelay);
    void HideObjectiveInfoMessage();
    Ref<Dudu::DifficultySelectMenu>
    ShowDifficultySelectMenu(float startDelay, Action<DifficultyOption> onNext, Action<> onBack);
    Ref<Dudu::LevelSelectMenu> ShowLevelSelectMenu(float startDelay, Action<int> onNext,
                                                   Action<> onBack);
    void ShowClueMessage();
    void HideClueMessage();
    Ref<Dudu::MaskTransition> GetCurrentMaskTransition() const;
    Ref<Dudu::MaskTransition> AnimateOutMaskTransition(float startDelay, Action<> onComplete);
    Ref<Dudu::MaskTransition> AnimateInMaskTransition(float startDelay, Action<> onComplete);
    Ref<VavavARevozsMapBackground> AddMapBackground();
    void RemoveMapBackground();
    void OnCluePress();
    void OnEventOptionsPress();
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void RefreshObjectives();
    void OnClueClosing();
    void OnClueButtonClosed();

    Vector2 bottomContentOriginPosition;
    Vector2 topContentOriginPosition;

    LUM_TYPE(VavavARevozsHud)
};

}
