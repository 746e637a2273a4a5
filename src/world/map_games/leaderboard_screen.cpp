/*
 * Fills one end-of-round screen with a ranked row per player, a few stat lines and the local
 * player's own place and score. Initialize stores the entries and stats and raises OnInitialize;
 * OnCreate subscribes Refill to that and also calls it once, so data stored before the screen was
 * created still appears. Refill rebuilds the rows, then the stats, then picks the layout for the
 * number of rows. Each row starts with the plain username and swaps in the nickname and portrait
 * through callbacks. Meanwhile OnFrame keeps the exit button blocked for as long as a reward card
 * is showing.
 */
#include "world/map_games/leaderboard_screen.h"

#include "backend/server/r2u_server_manager.h"
#include "backend/server/user.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "hub/profile/names/nickname_manager.h"
#include "hub/profile/portraits/avatar_portrait_creator.h"
#include "hub/progress/leaderboards/leaderboard_screen.h"
#include "hub/progress/rewards/rewards_screen.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "ui/screens/event_ui_screen.h"
#include "ui/screens/screen_canvas.h"

LUM_DESCRIBE(World::Play_MPG_Leaderboard_Entry, Engine::Behaviour,
             Fields(m_LocalPlayerBackground, m_RemotePlayerBackground, m_PortraitImage,
                    m_UsernameText, m_ScoreText, m_WinnerOrdinalText, m_OrdinalText,
                    m_WinnerOrdinalBackgroundImage, m_SecondOrdinalBackgroundImage,
                    m_ThirdOrdinalBackgroundImage, m_OrdinalBackgroundImage))
LUM_DESCRIBE_RECORD(World::MPGLeaderboardLonePlace, Fields(Part, Lone))
LUM_DESCRIBE(World::Play_MPG_Leaderboard_UIScreen, Engine::Behaviour,
             Fields(m_ScreenObject, m_RewardPopupScreenObject, m_LeaderboardEntryTemplate,
                    m_LeaderboardEntryParent, m_Blocker, m_LocalPlayerOrdinal,
                    m_LocalPlayerScoreSuffix, m_StatTextTemplate, m_LocalPlayerScore, m_ExitButton,
                    m_CheerIcon, m_GoodTryIcon, m_Window, m_LoneWindowSize, m_LoneLayout),
             Methods(OnExitButton_Clicked))

namespace World {

namespace {

/// Over the screens below it.
constexpr int RewardPopupSortingOrder = 2;

// Accepts an empty reference, so scene objects left unassigned are passed over.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

MPGLeaderboardPlacing Take(const RectTransform& rect) {
    return {rect.GetAnchorMin(), rect.GetAnchorMax(), rect.GetPivot(), rect.GetAnchoredPosition(),
            rect.GetSizeDelta()};
}

// Position and size are written after the pivot, so the values from the placing are the last ones
// applied.
void Put(RectTransform& rect, const MPGLeaderboardPlacing& placing) {
    rect.SetPivot(placing.Pivot);
    rect.Place(placing.AnchorMin, placing.AnchorMax, placing.Position, placing.SizeDelta);
}

// Gives an empty name when there is no user, so no named entry is then marked as local.
std::string LocalUserName() {
    const std::shared_ptr<Backend::User>& user = Backend::R2UServerManager::GetUser();
    return user ? user->UserName() : std::string();
}

}

// Only switches place badges on, never off, so it relies on a fresh copy of the template whose
// badges start out hidden.
void Play_MPG_Leaderboard_Entry::Initialize(const std::string& username, const std::string& score,
                                            int position, bool isLocalPlayer) {
    SetActive(m_LocalPlayerBackground, isLocalPlayer);
    SetActive(m_RemotePlayerBackground, !isLocalPlayer);
    Hub::AvatarPortraitCreator::GetPlayerAvatarPortrait(
        username, {this, &Play_MPG_Leaderboard_Entry::ShowPortrait});
    if (m_UsernameText)
        m_UsernameText->SetText(username);
    if (m_ScoreText)
        m_ScoreText->SetText("Score: " + score);
    // An absent or empty nickname leaves the username standing. The username is set before the
    // request, so it cannot overwrite a nickname that arrives at once.
    const auto showNickname = [this](const Hub::ModeratedText& nickname, bool) {
        if (nickname && !nickname->empty() && m_UsernameText)
            m_UsernameText->SetText(*nickname);
    };
    Hub::NicknameManager::GetPlayerNickname(username, {this, showNickname});

    const std::string place = std::to_string(position);
    // First place has its own text and background, so it returns before the ordinary ordinal text
    // is switched on.
    if (position == 1) {
        SetActive(m_WinnerOrdinalBackgroundImage, true);
        if (m_WinnerOrdinalText)
            m_WinnerOrdinalText->SetText(place);
        return;
    }
    // Places 2 and 3 have their own backgrounds; 4 and beyond share the plain one.
    const Ref<SceneObject>& background = position == 2   ? m_SecondOrdinalBackgroundImage
                                         : position == 3 ? m_ThirdOrdinalBackgroundImage
                                                         : m_OrdinalBackgroundImage;
    SetActive(background, true);
    if (m_OrdinalText) {
        m_OrdinalText->GetObject()->SetActive(true);
        m_OrdinalText->SetText(place);
    }
}

void Play_MPG_Leaderboard_Entry::ShowPortrait(Ref<Sprite> portrait) {
    if (m_PortraitImage && portrait)
        m_PortraitImage->SetSprite(portrait);
}

// The data must be stored before the event is raised, because Refill reads it from there.
void Play_MPG_Leaderboard_UIScreen::Initialize(std::vector<LeaderboardEntry> entries,
                                               std::vector<std::string> stats) {
    s_Entries = std::move(entries);
    s_Stats = std::move(stats);
    OnInitialize();
}

void Play_MPG_Leaderboard_UIScreen::OnCreate() {
    OnInitialize.Add(this, &Play_MPG_Leaderboard_UIScreen::Refill);
    if (m_ExitButton)
        m_ExitButton->OnClick.Add(this, &Play_MPG_Leaderboard_UIScreen::OnExitButton_Clicked);
    // Records where each part sits on the full board. This has to precede Refill, which may move
    // the parts. An entry without a part still adds a blank placing, so that both lists keep
    // matching indices.
    for (const MPGLeaderboardLonePlace& place : m_LoneLayout)
        m_BoardLayout.push_back(place.Part ? Take(*place.Part) : MPGLeaderboardPlacing{});
    if (m_Window)
        m_BoardWindowSize = m_Window->GetSize();
    Refill();
}

void Play_MPG_Leaderboard_UIScreen::OnDestroy() {
    OnInitialize.Remove(this, &Play_MPG_Leaderboard_UIScreen::Refill);
}

// The rows come first because building them finds the local player's place and entry, which the
// stats then show.
void Play_MPG_Leaderboard_UIScreen::Refill() {
    PopulateLeaderboard();
    PopulateStats();
    LayOutForRows(s_Entries.size());
}

// No rows or one row counts as lone. Going from 4 rows to 1 copies each part's placing from its
// Lone guide; going back to 3 restores the placings recorded in OnCreate. A refill that stays on
// the same side of the limit moves nothing.
void Play_MPG_Leaderboard_UIScreen::LayOutForRows(size_t rows) {
    const bool lone = rows <= 1;
    if (lone == m_IsLone)
        return;
    m_IsLone = lone;
    for (size_t index = 0; index < m_LoneLayout.size(); ++index) {
        const MPGLeaderboardLonePlace& place = m_LoneLayout[index];
        if (place.Part && place.Lone)
            Put(*place.Part, lone ? Take(*place.Lone) : m_BoardLayout[index]);
    }
    if (m_Window)
        m_Window->SetSize(lone ? m_LoneWindowSize : m_BoardWindowSize);
}

bool Play_MPG_Leaderboard_UIScreen::IsRewardCardUp() const {
    if (!m_RewardPopupScreenObject || !m_RewardPopupScreenObject->IsOpen())
        return false;
    const Ref<Hub::Play_Rewards_UIScreen> rewards =
        m_RewardPopupScreenObject->GetAttachedScript<Hub::Play_Rewards_UIScreen>();
    // An open popup whose rewards script is not found counts as showing a card, so the exit stays
    // blocked.
    return !rewards || rewards->IsShowingCard();
}

void Play_MPG_Leaderboard_UIScreen::OnFrame() {
    // Every end opens the reward screen, which closes itself unseen when it has no card: only a
    // card that is up may keep Done out of reach.
    const bool cardUp = IsRewardCardUp();
    SetActive(m_Blocker, cardUp);
    if (!cardUp)
        return;
    if (const Ref<Canvas> canvas = RewardUICanvas())
        canvas->SetSortingOrder(RewardPopupSortingOrder);
}

// Call only when the reward popup object is set, which IsRewardCardUp has established for OnFrame.
// Until the popup has a canvas the result is null and the lookup is repeated on the next call.
Ref<Canvas> Play_MPG_Leaderboard_UIScreen::RewardUICanvas() {
    if (!m_CachedRewardUICanvas) {
        if (const Ref<vyxEventUI_ScreenCanvas> spawned =
                m_RewardPopupScreenObject->GetUIScreenCanvas())
            m_CachedRewardUICanvas = spawned->GetCanvas();
    }
    return m_CachedRewardUICanvas;
}

// Trophy unlocks stop being suppressed here even if there is no screen object to close.
void Play_MPG_Leaderboard_UIScreen::OnExitButton_Clicked() {
    if (m_ScreenObject)
        m_ScreenObject->Close();
    if (const Ref<Hub::TrophyProgress> trophies = Hub::TrophyProgress::Current())
        trophies->SetSuppressTrophyUnlocks(false);
}

void Play_MPG_Leaderboard_UIScreen::PopulateLeaderboard() {
    for (const Ref<Play_MPG_Leaderboard_Entry>& row : m_LeaderboardEntries) {
        if (row)
            Destroy(row->GetObject());
    }
    m_LeaderboardEntries.clear();
    std::vector<LeaderboardEntry> sorted = s_Entries;
    // Sorts a copy by the numeric score, highest first, leaving the stored order alone. Ties keep
    // their incoming order and still get separate places: 30, 20, 20 become 1, 2, 3.
    std::ranges::stable_sort(sorted, std::ranges::greater(), &LeaderboardEntry::ComparisionScore);
    const std::string localName = LocalUserName();
    for (size_t index = 0; index < sorted.size(); ++index) {
        const LeaderboardEntry& entry = sorted[index];
        const int place = int(index) + 1;
        const bool isLocal = entry.Username == localName;
        if (isLocal) {
            m_LeaderboardOrdinal = place;
            m_LocalPlayerEntry = entry;
        }
        // Checked after the local player is recorded, so their place and score are known even when
        // no rows can be built.
        if (!m_LeaderboardEntryTemplate || !m_LeaderboardEntryParent)
            continue;
        const Ref<SceneObject> row =
            Instantiate(m_LeaderboardEntryTemplate->GetObject(), m_LeaderboardEntryParent);
        row->SetActive(true);
        const Ref<Play_MPG_Leaderboard_Entry> widget =
            row->GetComponent<Play_MPG_Leaderboard_Entry>();
        widget->Initialize(entry.Username, entry.Score, place, isLocal);
        m_LeaderboardEntries.push_back(widget);
    }
}

void Play_MPG_Leaderboard_UIScreen::PopulateStats() {
    if (m_StatTextTemplate) {
        const Ref<SceneObject> line = m_StatTextTemplate->GetObject();
        const Ref<SceneObject> parent = line->GetParent();
        // Every sibling after the template is treated as an old stat line, so nothing permanent
        // may be placed there. With the template at index 2 of 5 children, 4 and then 3 are
        // removed; counting down keeps the remaining indices valid.
        for (int index = parent->GetChildCount() - 1; index > line->GetSiblingIndex(); --index)
            Destroy(parent->GetChild(index));
        // An empty stat draws no line but still uses up one of the MostStats slots.
        for (size_t index = 0; index < std::min(s_Stats.size(), MostStats); ++index) {
            if (s_Stats[index].empty())
                continue;
            const Ref<SceneObject> copy = Instantiate(line, parent);
            copy->SetLocalPosition(line->GetLocalPosition());
            copy->SetActive(true);
            copy->GetComponent<Text>()->SetText(s_Stats[index]);
        }
    }
    if (m_LocalPlayerOrdinal)
        m_LocalPlayerOrdinal->SetText(std::to_string(m_LeaderboardOrdinal));
    if (m_LocalPlayerScoreSuffix)
        m_LocalPlayerScoreSuffix->SetText(
            Hub::Play_Minigame_Leaderboard_UIScreen::RankToSuffix(m_LeaderboardOrdinal));
    if (m_LocalPlayerScore)
        m_LocalPlayerScore->SetText(m_LocalPlayerEntry.Score);
    // Every map game counts upward from nothing, so a round without a point was not won.
    const bool scored = m_LocalPlayerEntry.ComparisionScore > 0;
    // Exactly one icon is chosen, by points and not by place: a lone player with 0 points is
    // ranked 1 yet gets the good-try icon.
    SetActive(m_CheerIcon, scored);
    SetActive(m_GoodTryIcon, !scored);
}

}
