/*
 * Runs the tutorial as a row of numbered steps, pushed forward by handlers for the guide, the
 * emote, the store, the world map and the trip. A handler activates a step and, where needed,
 * adjusts the pointers, tap targets, arrows and popup. ActivateTutorialStep turns the step number
 * into a slot of m_TutorialSteps, and m_ActiveTutorialStepIndex holds that slot, which differs
 * from the number late in the row. The minigame interrupts the scene, so static flags carry the
 * progress across it and OnStart resumes from them. Each frame drives the level-up countdown and
 * the pointer that follows the player.
 */
#include "world/tutorial/tutorial_manager.h"

#include "backend/login/tokens.h"
#include "core/save/vyx_prefs.h"
#include "engine/animation/timeline/timeline_player.h"
#include "engine/physics3d/collider.h"
#include "engine/ui/widgets/button.h"
#include "hub/hud/main_screen.h"
#include "hub/profile/experience/experience_manager.h"
#include "hub/progress/rewards/rewards_screen.h"
#include "minigames/host/minigame_info.h"
#include "world/interaction/player_interactable.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/travel/island_transition_manager.h"
#include "world/tutorial/tutorial_pointer.h"

LUM_DESCRIBE(World::DedodiviVidavu_TutorialManager, World::TutorialGuide,
             Fields(m_NPCTutorialDirector, m_Pointer, m_AlternatePointer, m_PointerTriggerCollider,
                    m_NPCInteractable, m_MinigamePortalInteractable,
                    m_MinigamePortalInteractable_Alternate, m_SkipTutorialButton, m_TutorialSteps),
             Watched(m_ActiveTutorialStepIndex, m_LevelUpTimeout, m_hasShownLevelUp),
             Methods(SkipTutorial, MovePopupToBottom, MovePopupToTop, MovePopupToBottomLeft,
                     MovePopupToCenter))
LUM_DESCRIBE(World::TriggerDedodiviVidavuNPCOpen, World::NPCDialogueResponseEvent)
LUM_DESCRIBE(World::TriggerDedodiviVidavuNPCClose, World::NPCDialogueResponseEvent)

namespace World {

namespace {

using Hub::ExperienceManager;
using Hub::Play_Main_UIScreen;

/// The step numbers that the game reports; the array has one more slot, from the world map on.
enum Step {
    StepWelcome,
    StepMeetGuide,
    StepTalkToGuide,
    StepEmote,
    StepPlayMinigame,
    StepWaitForLevelUp,
    StepOpenStore,
    StepPickItem,
    StepBuyItem,
    StepEquipItem,
    StepCloseStore,
    StepOpenWorldMap,
    StepSelectIsland,
    StepTravel,
    StepArrived,
};

// The same number as StepSelectIsland, 12. This step has two slots: 12 for the usual route and 13
// for players who came from the event panel.
constexpr int WorldMapStep = StepOpenWorldMap + 1;
constexpr int EventWorldMapIndex = WorldMapStep + 1;

/// A return with fewer levels than this brings the first level-up.
constexpr int GuidedLevelLimit = 3;
constexpr int LevelUpXP = 100;
constexpr float LevelUpSeconds = 5;
constexpr int StoreTokens = 100;

/// How far left of the middle the popup at the foot of the screen stands, in the middle of the gap
/// between the HUD's buttons there: Emotes and Chat take 228 from the left edge, Games, Shop and
/// Map 340 from the right, so that it covers none of them on the narrowest screen, 1280 wide.
constexpr float BottomPopupShift = -56;

constexpr float PointerScale = 0.5f;
/// At the foot of a gate, on the side that players walk up to: a gate faces -z.
constexpr Vector3 PointerUnderPortal{0.1f, 0, -0.5f};

constexpr const char* MainIsland = "MAIN_island";
constexpr const char* EventsIsland = "EVENTS_island";

// Steps up to 11 are their own slot, 12 becomes 12 or 13, and later steps move up by one:
// StepTravel, 13, gives 14 and StepArrived, 14, gives 15. The array therefore needs 16 entries.
int IndexOf(int step) {
    if (step < WorldMapStep)
        return step;
    if (step == WorldMapStep)
        return TutorialFlags::JoinedFromEventPopup ? EventWorldMapIndex : WorldMapStep;
    return step + 1;
}

void Show(const Ref<SceneObject>& object, bool shows) {
    if (object)
        object->SetActive(shows);
}

}

bool DedodiviVidavu_TutorialManager::CanBeFinished() {
    // The steps include playing a minigame, so the tutorial depends on its being available; a
    // missing catalogue counts as unavailable.
    const Ref<Minigames::MinigameInfo> catalogue = Minigames::MinigameInfo::Get();
    return catalogue &&
           catalogue->GetInfoFromMinigameType(Minigames::MiniGameType::TLMR_MCAR_MemoryCards)
               .IsAvailable();
}

int DedodiviVidavu_TutorialManager::ActiveStepIndex() {
    // The result is a slot, not a step number: 13 is the event variant of choosing an island, not
    // StepTravel. It is -1 when no manager is active.
    const Ref<DedodiviVidavu_TutorialManager> manager = Active();
    return manager ? manager->m_ActiveTutorialStepIndex : -1;
}

void DedodiviVidavu_TutorialManager::OnCreate() {
    // Noted before ReturnWhenHudIsThere may add XP of its own, so that it tells only of levels
    // gained earlier.
    m_LevelUpWaiting = ExperienceManager::HasLevelsPendingToShow();
}

void DedodiviVidavu_TutorialManager::OnStart() {
    s_Instance = this;
    // Guide and portals start out disabled, which keeps the player from running ahead. Reaching
    // the pointer enables the guide, and the emote enables the portals.
    SetTapTargets(false, false);
    if (m_Pointer)
        m_Pointer->m_OnTriggerEnter.Add(this, &Self::OnTutorialPointerEnter);
    Show(m_AlternatePointer, false);
    if (m_SkipTutorialButton)
        Show(m_SkipTutorialButton->GetObject(), JoinedFromEventPopup);
    Hub::Play_Rewards_UIScreen::OnTutorialLevelUpShown.Add(this, &Self::OnLevelUpUIShown);
    Hub::Play_Rewards_UIScreen::OnTutorialLevelUpCollected.Add(this, &Self::OnLevelUpCollected);
    if (!m_MainScreen)
        m_MainScreen = Play_Main_UIScreen::Current();

    // The flag is static because the return from the minigame is a new load of the island. The
    // listeners above are added first, since the resumed part may wait for the level-up.
    if (PlayedTutorialMinigame) {
        OnReturnedFromMinigame();
        return;
    }
    ActivateTutorialStep(StepWelcome);
    MovePopupToBottom();
}

void DedodiviVidavu_TutorialManager::OnDestroy() {
    // Both events are static and would otherwise keep handlers of a destroyed object.
    Hub::Play_Rewards_UIScreen::OnTutorialLevelUpShown.RemoveAllOf(this);
    Hub::Play_Rewards_UIScreen::OnTutorialLevelUpCollected.RemoveAllOf(this);
}

void DedodiviVidavu_TutorialManager::ActivateTutorialStep(int step) {
    const int index = IndexOf(step);
    // A step without a slot is logged and leaves the current step standing.
    if (index < 0 || index >= int(m_TutorialSteps.size())) {
        Log::Error("Invalid tutorial step [{}].", index);
        return;
    }
    m_ActiveTutorialStepIndex = index;
    ActivateStep(m_TutorialSteps[size_t(index)]);
}

void DedodiviVidavu_TutorialManager::MovePopupToBottom() {
    PlacePopup({0.5f, 0.05f}, {BottomPopupShift, m_PopupRectTransform->GetHeight() / 2});
}

void DedodiviVidavu_TutorialManager::MovePopupToTop() {
    PlacePopup({0.5f, 0.95f}, {0, -m_PopupRectTransform->GetHeight() / 2});
}

void DedodiviVidavu_TutorialManager::MovePopupToBottomLeft() {
    PlacePopup({0.3f, 0.05f}, {0, m_PopupRectTransform->GetHeight() / 2});
}

void DedodiviVidavu_TutorialManager::MovePopupOntoStoreShelf() {
    PlacePopup({0.33f, 0.2f}, {0, m_PopupRectTransform->GetHeight() / 2});
}

void DedodiviVidavu_TutorialManager::SetTapTargets(bool npc, bool portals) {
    if (m_NPCInteractable)
        m_NPCInteractable->SetEnabled(npc);
    for (const Ref<PlayerInteractable>& portal :
         {m_MinigamePortalInteractable, m_MinigamePortalInteractable_Alternate})
        if (portal)
            portal->SetEnabled(portals);
}

void DedodiviVidavu_TutorialManager::SetTutorialArrows(int state) {
    if (m_MainScreen)
        m_MainScreen->SetTutorialArrows(state);
}

void DedodiviVidavu_TutorialManager::OnTutorialPointerEnter() {
    // The player can walk into the pointer again; after the first step that must not set the
    // tutorial back.
    if (m_ActiveTutorialStepIndex != StepWelcome)
        return;
    ActivateTutorialStep(StepMeetGuide);
    if (m_NPCInteractable)
        m_NPCInteractable->SetEnabled(true);
    const Ref<IslandPlayer> player = IslandManager::LocalPlayer();
    // Holds the player for the length of the guide's timeline. Someone already held is left alone.
    if (player && !player->IsUncontrollable().Get() && m_NPCTutorialDirector)
        player->MakePlayerUncontrollableForDuration(m_NPCTutorialDirector->GetDuration(), this);
}

void DedodiviVidavu_TutorialManager::OnNPCOpen() {
    ActivateTutorialStep(StepTalkToGuide);
}

void DedodiviVidavu_TutorialManager::OnNPCClose() {
    ActivateTutorialStep(StepEmote);
    // The talk is over, so the guide can no longer be tapped. The pointer loses its trigger
    // because FollowPlayer now keeps it next to the player.
    if (m_NPCInteractable)
        m_NPCInteractable->SetEnabled(false);
    if (m_PointerTriggerCollider)
        m_PointerTriggerCollider->SetEnabled(false);
    if (m_Pointer)
        Show(m_Pointer->GetObject(), true);
    MovePopupToTop();
}

void DedodiviVidavu_TutorialManager::OnPlayerEmote() {
    ActivateTutorialStep(StepPlayMinigame);
    SetTapTargets(false, true);
    if (m_PointerTriggerCollider)
        m_PointerTriggerCollider->SetEnabled(false);
    if (m_Pointer && m_MinigamePortalInteractable)
        PlacePointerUnder(m_Pointer->GetObject(), m_MinigamePortalInteractable->GetObject());
    if (m_AlternatePointer && m_MinigamePortalInteractable_Alternate) {
        m_AlternatePointer->SetActive(true);
        PlacePointerUnder(m_AlternatePointer, m_MinigamePortalInteractable_Alternate->GetObject());
    }
    MovePopupToBottom();
}

void DedodiviVidavu_TutorialManager::PlacePointerUnder(const Ref<SceneObject>& pointer,
                                                       const Ref<SceneObject>& portal) {
    // Parent first: the position and scale set next are relative to the portal.
    pointer->SetParent(portal, false);
    pointer->SetLocalPosition(PointerUnderPortal);
    pointer->SetLocalScale(Vector3::One * PointerScale);
}

void DedodiviVidavu_TutorialManager::OnReturnedFromMinigame() {
    StartRoutine(ReturnWhenHudIsThere());
}

Routine DedodiviVidavu_TutorialManager::ReturnWhenHudIsThere() {
    // SetTutorialArrows does nothing without the main screen, so the arrow at the store would be
    // lost if this went on before the HUD exists.
    while (!m_MainScreen) {
        co_await EndOfFrame();
        m_MainScreen = Play_Main_UIScreen::Current();
    }
    // Below level 3 a level-up comes first. With 40 XP the player is given 60 to reach 100; with
    // 100 or more nothing is added, and the wait is for levels that were pending at creation.
    // Without those, or from level 3 on, the store comes next.
    const bool isGuided = ExperienceManager::GetCurrentLevel() < GuidedLevelLimit;
    const int xp = ExperienceManager::GetCurrentXP();
    if (isGuided && xp < LevelUpXP) {
        m_LevelUpTimeout = LevelUpSeconds;
        ExperienceManager::AddXP(LevelUpXP - xp);
        ActivateTutorialStep(StepWaitForLevelUp);
        SetTutorialArrows(Play_Main_UIScreen::NoArrow);
    } else if (isGuided && m_LevelUpWaiting) {
        m_LevelUpTimeout = LevelUpSeconds;
        ActivateTutorialStep(StepWaitForLevelUp);
        SetTutorialArrows(Play_Main_UIScreen::NoArrow);
    } else {
        ActivateTutorialStep(StepOpenStore);
        SetTutorialArrows(Play_Main_UIScreen::ArrowAtStore);
    }
    MovePopupToBottom();
}

void DedodiviVidavu_TutorialManager::OnFrame() {
    CountDownLevelUp();
    FollowPlayer();
}

void DedodiviVidavu_TutorialManager::CountDownLevelUp() {
    // Moves on if no level-up screen appears within 5 seconds. Once one has been shown, the wait
    // has no limit and ends when the reward is collected.
    if (m_ActiveTutorialStepIndex != StepWaitForLevelUp || m_hasShownLevelUp)
        return;
    m_LevelUpTimeout -= Time::Delta();
    if (m_LevelUpTimeout <= 0)
        OnLevelUpCollected();
}

void DedodiviVidavu_TutorialManager::FollowPlayer() {
    if (m_ActiveTutorialStepIndex != StepEmote || !m_Pointer)
        return;
    const Ref<IslandPlayer> player = IslandManager::LocalPlayer();
    if (!player)
        return;
    const Ref<SceneObject> pointer = m_Pointer->GetObject();
    pointer->SetLocalScale(Vector3::One * PointerScale);
    // Half a unit along the world's forward axis and one up, whichever way the player faces.
    pointer->SetPosition(player->GetPosition() + Vector3::Forward * 0.5f + Vector3::Up);
}

void DedodiviVidavu_TutorialManager::OnLevelUpUIShown() {
    m_hasShownLevelUp = true;
    // The screen may come after the countdown has already moved on to the store; the tutorial then
    // steps back to waiting. Other steps are not disturbed.
    if (m_ActiveTutorialStepIndex != StepOpenStore)
        return;
    SetTutorialArrows(Play_Main_UIScreen::NoArrow);
    ActivateTutorialStep(StepWaitForLevelUp);
}

void DedodiviVidavu_TutorialManager::OnLevelUpCollected() {
    ActivateTutorialStep(StepOpenStore);
    MovePopupToBottom();
    SetTutorialArrows(Play_Main_UIScreen::ArrowAtStore);
}

void DedodiviVidavu_TutorialManager::OnStoreOpen() {
    ActivateTutorialStep(StepPickItem);
    // Tops the balance up to 100 and never takes away: 30 tokens gain 70, while 150 stay as they
    // are.
    const int tokens = Tokens::GetCurrentTokens();
    if (tokens < StoreTokens)
        Tokens::AddOrRemoveTokens(StoreTokens - tokens);
    if (m_SkipTutorialButton)
        Show(m_SkipTutorialButton->GetObject(), false);
    MovePopupOntoStoreShelf();
}

void DedodiviVidavu_TutorialManager::OnStoreItemDisplay() {
    // Looking at an item again while buying or afterwards must not repeat or undo those steps.
    if (m_ActiveTutorialStepIndex > StepPickItem)
        return;
    ActivateTutorialStep(StepBuyItem);
    MovePopupOntoStoreShelf();
}

void DedodiviVidavu_TutorialManager::OnStoreItemPurchase() {
    ActivateTutorialStep(StepEquipItem);
}

void DedodiviVidavu_TutorialManager::OnStoreItemEquipped() {
    ActivateTutorialStep(StepCloseStore);
    MovePopupOntoStoreShelf();
}

void DedodiviVidavu_TutorialManager::OnStoreClosed() {
    ActivateTutorialStep(StepOpenWorldMap);
    if (m_SkipTutorialButton)
        Show(m_SkipTutorialButton->GetObject(), false);
    MovePopupToBottom();
}

void DedodiviVidavu_TutorialManager::OnWorldMapOpenned() {
    ActivateTutorialStep(StepSelectIsland);
    if (m_SkipTutorialButton)
        Show(m_SkipTutorialButton->GetObject(), false);
    MovePopupToBottomLeft();
}

void DedodiviVidavu_TutorialManager::OnIslandSelected() {
    // The index is a slot: choosing an island is 12 or 13, so both pass, while 14 and 15 mean that
    // the trip has been reached already.
    if (m_ActiveTutorialStepIndex > EventWorldMapIndex)
        return;
    ActivateTutorialStep(StepTravel);
}

void DedodiviVidavu_TutorialManager::OnHubIslandTravel() {
    // The flags change before the last step is activated, so whatever that step shows finds the
    // tutorial no longer active.
    Complete();
    ActivateTutorialStep(StepArrived);
}

void DedodiviVidavu_TutorialManager::SkipTutorial() {
    // Skipping is recorded as completion, also in the saved preferences.
    Complete();
    HidePopup();
    if (m_Pointer)
        Show(m_Pointer->GetObject(), false);
    if (const Ref<IslandTransitionManager> travel = IslandTransitionManager::Instance())
        travel->ChangeScene(JoinedFromEventPopup ? EventsIsland : MainIsland);
}

void DedodiviVidavu_TutorialManager::Complete() {
    ShowCompletedTutorialUI = true;
    TutorialActive = false;
    // Cleared so that a later load of this island starts from the welcome again.
    PlayedTutorialMinigame = false;
    // The three flags above last only as long as the program runs; this one is kept in vyxPrefs.
    vyxPrefs::Set(CompletedTutorialString, true);
}

// The 2 is StepTalkToGuide, the step that OnNPCOpen activates.
void TriggerDedodiviVidavuNPCOpen::Callback(Ref<NPCDialogue>) {
    if (const Ref<DedodiviVidavu_TutorialManager> manager =
            DedodiviVidavu_TutorialManager::Instance())
        manager->ActivateTutorialStep(2);
}

void TriggerDedodiviVidavuNPCClose::Callback(Ref<NPCDialogue>) {
    if (const Ref<DedodiviVidavu_TutorialManager> manager =
            DedodiviVidavu_TutorialManager::Instance())
        manager->OnNPCClose();
}

}
