#pragma once

#include "minigames/escape_ride/game_data.h"

namespace Dudu::Gorvane::EscapeQuelmont {

/// Which track-part scenes make up a level, drawn from its groups by its own seed so that a level
/// always gets the same track.
class TrackChoice {
public:
    /// The start scene, the drawn middle and the end scene; a locked level's list as it stands.
    /// Leaves the game's random stream seeded with 0. Throws when an unlocked level has no group.
    static std::vector<std::string> ChooseScenes(const EscapeQuelmontLevelData& level);

private:
    explicit TrackChoice(const EscapeQuelmontLevelData& level) : m_Level(level) {}

    void Choose();
    /// Picks from one group until its limit or the track's length; whether its limit ended it.
    bool PickFromGroup(const EscapeQuelmontLevelTrackPartData& group);
    void PickBetweenScene(const EscapeQuelmontLevelTrackPartData& group);
    static int DrawLimit(const EscapeQuelmontLevelTrackPartData& group);
    void Add(const std::string& name);
    bool IsLongEnough() const { return int(m_Chosen.size()) >= m_Level.trackLength; }

    const EscapeQuelmontLevelData& m_Level;
    std::vector<std::string> m_Chosen;
    std::vector<std::string> m_UsedSceneNames;
    std::vector<std::string> m_BetweenUsedSceneNames;
    std::optional<std::string> m_LastSceneName;
};

}
