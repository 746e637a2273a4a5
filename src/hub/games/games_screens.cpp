/*
 * Fills the game menus with panels and starts what the player picks. The main menu shows single
 * games and groups; picking a group leaves its key in the static m_groupToLoad and fires an event,
 * and the group screen reads the key when its canvas opens. A panel passes its press to the screen
 * that made it, through the owner set in AddPanel. From a launch until the manager reports the
 * game finished, m_isLoadingToNewGame holds off further presses.
 */
#include "hub/games/games_screens.h"

#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/text.h"
#include "hub/games/launcher_screens.h"
#include "minigames/host/mini_game_manager.h"
#include "ui/events/vyx_event.h"
#include "ui/screens/screen_canvas.h"

LUM_DESCRIBE(Hub::MinigamePanelScreen, Engine::Behaviour,
             Fields(m_MinigameInfo, m_MinigameContentArea, m_MinigamePanelTemplate))
LUM_DESCRIBE(Hub::Play_Games_UIScreen, Hub::MinigamePanelScreen, Fields(openMinigameGroupUIEvent))
LUM_DESCRIBE(Hub::Play_MinigameGroup_UIScreen, Hub::MinigamePanelScreen,
             Fields(m_Window, m_GroupTitleText, m_GroupTitleTextBack, m_GroupTitleTextBackTop,
                    m_GroupImageBackground))
LUM_DESCRIBE(Hub::Play_Games_Minigame_Panel, Engine::Behaviour,
             Fields(m_gameIcon, m_GameNameText, m_GameIslandText), Methods(OnPlayMinigame))

namespace Hub {

using Minigames::MinigameGroup;
using Minigames::MinigameInfoData;
using Minigames::MiniGameManager;

void MinigamePanelScreen::PlayMinigame(const MinigameInfoData& a_minigameInfo) {
    // The exchange sets the flag and reads its old value in one step, so a second press returns
    // before it can add another handler or launch again.
    if (std::exchange(m_isLoadingToNewGame, true))
        return;
    // Added before the launch, so that a finish reported during it is not missed.
    MiniGameManager::OnMinigame_Finished.Add(this, &Self::OnMinigameFinished);
    Log::Info("[UI_GamesScreen] Launching {}", a_minigameInfo.m_MinigameName);
    LaunchFromGamesMenu(a_minigameInfo);
}

void MinigamePanelScreen::OnMinigameFinished() {
    // The handler takes itself off, since the next launch adds it again.
    MiniGameManager::OnMinigame_Finished.Remove(this, &Self::OnMinigameFinished);
    m_isLoadingToNewGame = false;
}

Ref<Play_Games_Minigame_Panel> MinigamePanelScreen::AddPanel() {
    const auto panel = Instantiate(m_MinigamePanelTemplate, m_MinigameContentArea);
    // Needed before the panel can be pressed, because OnPlayMinigame uses the owner without a
    // check.
    panel->SetOwner(this);
    m_MinigamePanels.push_back(panel);
    return panel;
}

void MinigamePanelScreen::RemovePanels() {
    // Out of the layout at once, where they would stand until the end of the frame.
    for (const Ref<Play_Games_Minigame_Panel>& panel : std::exchange(m_MinigamePanels, {})) {
        panel->GetObject()->SetActive(false);
        Destroy(panel->GetObject());
    }
}

void Play_Games_UIScreen::OnEnable() {
    RemovePanels();
    // A group's address serves as its identity. If two available games belong to one group, the
    // first adds the group's panel and the second finds the address already placed.
    std::set<const MinigameGroup*> placed;
    for (const MinigameInfoData& row : m_MinigameInfo->m_MinigameInfoData) {
        if (!row.IsAvailable())
            continue;
        bool isGrouped = false;
        for (const MinigameGroup& group : m_MinigameInfo->m_MinigameGroups) {
            // A group kept off the menu does not claim its games, so they can still appear as
            // single panels.
            if (!group.m_IsShowingOnGameMenu ||
                std::ranges::count(group.m_minigames, row.m_MiniGameType) == 0)
                continue;
            isGrouped = true;
            if (placed.insert(&group).second)
                AddPanel()->Init(group);
        }
        // m_HideInMenu matters only for a game outside the shown groups; a hidden game that is
        // available still brings up its group's panel.
        if (!isGrouped && !row.m_HideInMenu)
            AddPanel()->Init(row, false);
    }
}

void Play_Games_UIScreen::OpenGroupMenu(const MinigameGroup& a_minigameGroup) {
    // Must be set before the event is fired, as the group screen learns only from here which group
    // to show.
    Play_MinigameGroup_UIScreen::m_groupToLoad = a_minigameGroup.m_MinigameGroup;
    openMinigameGroupUIEvent->FireEvent(this);
}

void Play_MinigameGroup_UIScreen::OnCreate() {
    // The panels are rebuilt at each opening and not once at creation, since the group may differ
    // each time.
    GetComponentInParent<vyxEventUI_ScreenCanvas>()->OnOpenScreenEvent.Add(this, &Self::ShowGroup);
}

void Play_MinigameGroup_UIScreen::ShowGroup() {
    RemovePanels();
    const MinigameGroup* group = m_MinigameInfo->FindGroup(m_groupToLoad);
    if (group) {
        m_GroupTitleText->SetText(group->m_GroupName);
        m_GroupTitleText->SetColor(group->m_TitleTextColor);
        m_GroupTitleTextBack->SetColor(group->m_TitleBackColor);
        m_GroupTitleTextBackTop->SetColor(group->m_TitleBackColor);
        if (group->m_GroupBackground)
            m_GroupImageBackground->SetSprite(group->m_GroupBackground);
    }
    // A group without games still gets its title and colours above, but the window is not fitted
    // to it.
    if (!group || group->m_minigames.empty()) {
        Log::Error("[Play_MinigameGroup_UIScreen] No Minigame group info found");
        return;
    }
    for (const Minigames::MiniGameType member : group->m_minigames) {
        const MinigameInfoData& row = m_MinigameInfo->GetInfoFromMinigameType(member);
        if (row.IsListed())
            AddPanel()->Init(row, true);
    }
    FitWindowToPanels();
}

void Play_MinigameGroup_UIScreen::FitWindowToPanels() {
    const Ref<RectTransform> window = m_Window->GetRect();
    // The height is taken once, before the first fitting, and then serves as the limit. Taken
    // later, it would be the height already cut down for an earlier group.
    if (m_TallestWindow == 0)
        m_TallestWindow = window->GetHeight();
    // Back to full height before measuring, so that the viewport's height below belongs to the
    // same window height as m_TallestWindow.
    window->SetHeight(m_TallestWindow);
    Layout::Rebuild(m_Window);
    // The title, the frame and the well's edges take what the panels' viewport leaves.
    const float frame =
        m_TallestWindow - m_MinigameContentArea->GetParent()->GetRect()->GetHeight();
    const float panels = Layout::GetPreferredSize(m_MinigameContentArea).y;
    // With a tallest window of 600 and a viewport of 450 the frame takes 150. Panels of 200 give a
    // window of 350, while panels of 700 leave it at 600.
    window->SetHeight(std::min(m_TallestWindow, frame + panels));
}

void Play_Games_Minigame_Panel::Init(const MinigameInfoData& a_inputData, bool a_inGroupPanel) {
    m_minigameInfo = a_inputData;
    // The same game goes by its group name and subtitle inside a group, and by its own name and
    // brand on the main menu.
    if (a_inGroupPanel)
        Show(a_inputData.m_MinigameSprite, a_inputData.m_MinigameGroupName,
             a_inputData.m_MinigameGroupSubtitle);
    else
        Show(a_inputData.m_MinigameSprite, a_inputData.m_MinigameName,
             a_inputData.m_MinigameBrandName);
}

void Play_Games_Minigame_Panel::Init(const MinigameGroup& a_inputData) {
    // Tells OnPlayMinigame which of the two stored infos this panel has filled.
    m_isGroupPanel = true;
    m_minigameGroupInfo = a_inputData;
    Show(a_inputData.m_GroupSprite, a_inputData.m_GroupName, a_inputData.m_GroupIsland);
}

void Play_Games_Minigame_Panel::Show(Ref<Sprite> icon, const std::string& name,
                                     const std::string& secondLine) {
    m_gameIcon->SetSprite(icon);
    m_GameNameText->SetText(name);
    m_GameIslandText->SetText(secondLine);
}

void Play_Games_Minigame_Panel::OnPlayMinigame() {
    // Groups are held off too, so no other menu opens while a game is being launched.
    if (m_Owner->IsLoadingToNewGame())
        return;
    // The cast relies on group panels being made by Play_Games_UIScreen; the group screen adds
    // only panels for single games.
    if (m_isGroupPanel)
        m_Owner.As<Play_Games_UIScreen>()->OpenGroupMenu(m_minigameGroupInfo);
    else
        m_Owner->PlayMinigame(m_minigameInfo);
}

}
