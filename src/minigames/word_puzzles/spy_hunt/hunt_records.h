#pragma once

#include "engine/engine.h"

namespace KarvexHunt {

using namespace Lumtree;

enum class BackupType { TEODOR, BRASSWICK, PERRIN, OVELIA, GENERIC };
enum class HuntResult { SUCCESS, CANCELLED };

/// The pictures of an agent's card, small to extra large.
struct CardImage {
    std::string m_SmallImageFront, m_SmallImageBack;
    std::string m_LargeImageFront, m_LargeImageBack;
    std::string m_XLargeImageFront, m_XLargeImageBack;

    /// Back before front, small to extra large, joined by "|".
    std::string ToSaveText() const;
    /// None unless the text has exactly six parts.
    static std::optional<CardImage> FromSaveText(std::string_view text);
    std::string ToString() const;
};

/// Another agent, from whom an ally came.
struct Ally {
    Ally() = default;
    Ally(std::string id, std::string alias, CardImage image = {})
        : m_ID(std::move(id)), m_AgentAlias(std::move(alias)), m_CardImage(std::move(image)) {}

    std::string m_ID;
    std::string m_AgentAlias;
    CardImage m_CardImage;

    std::string ToString() const;
};

/// An ally card that helps on a hunt, and may be given away.
struct Backup {
    Backup() { DecideOrigin(); }
    Backup(int id, int playerId, std::string name, bool giftable = false,
           std::optional<Ally> from = Ally());
    Backup(std::string name, bool giftable) : Backup(-1, -1, std::move(name), giftable) {}
    /// Its ally is the player themself, under the card's name.
    Backup(int id, int playerId, std::string name, bool giftable, const CardImage& image,
           const std::string& userId);

    /// The type follows from the name, exactly as written.
    void DecideOrigin();
    std::string ToString() const;

    BackupType m_Type = BackupType::GENERIC;
    int m_ID = -1;
    int m_PlayerID = -1;
    std::string m_Name;
    bool m_Giftable = false;
    /// None when the card was stored without an agent.
    std::optional<Ally> m_ReceivedFrom;
};

struct EndHuntResult {
    int m_KarvexID = 0;
    HuntResult m_Result = HuntResult::SUCCESS;

    std::string ToString() const;
};

struct Medal {
    std::string m_ID, m_Name, m_Description, m_GrantedOn;

    std::string ToString() const;
};

/// The device-setting keys of one list of allies.
struct BackupKeys {
    std::string_view count, id, playerId, name, giftable, allyId, allyAlias, cardImage;
    std::string_view logTitle;
    bool decidesType;
};

inline constexpr BackupKeys UsableBackupKeys{"pprefsBackupsCount",
                                             "pprefsBackupsId",
                                             "pprefsBackupsPlayerId",
                                             "pprefsBackupsName",
                                             "pprefsBackupsGiftable",
                                             "pprefsBackupsAllyID",
                                             "pprefsBackupsAllyAgentAlias",
                                             "pprefsBackupsCardImage",
                                             "LOCALLY STORED UsableBackups - Backups [",
                                             true};
inline constexpr BackupKeys GiftableBackupKeys{"pprefsGiftableBackupsCount",
                                               "pprefsGiftableBackupsId",
                                               "pprefsGiftableBackupsPlayerId",
                                               "pprefsGiftableBackupsName",
                                               "pprefsGiftableBackupsGiftable",
                                               "pprefsGiftableBackupsAllyID",
                                               "pprefsGiftableBackupsAllyAgentAlias",
                                               "pprefsGiftableBackupsCardImage",
                                               "LOCALLY STORED GiftableBackups - Backups [",
                                               false};

inline constexpr std::string_view PLAYER_PREFS_LOCALLY_STORED_BACKUP_USAGE_COUNT_KEY =
    "pprefsUsedBackupsCount";
inline constexpr std::string_view PLAYER_PREFS_LOCALLY_STORED_BACKUP_USAGE_ID_KEY =
    "pprefsUsedBackupId";
inline constexpr std::string_view PPREFS_ENDEDHUNT_COUNT_KEY = "pprefsEndedHuntsCount";
inline constexpr std::string_view PPREFS_ENDEDHUNT_SUCCESS = "pprefsEndedHuntsSuccess";
inline constexpr std::string_view PPREFS_ENDEDHUNT_DATETIME = "pprefsEndedHuntsDateTime";
inline constexpr std::string_view PPREFS_ENDEDHUNT_KARVEXID = "pprefsEndedHuntsKarvexID";
inline constexpr std::string_view PPREFS_ENDEDHUNT_BACKUP_ID = "pprefsEndedHuntsBackups";

/// "id^name^g", g being 1 for a giftable card.
std::string ConvertBackupToSaveString(const Backup& backup);
/// "name", "giftable" and "imageId"; none when the text is not of that form.
std::optional<ValueMap> BackupSaveStringToObject(std::string_view text);
/// Each used ally as its save string followed by ":".
std::string BackupUseText(const std::vector<Backup>& used);
/// Ticks in the low 62 bits, the kind in the top two.
int64_t SerialisedDateTime(DateTime time);

}
