#pragma once

#include "minigames/dragon/hidden_objects/hud.h"

namespace Dudu {
class ObjectivesRangeInfoMessage;
class TitleScreen;
}

namespace Camouflage {

class CamouflageItemsToFindMessage;
class CamouflageDragonFoundMessage;

/// The hidden-object game's HUD: the clock and hint button along the top, the list of things to
/// find along the bottom under a cover that slides open for the search and shut for the dragon,
/// and the title, objectives and timed messages in front.
class CamouflageHud : public Behaviour {
public:
    Ref<Template> ItemsToFindMessageTemplate;
    Ref<Template> FindDragonMessageTemplate;
    Ref<Template> DragonFoundMessageTemplate;
    Ref<Template> TitleScreenTemplate;
    Ref<Template> ObjectivesInfoMessageTemplate;
    Ref<CamouflageClock> clock;
    Ref<CamouflageHiddenItemList> itemList;
    Ref<CamouflageHintButton> hintButton;
    Ref<CamouflageRemainingItemInfo> remainingItemsInfo;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> topContentsTransform;
    Ref<SceneObject> bottomContentsTransform;
    /// Where panels and messages show.
    Ref<SceneObject> messagesTransform;
    /// Where the title stands: under the options button, which takes taps over it.
    Ref<SceneObject> titlesTransform;
    /// The bottom panel that holds the list; its top edge sets the cover's travel.
    Ref<SceneObject> bottomHudTransform;
    /// Where the frost of an input freeze goes.
    Ref<SceneObject> freezeContainer;
    Ref<SceneObject> bottomCover;
    /// The cover's words, which follow the search: getting ready, the dragon, the dragon found.
    Ref<Text> bottomCoverText;
    bool isHudOpened = false;

    void SetAnimatedOut();
    void AnimateIn();
    void SetVisible(bool value);
    void SetClockVisible(bool value);
    void SetHudOpened();
    void SetHudClosed();
    void PlayHudOpen();
    void PlayHudClose();
    void ClearContents();
    /// "Find 12 Hidden Items"; `onComplete` runs as it starts to leave.
    Ref<CamouflageItemsToFindMessage> ShowItemsToFindMessage(int value, float showTime,
                                                             Action<> onComplete);
    /// Shuts the cover, and then the call to find the dragon rises.
    void ShowDragonMessage(float showTime);
    /// The call to find the dragon goes at once, however soon the dragon was found.
    void DismissDragonMessage();
    /// `onComplete` runs once it has gone.
    Ref<CamouflageDragonFoundMessage> ShowDragonFoundMessage(float showTime, Action<> onComplete);
    Ref<Dudu::ObjectivesRangeInfoMessage> ShowObjectivesInfoMessage(float startDelay);
    Ref<Dudu::TitleScreen> ShowTitleScreen(float startDelay, Action<> onAnimateOutStarted,
                                           Action<> onAnimateOutCompleted);
    /// Not yet in: the brand's title sequence brings them in with their own delays.
    Ref<Dudu::ObjectivesRangeInfoMessage> MakeObjectivesInfoMessage();
    Ref<Dudu::TitleScreen> MakeTitleScreen();
    void OnEventHintPress();
    void OnOptionsMenuPress();

    /// The cover's height when shut and when open, from the top edge of the bottom panel.
    float CoverClosedY() const;
    float CoverOpenY() const { return -CoverClosedY(); }

private:
    void OnCreate() override;
    void SetCoverY(float y);
    /// Moves the word that the dragon is found above or below the eye where it would lie over it.
    void KeepClearOfFoundEye(CamouflageDragonFoundMessage& message);

    Vector2 m_BottomOrigin;
    Vector2 m_TopOrigin;

    LUM_TYPE(CamouflageHud)
};

}
