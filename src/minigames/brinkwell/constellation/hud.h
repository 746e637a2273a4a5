/*
 * Shows the constellation game's state on screen, from small widgets up to the one screen class
 * that holds them. The clock and the counter are handed plain numbers to display and have no field
 * that stores them. The level card and the news line are filled with text first, then sent in with
 * AnimateIn and away with AnimateOut, with actions that tell listeners about the way out. The
 * screen class keeps templates for its menus and messages beside references to its standing
 * widgets, and its Show methods take actions through which the player's choices travel back to the
 * caller.
 */
#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "minigames/brinkwell/base/hud_motion.h"
#include "minigames/brinkwell/base/result_panel.h"
#include "minigames/brinkwell/constellation/game_data.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
// A forward declaration is enough for the Ref fields and parameters in this header. A source file
// that calls into one of these types must include that type's own header.
class CanvasGroup;
class Image;
class Text;
}

namespace Dudu {
class DifficultySelectMenu;
class LevelSelectMenu;
class ObjectivesRequirementInfoMessage;
}

namespace Brinkwell::ConstellationNavigation {

class ConstellationNavigationStarMapButton;
class ConstellationNavigationStarMapTimer;

/// The seconds played.
class ConstellationNavigationClock : public Behaviour {
public:
    Ref<Text> timeTextField;

    void SetCurrentValue(float seconds);
    // Goes through SetCurrentValue so that the text changes too. The clock has no field for the
    // time, so whoever counts the seconds must start again from zero as well.
    void ResetToStart() { SetCurrentValue(0); }
    void SetVisible(bool value) { GetObject()->SetActive(value); }
    /// "42s", at most "999s".
    static std::string SecondsText(float seconds);

    LUM_TYPE(ConstellationNavigationClock)
};

/// Constellations found of those asked for.
class ConstellationNavigationProgressInfo : public Behaviour {
public:
    Ref<Text> progressValueTextField;
    Ref<Text> progressTotalTextField;

    // Takes both numbers on every call, because neither is held as a number between calls.
    void SetProgress(int value, int total);
    // Clears the total along with the count, so the counter stands at zero of zero until
    // SetProgress is given the next level's total.
    void ResetToStart() { SetProgress(0, 0); }
    void SetVisible(bool value) { GetObject()->SetActive(value); }

    LUM_TYPE(ConstellationNavigationProgressInfo)
};

/// The card that opens a level: its number, hemisphere, season and how many to find.
class ConstellationNavigationLevelInfoMessage : public Behaviour,
                                                public Dudu::IPauseable,
                                                public ClickHandler {
public:
    static constexpr float Drop = 400;

    // Assign the two actions before AnimateOut is called: one that is set later cannot hear a
    // start that has already passed.
    Action<> onAnimateOutStarted;
    Action<> onAnimateOutComplete;
    Ref<Text> levelTextField;
    Ref<Text> hemisphereTextField;
    Ref<Text> seasonTextField;
    Ref<Text> constellationsTextField;
    Ref<RectTransform> contentTransform;
    Ref<CanvasGroup> canvasGroup;
    bool isInteractionEnabled = true;
    Vector2 contentOriginPosition;

    // Call this before AnimateIn, which takes only a time and no texts; otherwise the card comes
    // in with whatever its text fields held before.
    void SetData(int levelNum, Hemisphere hemisphere, Season season, int constellationNum);
    void AnimateIn(float showTime);
    void AnimateOut();
    void Pause() override;
    void Resume() override;
    void OnPointerClick(const PointerEvent& pointer) override;

protected:
    void OnCreate() override;

private:
    void OnGone();

    LUM_TYPE(ConstellationNavigationLevelInfoMessage)
};

/// A line of news across the screen, such as "All Constellations Found!".
class ConstellationNavigationProgressMessage : public Behaviour,
                                               public Dudu::IPauseable,
                                               public ClickHandler {
public:
    // These two actions stay with the message, while the onComplete arguments of AnimateIn and
    // AnimateOut belong to a single call.
    Action<> onAnimateOutStarted;
    Action<> onAnimateOutCompleted;
    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> contentTransform;
    Ref<Image> backgroundImage;
    Ref<Text> labelTextField;
    bool isInteractionEnabled = true;
    Vector2 contentOriginPosition;

    // The text is taken by value, so the caller's string need not outlive the call.
    void SetLabelText(std::string text);
    void AnimateIn(float startDelay, float endDelay, Action<> onComplete);
    // A caller with nothing to do afterwards can leave out onComplete, which then arrives as an
    // empty action.
    void AnimateOut(float startDelay, Action<> onComplete = {});
    void Pause() override;
    void Resume() override;
    void OnPointerClick(const PointerEvent& pointer) override;

protected:
    void OnCreate() override;

    LUM_TYPE(ConstellationNavigationProgressMessage)
};

/// The game's own panel of a passed level: the time taken, the medal, the difficulty. The game's
/// results go to the hub's screen instead; this panel is kept for a game that shows its own.
class ConstellationNavigationResultPassedMessage : public BrinkwellResultMessage {
public:
    Ref<Text> reamingTimeTextField;
    Ref<Text> medalsNumTextField;
    Ref<Text> titleTextField;
    Ref<Text> difficultyTextField;

    // The session is only read here. The level number and the difficulty are passed beside it as
    // arguments of their own.
    void SetResult(const ConstellationNavigationSessionData& session, int levelNum,
                   DifficultyOption difficulty);

protected:
    void OnCreate() override;
    void OnFrame() override;
    // Overrides a hook of the base panel, as SoundVolume does, so this class picks its sounds and
    // their loudness without any playing code of its own.
    std::vector<std::string> InSounds() const override { return {"show", "whooshIn"}; }
    float SoundVolume() const override { return 0.3f; }

    LUM_TYPE(ConstellationNavigationResultPassedMessage)
};

/// The constellation game's screen: menus, the level card, the clock and counter, the star map
/// and its button, and the messages of play.
class ConstellationNavigationHud : public Behaviour {
public:
    // The templates are patterns for the menus and messages that come and go. The clock, the
    // counter and the star map's timer and button further down are references to single widgets.
    Ref<Template> TitleScreenTemplate;
    Ref<Template> ObjectivesInfoMessageTemplate;
    Ref<Template> LevelInfoMessageTemplate;
    Ref<Template> StarMapTemplate;
    Ref<Template> ProgressMessageTemplate;
    Ref<Template> DifficultySelectMenuTemplate;
    Ref<Template> LevelSelectMenuTemplate;
    Ref<SceneObject> contentsTransform;
    Ref<SceneObject> messagesTransform;
    Ref<ConstellationNavigationClock> clock;
    Ref<ConstellationNavigationProgressInfo> progress;
    Ref<ConstellationNavigationStarMapTimer> starMapTimer;
    Ref<ConstellationNavigationStarMapButton> starMapButton;
    Ref<RectTransform> topContentsTransform;
    Ref<RectTransform> rightContentsTransform;
    Ref<RectTransform> bottomContentsTransform;
    Ref<CanvasGroup> canvasGroup;
    /// Hidden while menus are up, so that the options cannot open over them.
    Ref<SceneObject> optionsButton;

    void SetVisible(bool value);
    void ResetToStart();
    void ClearMessages();
    void AnimateIn(Action<> onComplete);
    void SetAnimatedOut();
    // Both actions are taken by value, so they can be kept after this call returns and run once
    // the player leaves the title.
    void ShowTitleScreen(float startDelay, Action<> onAnimateOutStarted,
                         Action<> onAnimateOutCompleted);
    void ShowLevelInfoMessage(float displayTime, Action<> onAnimateOutStarted);
    void ShowProgressMessage(std::string messageText, float startDelay, float displayTime,
                             Action<> onAnimateOutStarted, Action<> onAnimateOutCompleted);
    // Hands back the message so that the caller can go on working with it. The level card and the
    // news line return nothing and are followed through their actions alone.
    Ref<Dudu::ObjectivesRequirementInfoMessage> ShowObjectivesInfoMessage(float startDelay);
    // The action that runs tells the caller which way the player left: onNext brings the chosen
    // difficulty with it, onBack brings nothing.
    Ref<Dudu::DifficultySelectMenu>
    ShowDifficultySelectMenu(float startDelay, Action<DifficultyOption> onNext, Action<> onBack);
    // Works like the difficulty menu, except that onNext brings the choice as an int.
    Ref<Dudu::LevelSelectMenu> ShowLevelSelectMenu(float startDelay, Action<int> onNext,
                                                   Action<> onBack);
    void ShowStarMap();
    void AnimateInStarMapButton(float startDelay);
    void AnimateInStarMapTimer(float startDelay);
    void OnEventOptionsPress();
    // Adds nothing of its own, so a press of the button and a direct call to ShowStarMap open the
    // map in the same way.
    void OnEventStarMapPress() { ShowStarMap(); }

    /// The level card's line: "<color=#FFFF00>4</color> CONSTELLATIONS".
    static std::string ConstellationsText(int count);

protected:
    void OnCreate() override;

private:
    // The message comes in as an argument because the screen has no field that remembers it.
    void RefreshObjectives(const Ref<Dudu::ObjectivesRequirementInfoMessage>& message);
    void SetOptionsVisible(bool value);

    BrinkwellHudSlideIn m_Slide;

    LUM_TYPE(ConstellationNavigationHud)
};

}
