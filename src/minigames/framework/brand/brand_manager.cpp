/*
 * Runs the brand's side of a minigame's life: telling stories, reporting the end or the quit to
 * the hub, keeping physics settings and pausing. `Pause` and `Resume` share one walk, which first
 * rebuilds the map from pausables to their groups and then calls each pausable whose group is not
 * locked. `SavePhysicsSettings` has to run before `RestorePhysicsSettings` for the latter to have
 * any effect.
 */
#include "minigames/framework/brand/brand_manager.h"

#include "minigames/framework/data/names.h"
#include "minigames/host/story/story_manager.h"

LUM_DESCRIBE(Dudu::BrandMiniGameBaseManager, Minigames::MiniGameBase,
             Fields(isStandalone, isPlayLocked, AcceptMessageTemplate),
             Methods(Pause, Resume, SetPlayLocked))

namespace Dudu {

Ref<Decisions::Story::StoryManager>
BrandMiniGameBaseManager::PlayBrandStoryScene(const Ref<Template>& storyScene, std::string nodeName,
                                              bool& isPlayingStory, Event<>& onStoryCompleted,
                                              Action<> onComplete, Action<> onStarted) {
    // The completion holds `onStoryCompleted` by reference, so that event must outlive the story;
    // `onComplete` is copied and may be a temporary.
    const Ref<Decisions::Story::StoryManager> story = PlayBrandStoryScene(
        storyScene, std::move(nodeName), isPlayingStory, {this, [&onStoryCompleted, onComplete] {
                                                              onStoryCompleted();
                                                              onComplete();
                                                          }});
    if (story && onStarted)
        story->onStarted.Add(onStarted);
    return story;
}

void BrandMiniGameBaseManager::RaiseGameEnd() {
    if (OnGameEnd.HasListeners())
        OnGameEnd(Minigames::MinigameOutputData());
}

void BrandMiniGameBaseManager::LeaveGame() {
    // The two steps are independent: a standalone game that also has a quit listener does both.
    if (isStandalone)
        Scenes::Load(SceneNames::STARTUP);
    if (OnGameQuit.HasListeners())
        OnGameQuit();
}

void BrandMiniGameBaseManager::SavePhysicsSettings() {
    m_SavedPhysics.SaveCurrentSettings();
    m_HasSavedPhysics = true;
}

void BrandMiniGameBaseManager::RestorePhysicsSettings() {
    // Without the flag, a game that never saved would apply settings that were never read from the
    // physics.
    if (m_HasSavedPhysics)
        m_SavedPhysics.ApplySavedSettings();
}

void BrandMiniGameBaseManager::Pause() {
    WalkPauseables(true);
}

void BrandMiniGameBaseManager::Resume() {
    WalkPauseables(false);
}

void BrandMiniGameBaseManager::InvalidatePauseableGroups() {
    const std::vector<Ref<IPauseableGroup>> groups =
        CollectInGame<IPauseableGroup>(Search::WithInactive);
    if (groups.empty())
        return;
    m_PauseableGroups.clear();
    // Outer groups come first in the walk, so an inner group's claim is the one that stays.
    for (const Ref<IPauseableGroup>& group : groups) {
        // The group is known here by its interface, and its object is reached through the
        // component behind it.
        const Ref<Component> owner = group.As<Component>();
        if (!owner)
            continue;
        // With group A around group B around a pausable, the first pass stores A and the second
        // overwrites it with B.
        for (const Ref<IPauseable>& pauseable :
             owner->GetObject()->GetComponentsInChildren<IPauseable>(Search::Active))
            m_PauseableGroups[pauseable] = group;
    }
}

Ref<IPauseableGroup>
BrandMiniGameBaseManager::GetPauseableGroup(const Ref<IPauseable>& pauseable) const {
    const auto found = m_PauseableGroups.find(pauseable);
    // A lookup by `find` leaves the map unchanged, where indexing would add an empty entry.
    return found == m_PauseableGroups.end() ? Ref<IPauseableGroup>() : found->second;
}

void BrandMiniGameBaseManager::WalkPauseables(bool paused) {
    if (isPlayLocked)
        return;
    // Rebuilt on each walk, so pausables that were added or moved under another group since the
    // last one are matched to their present group.
    InvalidatePauseableGroups();
    for (const Ref<IPauseable>& pauseable : CollectInGame<IPauseable>(PauseSearch())) {
        const Ref<IPauseableGroup> group = GetPauseableGroup(pauseable);
        // The lock is asked for at each pausable's turn, not once for the walk, so a lock that
        // changes midway counts for those still to come.
        if (!pauseable || (group && group->IsPauseGroupLocked()))
            continue;
        paused ? pauseable->Pause() : pauseable->Resume();
    }
}

void BrandMiniGameBaseManager::DoTogglePause(bool) {
    throw std::logic_error("A brand's games pause by Pause and Resume, not by the hub's toggle");
}

}
