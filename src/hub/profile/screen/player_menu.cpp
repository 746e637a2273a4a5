/*
 * Shows a menu that follows a tapped player's avatar and passes button presses on to the profile,
 * the selfie camera, the dice, the tutorial and the trophies. Initialize has to run for each
 * tapped player, since it stores the name that a profile is opened with and chooses the buttons.
 * Closing goes through the canvas: CloseMenu asks for it, and the canvas's close event runs
 * OnClosed, which hides the content and returns control to the local player after a delay.
 */
#include "hub/profile/screen/player_menu.h"

#include "backend/login/login_manager.h"
#include "engine/render/camera.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/profile/screen/profile_screen.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "hub/widgets/ui_camera.h"
#include "world/cameras/selfie_camera.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"
#include "world/tutorial/tutorial_manager.h"

LUM_DESCRIBE(Hub::Play_PlayerMenu_UIScreen, Engine::Behaviour,
             Fields(m_ScreenCanvas, m_Content, m_LocationTracker, m_SelfieButton, m_DiceEmoteButton,
                    m_LocalPlayerProfileIcon, m_RemotePlayerProfileIcon, m_ParentScreen,
                    m_PlayerProfileScreen, m_PlayerControlReturnDelay, m_TutorialArrows),
             Methods(CloseMenu, OnBackgroundClicked, OnPlayerProfileClicked,
                     OnRemoteProfile_Clicked, OnSelfieClicked, OnDiceClicked, OnEmote))

namespace Hub {

using World::IslandManager;

void Play_PlayerMenu_UIScreen::OnCreate() {
    m_ScreenCanvas->OnCloseScreenEvent.Add(this, &Self::OnClosed);
}

void Play_PlayerMenu_UIScreen::Initialize(Ref<World::IslandPlayer> a_Player) {
    m_PlayerName = a_Player->GetPlayerName();
    m_Content->SetActive(true);
    m_LocationTracker->m_2DCamera = vyxEventUI_Screen::GetUICamera();
    m_LocationTracker->SetTargetTransform(a_Player->GetVisualRoot());

    // In the tutorial the profile, selfie and dice buttons are all hidden; outside it exactly one
    // of the two profile icons shows.
    const bool isTutorial = World::TutorialFlags::TutorialActive;
    const bool isLocal = a_Player == IslandManager::LocalPlayer();
    m_LocalPlayerProfileIcon->SetActive(!isTutorial && isLocal);
    m_RemotePlayerProfileIcon->SetActive(!isTutorial && !isLocal);
    // A guest has no gallery to keep the pictures in.
    m_SelfieButton->SetActive(!isTutorial && !LoginManager::IsGuestAccount() &&
                              World::SelfieCamera::Instance());
    if (m_DiceEmoteButton)
        m_DiceEmoteButton->SetActive(!isTutorial);
    // The arrows last up to and including the emote step: if its index were 3, step 3 would still
    // show them and step 4 would not.
    for (const Ref<SceneObject>& arrow : m_TutorialArrows)
        arrow->SetActive(isTutorial && World::DedodiviVidavu_TutorialManager::ActiveStepIndex() <=
                                           World::DedodiviVidavu_TutorialManager::EmoteIndex);
}

void Play_PlayerMenu_UIScreen::CloseMenu() {
    // Once the content is hidden, further calls do nothing, so a second tap does not close the
    // owner again.
    if (m_Content->IsActiveSelf())
        m_ScreenCanvas->CloseOwner();
}

void Play_PlayerMenu_UIScreen::OnClosed() {
    m_Content->SetActive(false);
    if (const auto player = IslandManager::LocalPlayer())
        player->MakePlayerControllableAfterDelay(m_PlayerControlReturnDelay, this);
}

void Play_PlayerMenu_UIScreen::OpenProfile(Ref<vyxEventUI_ScreenObject> parent) {
    m_PlayerProfileScreen->Open(parent);
    const auto profile = m_PlayerProfileScreen->GetAttachedScript<Play_PlayerProfile_UIScreen>();
    profile->PlayerMenu = this;
    // Built from the name alone: the local player's name makes the record fill in XP, level and
    // items, while any other leaves it a bare name.
    profile->Initialize(Play_PlayerProfile_Data(m_PlayerName));
}

void Play_PlayerMenu_UIScreen::OnPlayerProfileClicked() {
    OpenProfile(m_ParentScreen);
    IslandManager::Players()->HidePlayers();
    CloseMenu();
}

void Play_PlayerMenu_UIScreen::OnRemoteProfile_Clicked() {
    OpenProfile({});
}

void Play_PlayerMenu_UIScreen::OnSelfieClicked() {
    // Closed first, so that leaving selfie mode does not bring it back.
    CloseMenu();
    if (const Ref<World::SelfieCamera> camera = World::SelfieCamera::Instance())
        camera->SetSwitchedOn(true);
    AdobeAnalyticsActions::OnSelfieLaunch();
}

void Play_PlayerMenu_UIScreen::OnDiceClicked() {
    IslandManager::LocalPlayer()->RollDice();
    TrophyProgress::Add("FIRST_DICE_ROLL");
}

void Play_PlayerMenu_UIScreen::OnEmote() {
    // The tutorial is told of an emote only while it stands at that step; the trophy call is made
    // either way.
    if (const auto tutorial = World::DedodiviVidavu_TutorialManager::Active();
        tutorial && tutorial->GetActiveTutorialStepIndex() == tutorial->EmoteIndex)
        tutorial->OnPlayerEmote();
    TrophyProgress::Add("FIRST_EMOTE");
    CloseMenu();
}

}
