/*
 * Runs the launcher and the overlay that announces the game of the day, both built from the same
 * card view. A card copies its catalogue row and hands it to its listeners when pressed; the
 * screens pass it on to LaunchFromGamesMenu, which leaves the room and starts the game from a
 * callback. The group's card instead closes the launcher and opens the group screen. The overlay
 * stays hidden until the saved preferences can be read, then either shows itself and records the
 * time, or closes.
 */
#include "hub/games/launcher_screens.h"

#include "avatar/home/editor/home_island_tutorial.h"
#include "backend/models/player_models.h"
#include "core/events/component_extentions.h"
#include "core/save/vyx_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/games/games_screens.h"
#include "hub/games/launcher_order.h"
#include "hub/main_menu/menu_popups.h"
#include "minigames/host/mini_game_manager.h"
#include "ui/screens/event_ui_screen.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"
#include "world/tutorial/tutorial_flags.h"

LUM_DESCRIBE(Hub::Play_Minigame_View, Engine::Behaviour,
             Fields(m_Title, m_IslandTitle, m_IconImage, m_PlayButtonNormal,
                    m_PlayButtonGameOfTheDay, m_GameOfTheDayBanner, m_GameOfTheDayResetTimerText))
LUM_DESCRIBE(Hub::Play_Minigame_UIScreen, Engine::Behaviour,
             Fields(m_MinigameInfo, m_ScreenCanvas, m_BackgroundCamera, m_BackgroundImage,
                    m_MinigameViewTemplate, m_MinigameViewGrid, m_MinigameGroupUI),
             Methods(CloseButton_Pressed))
LUM_DESCRIBE(Hub::Play_GOTDOverlay_UIScreen, Engine::Behaviour,
             Fields(m_minigameInfo, m_ScreenCanvas, m_MinigameViewTemplate, m_TimerText,
                    m_quitButton))

namespace Hub {

using Minigames::MinigameInfo;
using Minigames::MinigameInfoData;

namespace {

constexpr int CardsInRow = 3;

std::string TimeUntilNextGame() {
    // Five hours, seven minutes and nine seconds come out as 05:07:09.
    return MinigameInfo::GetGOTDTimeLeft().ToString(R"(hh\:mm\:ss)");
}

}

void LaunchFromGamesMenu(const MinigameInfoData& row) {
    // The row is captured by value, so the callback can still use it if the card that supplied it
    // is gone by then.
    const auto launch = [row] {
        Minigames::MiniGameManager::KeepReturnPlace(row.m_MinigameRespawnPortalPosition,
                                                    row.m_MinigameScene, false);
        AdobeAnalyticsActions::OnMinigameLaunch_FromGamesMenu = true;
        Minigames::MiniGameManager::InitializeMiniGame(row.m_MiniGameType, row.m_MinigameIsland,
                                                       "");
    };
    World::IslandManager::Instance()->LeaveRoom({Forever, launch});
}

void Play_Minigame_View::OnCreate() {
    // Both buttons lead to one handler, since a card shows one or the other depending on how it
    // was initialized.
    m_PlayButtonNormal->OnClick.Add(this, &Self::PlayButton_Pressed);
    m_PlayButtonGameOfTheDay->OnClick.Add(this, &Self::PlayButton_Pressed);
}

void Play_Minigame_View::OnFrame() {
    if (m_isGOTD)
        m_GameOfTheDayResetTimerText->SetText(TimeUntilNextGame() + " Left");
}

void Play_Minigame_View::Initialize(const MinigameInfoData& a_Data) {
    m_Data = a_Data;
    m_isGOTD = false;
    m_Title->SetText(a_Data.m_MinigameName);
    m_IslandTitle->SetText(a_Data.m_MinigameBrandName);
    m_IconImage->SetSprite(a_Data.m_MinigameSprite);
}

void Play_Minigame_View::InitializeAsGameOfTheDay(const MinigameInfoData& a_Data) {
    // Must come before the flag is set, because Initialize clears it.
    Initialize(a_Data);
    m_isGOTD = true;
    // Fills in the countdown at once, so the timer does not appear with its template text before
    // the next frame.
    OnFrame();
    m_GameOfTheDayBanner->SetActive(true);
    m_GameOfTheDayResetTimerText->GetObject()->SetActive(true);
    m_PlayButtonGameOfTheDay->GetObject()->SetActive(true);
    m_PlayButtonNormal->GetObject()->SetActive(false);
}

void Play_Minigame_UIScreen::OnCreate() {
    // This screen owns the texture and destroys it in OnDestroy. Its size is taken once, from the
    // screen as it is now.
    m_BackgroundRenderTexture = RenderTexture::Create(Screen::GetWidth(), Screen::GetHeight());
    m_BackgroundCamera->SetTarget(m_BackgroundRenderTexture);
    m_BackgroundImage->SetTexture(m_BackgroundRenderTexture);
}

void Play_Minigame_UIScreen::OnStart() {
    RunNextFrame(this, {this, &Self::PopulateMinigameViews});
}

void Play_Minigame_UIScreen::OnFrame() {
    // The background is rendered only while the screen's canvas is enabled.
    m_BackgroundCamera->SetEnabled(m_ScreenCanvas->GetCanvas()->IsEnabled());
}

void Play_Minigame_UIScreen::OnDestroy() {
    Destroy(m_BackgroundRenderTexture);
}

void Play_Minigame_UIScreen::PopulateMinigameViews() {
    for (const LauncherCard& card :
         ListLauncherCards(*m_MinigameInfo, MinigameInfo::GetGOTDMinigameNow()))
        AddCard(card);
    // Three cards are given four spacings, two more than lie between them, which leaves room at
    // the sides. With a grid 1000 wide and a spacing of 25, the gaps take 100 and each card is 300
    // wide. The height stays as the grid had it.
    const float gaps = (CardsInRow + 1) * m_MinigameViewGrid->GetSpacing().x;
    const float width = (m_MinigameViewGrid->GetRect()->GetWidth() - gaps) / CardsInRow;
    m_MinigameViewGrid->SetCellSize({width, m_MinigameViewGrid->GetCellSize().y});
}

void Play_Minigame_UIScreen::AddCard(const LauncherCard& card) {
    // The copy goes under the template's own parent, the grid, and is activated only after it has
    // been filled in.
    const Ref<Play_Minigame_View> view =
        Instantiate(m_MinigameViewTemplate, m_MinigameViewTemplate->GetObject()->GetParent());
    if (card.kind == LauncherCard::Kind::GameOfTheDay)
        view->InitializeAsGameOfTheDay(*card.row);
    else
        view->Initialize(*card.row);
    view->GetObject()->SetName(card.row->m_MinigameName);
    view->GetObject()->SetActive(true);

    if (card.kind == LauncherCard::Kind::CamouflageGroup) {
        view->OnPlayButton_Pressed.Add(this, &Self::OnCamouflageMiniGameButton_Clicked);
        // Replaces the game's name that Initialize has just set, so it has to come after it. The
        // icon and brand name remain those of the row.
        view->GetTitle()->SetText("Mirabo's Camouflage Challenge");
    } else {
        view->OnPlayButton_Pressed.Add(this, &Self::MiniGamePlayButton_Pressed);
    }
}

void Play_Minigame_UIScreen::CloseButton_Pressed() {
    m_ScreenCanvas->CloseOwner();
}

void Play_Minigame_UIScreen::MiniGamePlayButton_Pressed(const MinigameInfoData& a_Data) {
    // The exchange sets the flag and returns its former value, so the first press goes on and
    // later ones stop here. Nothing in this class clears the flag again.
    if (std::exchange(m_isLoadingIntoMinigame, true)) {
        Log::Info("[Play_Minigame_UIScreen] WOOO NOT DOUBLE LOADING");
        return;
    }
    Log::Info("[Play_Minigame_UIScreen] LOADING UP THE THING");
    LaunchFromGamesMenu(a_Data);
}

// The row is ignored, because this card stands for a whole group and launches nothing itself.
void Play_Minigame_UIScreen::OnCamouflageMiniGameButton_Clicked(const MinigameInfoData&) {
    CloseButton_Pressed();
    Play_MinigameGroup_UIScreen::m_groupToLoad = Minigames::MinigameGroupType::SKRL_Camoflouage;
    m_MinigameGroupUI->Open();
}

bool Play_GOTDOverlay_UIScreen::IsDue() {
    const std::optional<DateTime> lastShown =
        DateTime::TryParse(vyxPrefs::GetValueOr<std::string>(m_lastShownTimeKey, ""));
    // A missing or unreadable time counts as never shown. The last test catches the same game
    // coming round again: shown on Monday and next checked on Thursday with that game back, the
    // games are equal but more than a day has passed, so it is due.
    return !lastShown ||
           MinigameInfo::GetGOTDMinigame(*lastShown) != MinigameInfo::GetGOTDMinigameNow() ||
           Time::UtcNow() - lastShown->ToUtc() > TimeSpan::FromDays(1);
}

bool Play_GOTDOverlay_UIScreen::MayShow() const {
    using World::TutorialFlags;
    // The home tutorial holds the overlay back only in this scene; the conditions below apply in
    // every scene.
    if (Scenes::GetActive()->GetName() == "HOME_island" &&
        !Avatar::HomeIsland_TutorialManager::HasFinishedTutorial())
        return false;
    return m_minigameInfo->GetInfoFromMinigameType(MinigameInfo::GetGOTDMinigameNow())
               .IsAvailable() &&
           !Play_RegisterGuest_UIScreen::ShowRegisterPrompt && !TutorialFlags::TutorialActive &&
           !TutorialFlags::ShowCompletedTutorialUI;
}

void Play_GOTDOverlay_UIScreen::OnStart() {
    // Hidden, it takes no taps while the save is loading or its closing plays.
    m_ScreenCanvas->Hide();
    // IsDue reads the saved time, so the decision has to wait for the preferences to unlock.
    vyxPrefs::OnUnlock({this, &Self::Decide});
}

void Play_GOTDOverlay_UIScreen::Decide() {
    // Closing here records nothing, so a game held back by MayShow is still due at the next
    // attempt.
    if (!MayShow() || !IsDue())
        return CloseButton_Pressed();
    m_ScreenCanvas->Unhide();
    // Recorded on showing rather than on closing, so the game counts as shown however the player
    // leaves the overlay. IsDue parses this same string.
    vyxPrefs::Set(m_lastShownTimeKey, MinigameInfo::GetServerTime().ToString("o"),
                  StorageVisiblity::Private);
    m_quitButton->OnClick.Add(this, &Self::CloseButton_Pressed);
    InitialiseMenu();
}

void Play_GOTDOverlay_UIScreen::OnFrame() {
    if (m_ScreenCanvas->GetCanvas()->IsEnabled())
        m_TimerText->SetText("Game Resets in " + TimeUntilNextGame());
}

void Play_GOTDOverlay_UIScreen::InitialiseMenu() {
    // The card is set up as a plain one, without the banner or its own countdown, because the
    // overlay shows the time left in m_TimerText.
    m_MinigameViewTemplate->Initialize(
        m_minigameInfo->GetInfoFromMinigameType(MinigameInfo::GetGOTDMinigameNow()));
    m_MinigameViewTemplate->GetObject()->SetActive(true);
    m_MinigameViewTemplate->OnPlayButton_Pressed.Add(this, &Self::MiniGamePlayButton_Pressed);
}

void Play_GOTDOverlay_UIScreen::CloseButton_Pressed() {
    m_ScreenCanvas->CloseOwner();
}

void Play_GOTDOverlay_UIScreen::MiniGamePlayButton_Pressed(const MinigameInfoData& a_Data) {
    LaunchFromGamesMenu(a_Data);
}

}
