#pragma once

#include "engine/engine.h"

namespace Engine {
class Sprite;
}

namespace Hub {

class PlayerLevelDefinitions;

/// The player's experience and level. Each level gained pays tokens and one item.
class ExperienceManager {
public:
    static constexpr const char* SaveKey = "PlayerXP";

    /// What is known of another player.
    struct LevelData {
        static constexpr int Unknown = -1;

        int Level = Unknown;
        int Experience = Unknown;

        static LevelData Empty() { return {}; }
        bool HasLevel() const { return Level != Unknown; }
        bool HasExperience() const { return Experience != Unknown; }
    };

    [[clang::no_destroy]] static inline constinit Event<> OnXPChanged;
    /// With the level reached, the tokens paid for it and the prize's icon, if it has one.
    [[clang::no_destroy]] static inline constinit Event<int, int, Ref<Sprite>> OnLevelUp;

    static void Initialize();

    /// A negative amount takes experience, but never a level.
    static void AddXP(int amount);

    /// Within the current level.
    static int GetCurrentXP();
    static int GetCurrentLevel();
    /// What the current level takes; 0 past the end of the table.
    static int GetXPRequirement();
    static Ref<PlayerLevelDefinitions> GetLevelDefinitions();

    /// Levels that were reached while nobody listened to `OnLevelUp`.
    static bool HasLevelsPendingToShow();
    static void CheckPendingLevelsToShow();

    static void GetLevelDataForRemoteUser(const std::string& userName,
                                          Action<const LevelData&> callback);
};

}
