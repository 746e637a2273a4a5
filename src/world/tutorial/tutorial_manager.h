#pragma once

#include "world/dialogue/npc_dialogue.h"
#include "world/tutorial/tutorial_flags.h"
#include "world/tutorial/tutorial_step.h"

namespace Engine {
class Button;
class Collider;
class TimelinePlayer;
}

namespace Hub {
class Play_Main_UIScreen;
}

namespace World {

class DedodiviVidavu_Pointer;
class PlayerInteractable;

/// Guides a new player round the tutorial island, one step at a time. It never looks for progress:
/// the pointer, the guide's dialogue, the player menu, the reward cards, the store and the world
/// map tell it what the player has done. Others reach it through `Instance()`, and only while
/// `TutorialActive`.
class DedodiviVidavu_TutorialManager : public TutorialGuide, public TutorialFlags {
public:
    /// None while no tutorial island is loaded.
    static Ref<DedodiviVidavu_TutorialManager> Instance() { return s_Instance; }
    /// The running manager while the tour is on, for the screens that report to it.
    static Ref<DedodiviVidavu_TutorialManager> Active() {
        return TutorialActive ? s_Instance : nullptr;
    }
    /// Array indices that the screens hold back by.
    static constexpr int TalkToGuideIndex = 2;
    static constexpr int EmoteIndex = 3;
    static constexpr int BoughtIndex = 9;

    /// Whether a new player can be sent on the tour: its round of memory cards must be on offer,
    /// or nobody could leave the island.
    static bool CanBeFinished();

    /// -1 without an active manager, so that no screen holds back outside the tour.
    static int ActiveStepIndex();

    int GetActiveTutorialStepIndex() const { return m_ActiveTutorialStepIndex; }

    /// Step numbers run from 0 to 14; the world map's step has two variants.
    void ActivateTutorialStep(int step);
    void DeactivateCurrentTutorialStep() { DeactivateCurrentStep(); }

    void MovePopupToBottom();
    /// A little lower than the home tour's, clear of the HUD's top row.
    void MovePopupToTop();
    void MovePopupToBottomLeft();
    /// Over the store's shelf, which holds one row in the tour, while the store is open: the
    /// brands along the shelf's foot and the chosen item's words and buttons stay clear.
    void MovePopupOntoStoreShelf();

    void SetMainScreen(Ref<Hub::Play_Main_UIScreen> screen) { m_MainScreen = screen; }

    void OnTutorialPointerEnter();
    void OnNPCOpen();
    void OnNPCClose();
    void OnPlayerEmote();
    void OnReturnedFromMinigame();
    void OnLevelUpUIShown();
    void OnLevelUpCollected();
    void OnStoreOpen();
    void OnStoreItemDisplay();
    void OnStoreItemPurchase();
    void OnStoreItemEquipped();
    void OnStoreClosed();
    void OnWorldMapOpenned();
    void OnIslandSelected();
    void OnHubIslandTravel();
    void SkipTutorial();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    Routine ReturnWhenHudIsThere();
    void CountDownLevelUp();
    void FollowPlayer();
    void SetTutorialArrows(int state);
    void SetTapTargets(bool npc, bool portals);
    static void PlacePointerUnder(const Ref<SceneObject>& pointer, const Ref<SceneObject>& portal);
    /// Both ways out of the tour.
    static void Complete();

    static inline Ref<DedodiviVidavu_TutorialManager> s_Instance;

    Ref<TimelinePlayer> m_NPCTutorialDirector;
    Ref<DedodiviVidavu_Pointer> m_Pointer;
    Ref<SceneObject> m_AlternatePointer;
    Ref<Collider> m_PointerTriggerCollider;
    Ref<PlayerInteractable> m_NPCInteractable;
    Ref<PlayerInteractable> m_MinigamePortalInteractable;
    Ref<PlayerInteractable> m_MinigamePortalInteractable_Alternate;
    Ref<Button> m_SkipTutorialButton;
    std::vector<TutorialStep> m_TutorialSteps;

    int m_ActiveTutorialStepIndex = 0;
    bool m_LevelUpWaiting = false;
    bool m_hasShownLevelUp = false;
    /// Seconds.
    float m_LevelUpTimeout = 0;
    Ref<Hub::Play_Main_UIScreen> m_MainScreen;

    LUM_TYPE(DedodiviVidavu_TutorialManager)
};

/// The guide's first words start the next step.
class TriggerDedodiviVidavuNPCOpen : public NPCDialogueResponseEvent {
    void Callback(Ref<NPCDialogue> dialogue) override;

    LUM_TYPE(TriggerDedodiviVidavuNPCOpen)
};

/// Saying goodbye to the guide starts the step after.
class TriggerDedodiviVidavuNPCClose : public NPCDialogueResponseEvent {
    void Callback(Ref<NPCDialogue> dialogue) override;

    LUM_TYPE(TriggerDedodiviVidavuNPCClose)
};

}
