/*
 * Draws the middle of a level's track from its groups of scenes and sets the start and end scenes
 * around it. The groups are asked in turn, and a group may be followed by a scene from its between
 * list; the last group is asked again until the track is long enough. All groups share the list of
 * used scenes and the last scene placed, so what one group places limits the next.
 */
#include "minigames/escape_ride/track_choice.h"

#include "minigames/framework/util/random_util.h"

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

std::vector<std::string> Without(std::vector<std::string> names,
                                 const std::vector<std::string>& removed) {
    std::erase_if(names, [&](const std::string& name) { return Contains(removed, name); });
    return names;
}

}

std::vector<std::string> TrackChoice::ChooseScenes(const EscapeQuelmontLevelData& level) {
    if (level.isLocked)
        return level.sceneNames;
    if (level.trackParts.empty())
        throw std::runtime_error(
            fmt::format("The escape ride's level {} has no groups of track parts", level.id));
    TrackChoice choice(level);
    RandomUtil::SetInitStateSeed(level.randomSeed);
    choice.Choose();
    RandomUtil::RemoveInitStateSeed();
    // The two ends are added after the draw, so they do not count towards the length: a middle of
    // 10 scenes makes a list of 12.
    choice.m_Chosen.insert(choice.m_Chosen.begin(), level.startSceneName);
    choice.m_Chosen.push_back(level.endSceneName);
    return choice.m_Chosen;
}

void TrackChoice::Choose() {
    const std::vector<EscapeQuelmontLevelTrackPartData>& groups = m_Level.trackParts;
    // The index stops at the last group, so three groups are asked in the order 0, 1, 2, 2, 2.
    for (size_t index = 0; !IsLongEnough(); index = std::min(index + 1, groups.size() - 1)) {
        const EscapeQuelmontLevelTrackPartData& group = groups[index];
        const size_t before = m_Chosen.size();
        if (PickFromGroup(group))
            PickBetweenScene(group);
        // The last group is asked again and again: once it adds nothing, it never will.
        if (index == groups.size() - 1 && m_Chosen.size() == before) {
            Log::Error("[EscapeQuelmont] Level {} draws only {} of its {} track parts", m_Level.id,
                       m_Chosen.size(), m_Level.trackLength);
            return;
        }
    }
}

// -1 stands for no limit. Otherwise a draw below 1 becomes 1, and a high one is cut to one less
// than the group's scenes: with 4 scenes, a draw of 6 gives 3.
int TrackChoice::DrawLimit(const EscapeQuelmontLevelTrackPartData& group) {
    if (!group.isLimited)
        return -1;
    const int drawn = RandomUtil::GetRange(group.limitMin, group.limitMax);
    const int upper = int(group.sceneNames.size()) - 1;
    if (drawn < 1)
        return 1;
    return drawn > upper ? upper : drawn;
}

bool TrackChoice::PickFromGroup(const EscapeQuelmontLevelTrackPartData& group) {
    int limit = DrawLimit(group);
    size_t sequence = 0;
    while (!IsLongEnough()) {
        std::vector<std::string> candidates = group.sceneNames;
        if (!group.canRepeatScenes) {
            candidates = Without(candidates, m_UsedSceneNames);
            sequence = 0;
        }
        // No unused scene is left, so a new round begins. The list is shared, so this frees the
        // other groups' scenes too.
        if (candidates.empty()) {
            m_UsedSceneNames.clear();
            candidates = group.sceneNames;
            sequence = 0;
        }
        if (m_LastSceneName)
            std::erase(candidates, *m_LastSceneName);
        // Nothing but the scene just placed: the group has no more to give.
        if (candidates.empty())
            return true;
        if (group.isRandom) {
            Add(RandomUtil::GetValue(candidates));
        } else {
            Add(candidates[sequence % candidates.size()]);
            ++sequence;
        }
        m_UsedSceneNames.push_back(*m_LastSceneName);

        // Checked before the count goes down, so a random group with a limit of 3 stops right
        // after its third scene.
        if (limit == 0 || (group.isRandom && limit == 1))
            return true;
        if (group.isRandom && limit > 1)
            --limit;
        if (std::ranges::none_of(group.sceneNames, [&](const std::string& name) {
                return Contains(m_UsedSceneNames, name);
            }))
            return true;
    }
    return false;
}

void TrackChoice::PickBetweenScene(const EscapeQuelmontLevelTrackPartData& group) {
    std::vector<std::string> candidates = group.betweenSceneNames;
    if (!group.canRepeatScenes)
        candidates = Without(candidates, m_BetweenUsedSceneNames);
    if (candidates.empty()) {
        m_BetweenUsedSceneNames.clear();
        candidates = group.betweenSceneNames;
    }
    if (m_LastSceneName)
        std::erase(candidates, *m_LastSceneName);
    // A between scene that is added becomes the last scene, which lets a group with a single scene
    // place it again.
    if (candidates.empty())
        return;
    Add(group.isRandom ? RandomUtil::GetValue(candidates) : candidates.front());
    m_BetweenUsedSceneNames.push_back(*m_LastSceneName);
}

void TrackChoice::Add(const std::string& name) {
    m_Chosen.push_back(name);
    m_LastSceneName = name;
}

}
