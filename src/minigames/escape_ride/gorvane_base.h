#pragma once

#include "minigames/escape_ride/game_data.h"
#include "minigames/framework/brand/brand_manager.h"
#include "minigames/framework/data/hub_saved_record.h"

namespace Dudu::Gorvane {

/// The base of the brand's game managers: no common interface or avatar of the hub's, and a
/// pause over every pausable of the active scene's shown objects. Its load reads the record that
/// the hub keeps for the game and holds it to the game's data; a game whose own load replaces it
/// does without.
class GorvaneMiniGameBaseManager : public BrandMiniGameBaseManager {
public:
    bool IsPaused = false;
    bool hasLoadedPlayerData = false;

    void Pause();
    void Resume();

    /// Runs `callback` once the hub's record has been read: at once if it has, or else at the
    /// load, after those that came before it.
    void ListenToPlayerDataLoad(Action<> callback);
    void StopListeningToPlayerDataLoad(const Action<>& callback);
    /// The live record, made fresh if there is none yet.
    EscapeQuelmont::EscapeQuelmontPlayerGameData& GetPlayerData();
    /// Writes the whole record into the game's saved values and stores them at once.
    void SavePlayerData();
    /// Reads the hub's saved values for the game as they stand now, and the record in them by
    /// this base's own load, which a game whose own load replaces it never runs; those waiting for
    /// the record hear of it as at a load.
    void ReadPlayerData();

protected:
    void DoLoadGame() override;
    /// The game's levels, which the hub's record is held to as it is read.
    virtual const EscapeQuelmont::EscapeQuelmontDataAsset& GetGameData() const = 0;

private:
    HubSavedRecord<EscapeQuelmont::EscapeQuelmontPlayerGameData> m_PlayerData;

    LUM_TYPE(GorvaneMiniGameBaseManager)
};

}

namespace Dudu::Gorvane::EscapeQuelmont {

/// The player and rider templates of the ride's scene.
class EscapeQuelmontTemplateManager : public Behaviour {
public:
    struct CharacterTemplateItem {
        CharacterType characterType = CharacterType::NONE;
        Ref<Template> Template;

        LUM_RECORD(CharacterTemplateItem)
    };

    Ref<Template> PlayerTemplate;
    std::vector<CharacterTemplateItem> characterTemplateItems;

    /// The scene's, found once and kept until it goes.
    static Ref<EscapeQuelmontTemplateManager> Instance();
    /// Looks in the scene every time.
    static bool IsAvailable();

    /// Throws for a rider the scene has no template of.
    Ref<Template> GetCharacterTemplate(CharacterType characterType) const;

private:
    void OnDestroy() override;

    LUM_TYPE(EscapeQuelmontTemplateManager)
};

}
