/*
 * Lists trophies with their progress and shows popups for newly earned ones. PopulateList reads
 * the local player's progress directly, or fetches another player's stored counters, and both ways
 * end in Fill, which orders the trophies, makes the rows and updates the totals. Separately, a
 * queue collects trophies from start-up on, whether or not the screen exists, and ShowTrophyPopup
 * takes one from it at a time.
 */
#include "hub/profile/tabs/trophies_tab.h"

#include "backend/login/login_manager.h"
#include "backend/requests/player/storage_requests.h"
#include "engine/animation/animator/animator.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "hub/profile/local_player.h"
#include "hub/profile/remote_player_data_cache.h"
#include "hub/progress/rows.h"
#include "hub/progress/trophies/trophy_progress.h"

#include <deque>

LUM_DESCRIBE(Hub::Play_PlayerProfile_Trophy, Engine::Behaviour,
             Fields(m_TrophyName, m_Brand, m_Description, m_ProgressText, m_XPRewardText,
                    m_TokenRewardText, m_ImageLocked, m_ImageUnlocked, m_ProgressBarFill,
                    m_ProgressBar))
LUM_DESCRIBE(Hub::Play_PlayerProfile_TrophiesScreen, Engine::Behaviour,
             Fields(m_TrophyProgress, m_TrophyPercentage, m_TrophyProgressBar, m_TrophyParent,
                    m_TrophyTemplate, m_TrophyPopup, m_TrophyPopupAnimator, m_TrophyPopupText,
                    m_TrophyPopupImage),
             Methods(OnPopupPressed))
LUM_START_UP(BeforeFirstScene, &Hub::Play_PlayerProfile_TrophiesScreen::StaticInitialize)

namespace Hub {

namespace {

// First in, first out, and shared by the whole run, so trophies earned while the screen is closed
// wait here until shown or until logout.
std::deque<Trophy> m_EarnedTrophies;

}

void Play_PlayerProfile_Trophy::Initialize(const Trophy& a_Trophy, int a_Progress,
                                           bool isLocalPlayer) {
    m_Trophy = a_Trophy;
    // A requirement of 0 counts as earned even with no progress.
    const bool isLocked = a_Progress < m_Trophy.Requirement;
    const bool isSecret = m_Trophy.MysteryTrophy && (isLocked || !isLocalPlayer);
    m_ImageLocked->GetObject()->SetActive(isLocked);
    m_ImageLocked->SetSprite(m_Trophy.LockedImage ? m_Trophy.LockedImage : m_Trophy.UnlockedImage);
    m_ImageUnlocked->GetObject()->SetActive(!isLocked);
    m_ImageUnlocked->SetSprite(m_Trophy.UnlockedImage);
    m_ProgressBar->SetActive(m_Trophy.Requirement > 1);
    m_TrophyName->SetText(m_Trophy.Name);
    m_Description->SetText(isSecret ? "???" : m_Trophy.Description);
    m_Brand->SetText(m_Trophy.Brand);
    m_XPRewardText->SetText(std::to_string(m_Trophy.XPReward));
    m_TokenRewardText->SetText(std::to_string(m_Trophy.TokenReward));
    SetProgress(a_Progress);
}

// Relies on m_Trophy being set. Progress is capped, so 7 towards 5 reads "5/5" with a full bar,
// and the lower bound of 1 avoids dividing by a requirement of 0.
void Play_PlayerProfile_Trophy::SetProgress(int progress) {
    m_Progress = std::min(progress, m_Trophy.Requirement);
    m_ProgressText->SetText(fmt::format("{}/{}", m_Progress, m_Trophy.Requirement));
    m_ProgressBarFill->SetFillAmount(float(m_Progress) / float(std::max(m_Trophy.Requirement, 1)));
}

void Play_PlayerProfile_TrophiesScreen::StaticInitialize() {
    TrophyProgress::Shared().OnTrophyEarned.Add(
        {Forever, [](const Trophy& trophy) { m_EarnedTrophies.push_back(trophy); }});
    LoginManager::SubscribeOnLogout(&ClearOutTrophies);
}

void Play_PlayerProfile_TrophiesScreen::ClearOutTrophies() {
    m_EarnedTrophies.clear();
}

void Play_PlayerProfile_TrophiesScreen::PopulateList(const std::string& a_PlayerName) {
    m_PlayerName = a_PlayerName;
    DestroyRows(m_Trophies);
    if (IsLocalPlayerName(a_PlayerName)) {
        Fill([](const Trophy& trophy) {
            return TrophyProgress::Shared().GetProgress(trophy.ProgressKey);
        });
        return;
    }
    // Clears the previous player's totals while the request is under way.
    ShowTotals(0);
    const auto onReply = [this, a_PlayerName](const ServerRequest&,
                                              const ServerResponse& response) {
        // A reply for a player who is no longer shown is ignored.
        if (a_PlayerName == m_PlayerName)
            OnMedalsLoaded(*response);
    };
    RemotePlayerDataCache::GetSaveDataForPlayer(a_PlayerName, TrophyProgress::MedalsKey,
                                                R2UServerManager::GameId(), {this, onReply});
}

void Play_PlayerProfile_TrophiesScreen::OnMedalsLoaded(const HttpServerResponse& response) {
    // Cleared again because the same player may have been requested twice; the name check lets
    // both replies through, and the second would otherwise add every row again.
    DestroyRows(m_Trophies);
    const auto* attribute = response.As<HttpServerResponse_Storage_GetAttribute>();
    if (!attribute)
        return Log::Error("Failed to load user's trophies - {}\n{}", response.Error, response.Body);
    // Whatever cannot be read counts as no progress.
    const Value medals = Json::TryParse(attribute->Value).value_or(Value());
    Fill([&](const Trophy& trophy) {
        const Value& counter = medals[Trophy::GetCounterKey(trophy.ProgressKey)];
        return Strings::TryParseInt(counter.ToString()).value_or(0);
    });
}

// The trophies earned come first, so that a child sees what they have won before the long list of
// those still to win; mystery trophies follow the others in each part.
void Play_PlayerProfile_TrophiesScreen::Fill(const std::function<int(const Trophy&)>& progressOf) {
    // Progress is read once and kept with its trophy, so the order, the row and the total all use
    // the same number.
    std::vector<std::pair<const Trophy*, int>> shown;
    for (const bool isMystery : {false, true}) {
        for (const Trophy& trophy : TrophyProgress::GetTrophies()) {
            if (trophy.ShownToPlayer && trophy.MysteryTrophy == isMystery)
                shown.emplace_back(&trophy, progressOf(trophy));
        }
    }
    // Being stable, the partition keeps ordinary trophies before mystery ones in both parts. With
    // A unearned, B earned and mystery C earned, the order becomes B, C, A. It returns the
    // unearned part, whose start is also the number earned, here 2.
    const auto earned = std::ranges::stable_partition(
        shown, [](const auto& entry) { return entry.second >= entry.first->Requirement; });
    for (const auto& [trophy, progress] : shown) {
        const auto row = m_Trophies.emplace_back(Instantiate(m_TrophyTemplate, m_TrophyParent));
        row->Initialize(*trophy, progress, IsLocalPlayerName(m_PlayerName));
    }
    ShowTotals(int(std::distance(shown.begin(), earned.begin())));
}

// Rounds down, but never to 0 once something is earned: 1 of 150 gives 1, and 149 of 150 gives 99.
// With no active trophies the divisor is 1.
int Play_PlayerProfile_TrophiesScreen::PercentEarned(int earned, int active) {
    const int percent = earned * 100 / std::max(active, 1);
    return earned > 0 && percent == 0 ? 1 : percent;
}

// Counts only trophies shown to the player, the same ones that Fill lists, so the two numbers can
// be compared.
void Play_PlayerProfile_TrophiesScreen::ShowTotals(int earned) {
    const int active =
        int(std::ranges::count(TrophyProgress::GetTrophies(), true, &Trophy::ShownToPlayer));
    m_TrophyProgress->SetText(fmt::format("{}/{} Trophies", earned, active));
    m_TrophyProgressBar->SetFillAmount(float(earned) / float(std::max(active, 1)));
    m_TrophyPercentage->SetText(fmt::format("{}%", PercentEarned(earned, active)));
}

void Play_PlayerProfile_TrophiesScreen::ShowTrophyPopup() {
    // On another player's profile the popup stays hidden and the queue is left as it is.
    const bool hasNews = !m_EarnedTrophies.empty() && IsLocalPlayerName(m_PlayerName);
    m_TrophyPopup->SetActive(hasNews);
    if (!hasNews)
        return;
    m_TrophyPopupAnimator->SetTrigger("Animate");
    m_TrophyPopupText->SetText(m_EarnedTrophies.front().Name);
    m_TrophyPopupImage->SetSprite(m_EarnedTrophies.front().UnlockedImage);
    // Removed last, since the text and image are read from the front entry.
    m_EarnedTrophies.pop_front();
}

// The first press cuts a running animation short. A press once it is idle shows the next trophy,
// or hides the popup when the queue is empty.
void Play_PlayerProfile_TrophiesScreen::OnPopupPressed() {
    if (m_TrophyPopupAnimator->GetState().name != "Idle")
        m_TrophyPopupAnimator->SetTrigger("Idle");
    else
        ShowTrophyPopup();
}

}
