/*
 * Turns the hunt's allies, results and medals into text and keeps the device's records through
 * DeviceSettings. A list is kept as one count key plus keys that end in the entry's index, all
 * starting with the user ID that GameManager::Key puts in front. Loading goes through KeptCount,
 * which bounds the stored count by the ID keys that exist. Saving a shorter list deletes the
 * leftover keys first, and the Add methods append at the stored count.
 */
#include "minigames/word_puzzles/spy_hunt/hunt_records.h"

#include "engine/base/text.h"
#include "engine/platform/device_settings.h"
#include "minigames/framework/data/record_repair.h"
#include "minigames/word_puzzles/spy_hunt/game_manager.h"

LUM_DESCRIBE_ENUM(KarvexHunt::BackupType, TEODOR, BRASSWICK, PERRIN, OVELIA, GENERIC)
LUM_DESCRIBE_ENUM(KarvexHunt::HuntResult, SUCCESS, CANCELLED)

namespace KarvexHunt {
namespace {

constexpr std::pair<std::string_view, BackupType> NamedTypes[] = {
    {"Teodor", BackupType::TEODOR},
    {"Brasswick", BackupType::BRASSWICK},
    {"Perrin", BackupType::PERRIN},
    {"Ovelia", BackupType::OVELIA}};

// Accepts a whole decimal int or nothing: "12" and "-3" parse, while "12a", "+5", an empty text
// and a number too large for int give nullopt.
std::optional<int> ParseDecimal(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

std::string Indexed(std::string_view key, int index) {
    return fmt::format("{}{}", key, index);
}

/// The stored count of a list kept one key an entry, held to the entries that are there: a
/// hand-edited count may name more than were kept, or fewer than none.
int KeptCount(const std::string& countKey, std::string_view idKey) {
    const int count = DeviceSettings::GetInt(countKey, 0);
    int kept = 0;
    // Counting stops at the first gap: a count of 5 with IDs 0, 1, 2 and 4 gives 3, and a negative
    // count gives 0.
    while (kept < count && DeviceSettings::Has(Indexed(idKey, kept)))
        ++kept;
    if (kept != count)
        Dudu::RecordRepairs(countKey).Fix(
            fmt::format("it counts {} entries where {} are kept, so it counts those", count, kept));
    return kept;
}

}

// The back comes before the front at each size, unlike in ToString. FromSaveText depends on this
// order and on there being six parts, so no image name may hold a '|'.
std::string CardImage::ToSaveText() const {
    return fmt::format("{}|{}|{}|{}|{}|{}", m_SmallImageBack, m_SmallImageFront, m_LargeImageBack,
                       m_LargeImageFront, m_XLargeImageBack, m_XLargeImageFront);
}

std::optional<CardImage> CardImage::FromSaveText(std::string_view text) {
    const std::vector<std::string> parts = Strings::Split(text, '|');
    if (parts.size() != 6)
        return std::nullopt;
    // Each pair is swapped on the way in: a text that starts "a|b" makes a the small back and b
    // the small front.
    return CardImage{parts[1], parts[0], parts[3], parts[2], parts[5], parts[4]};
}

std::string CardImage::ToString() const {
    return fmt::format("{{{}, {}, {}, {}, {}, {}}}", m_SmallImageFront, m_SmallImageBack,
                       m_LargeImageFront, m_LargeImageBack, m_XLargeImageFront, m_XLargeImageBack);
}

std::string Ally::ToString() const {
    return fmt::format("[{}, {}, {}]", m_ID, m_AgentAlias, m_CardImage.ToString());
}

Backup::Backup(int id, int playerId, std::string name, bool giftable, std::optional<Ally> from)
    : m_ID(id), m_PlayerID(playerId), m_Name(std::move(name)), m_Giftable(giftable),
      m_ReceivedFrom(std::move(from)) {
    DecideOrigin();
}

// The backup's name also becomes its ally's alias, and the user ID becomes the ally's ID.
Backup::Backup(int id, int playerId, std::string name, bool giftable, const CardImage& image,
               const std::string& userId)
    : Backup(id, playerId, name, giftable, Ally(userId, name, image)) {}

// The match is exact, so "perrin" stays GENERIC. Starting from GENERIC lets it run again after a
// name change without keeping the old type.
void Backup::DecideOrigin() {
    m_Type = BackupType::GENERIC;
    for (const auto& [name, type] : NamedTypes) {
        if (m_Name == name)
            m_Type = type;
    }
}

std::string Backup::ToString() const {
    return fmt::format("[{}, {}, {}, {}, {}, {}]", EnumName(m_Type), m_ID, m_PlayerID, m_Name,
                       m_Giftable ? "True" : "False",
                       m_ReceivedFrom ? m_ReceivedFrom->ToString() : std::string());
}

std::string EndHuntResult::ToString() const {
    return fmt::format("[Karvex ID: {{{}}}, Result: {{{}}}]", m_KarvexID, EnumName(m_Result));
}

std::string Medal::ToString() const {
    return fmt::format("[{}, {}, {}, {}]", m_ID, m_Name, m_Description, m_GrantedOn);
}

// Carries only the ID, name and giftable flag, as in "12^Perrin^1"; the player ID and the ally are
// left out. A name must not hold a '^', as reading it back would find more than three parts.
std::string ConvertBackupToSaveString(const Backup& backup) {
    return fmt::format("{}^{}^{}", backup.m_ID, backup.m_Name, backup.m_Giftable ? "1" : "0");
}

// Reads "12^Perrin^1" as name Perrin, giftable true and imageId 12, so the backup's ID comes back
// as imageId. A flag other than "1" reads as not giftable, but a wrong number of parts or a
// non-decimal ID gives nullopt and a warning.
std::optional<ValueMap> BackupSaveStringToObject(std::string_view text) {
    const std::vector<std::string> parts = Strings::Split(text, '^');
    const std::optional<int> imageId = parts.empty() ? std::nullopt : ParseDecimal(parts[0]);
    if (parts.size() != 3 || !imageId) {
        Log::Warning("An ally's save text is not of the form id^name^giftable: {}", text);
        return std::nullopt;
    }
    ValueMap result;
    result["name"] = parts[1];
    result["giftable"] = parts[2] == "1";
    result["imageId"] = *imageId;
    return result;
}

// Each entry, the last one too, ends in a colon: "3^Perrin^1:7^Ovelia^0:". An empty list gives an
// empty text.
std::string BackupUseText(const std::vector<Backup>& used) {
    std::string text;
    for (const Backup& backup : used)
        text += ConvertBackupToSaveString(backup) + ":";
    return text;
}

// Ticks fill the low 62 bits and the kind the top two, so a kind of 1 adds 4611686018427387904,
// and a kind of 2 sets the sign bit and makes the number negative.
int64_t SerialisedDateTime(DateTime time) {
    return time.GetTicks() | (int64_t(time.GetKind()) << 62);
}

std::vector<Backup> GameManager::LoadBackups(const BackupKeys& keys) const {
    const int count = KeptCount(Key(keys.count), Key(keys.id));
    std::vector<Backup> backups;
    std::string listing;
    for (int i = 0; i < count; ++i) {
        Backup backup;
        backup.m_ID = DeviceSettings::GetInt(Key(Indexed(keys.id, i)), -1);
        backup.m_PlayerID = DeviceSettings::GetInt(Key(Indexed(keys.playerId, i)), -1);
        backup.m_Name = DeviceSettings::GetText(Key(Indexed(keys.name, i)));
        backup.m_Giftable = DeviceSettings::GetInt(Key(Indexed(keys.giftable, i))) == 1;
        Ally ally(DeviceSettings::GetText(Key(Indexed(keys.allyId, i))),
                  DeviceSettings::GetText(Key(Indexed(keys.allyAlias, i))));
        // An image text that cannot be read leaves the ally's default card and does not lose the
        // entry.
        if (const auto image =
                CardImage::FromSaveText(DeviceSettings::GetText(Key(Indexed(keys.cardImage, i)))))
            ally.m_CardImage = *image;
        backup.m_ReceivedFrom = std::move(ally);
        // Without decidesType the type stays as a new Backup has it, whatever the name.
        if (keys.decidesType)
            backup.DecideOrigin();
        listing += "\n" + backup.ToString();
        backups.push_back(std::move(backup));
    }
    Log::Info("{}{}] :{}", keys.logTitle, count, listing);
    return backups;
}

void GameManager::SaveBackups(const BackupKeys& keys, const std::vector<Backup>& backups) {
    // Must be read before the new count is written, as it tells which entries are left over: going
    // from 5 backups to 3 deletes entries 3 and 4.
    const int previous = DeviceSettings::GetInt(Key(keys.count), 0);
    for (int i = int(backups.size()); i < previous; ++i) {
        for (std::string_view key : {keys.id, keys.playerId, keys.name, keys.giftable, keys.allyId,
                                     keys.allyAlias, keys.cardImage})
            DeviceSettings::Delete(Key(Indexed(key, i)));
    }
    DeviceSettings::SetInt(Key(keys.count), int(backups.size()));
    for (int i = 0; i < std::ssize(backups); ++i) {
        const Backup& backup = backups[i];
        DeviceSettings::SetInt(Key(Indexed(keys.id, i)), backup.m_ID);
        DeviceSettings::SetInt(Key(Indexed(keys.playerId, i)), backup.m_PlayerID);
        DeviceSettings::SetText(Key(Indexed(keys.name, i)), backup.m_Name);
        DeviceSettings::SetInt(Key(Indexed(keys.giftable, i)), backup.m_Giftable ? 1 : 0);
        if (const std::optional<Ally>& ally = backup.m_ReceivedFrom) {
            DeviceSettings::SetText(Key(Indexed(keys.allyId, i)), ally->m_ID);
            DeviceSettings::SetText(Key(Indexed(keys.allyAlias, i)), ally->m_AgentAlias);
            DeviceSettings::SetText(Key(Indexed(keys.cardImage, i)),
                                    ally->m_CardImage.ToSaveText());
        }
    }
}

std::vector<int> GameManager::LocallyUsedBackupIDsToProcess() const {
    const int count = KeptCount(Key(PLAYER_PREFS_LOCALLY_STORED_BACKUP_USAGE_COUNT_KEY),
                                Key(PLAYER_PREFS_LOCALLY_STORED_BACKUP_USAGE_ID_KEY));
    std::vector<int> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(DeviceSettings::GetInt(
            Key(Indexed(PLAYER_PREFS_LOCALLY_STORED_BACKUP_USAGE_ID_KEY, i)), 0));
    return ids;
}

void GameManager::SaveLocallyUsedBackupIDsToProcess(const std::vector<int>& ids) {
    const std::string countKey = Key(PLAYER_PREFS_LOCALLY_STORED_BACKUP_USAGE_COUNT_KEY);
    // The same clearing as in SaveBackups; an empty list removes every counted entry and leaves a
    // count of 0.
    const int previous = DeviceSettings::GetInt(countKey, 0);
    for (int i = int(ids.size()); i < previous; ++i)
        DeviceSettings::Delete(Key(Indexed(PLAYER_PREFS_LOCALLY_STORED_BACKUP_USAGE_ID_KEY, i)));
    DeviceSettings::SetInt(countKey, int(ids.size()));
    for (int i = 0; i < std::ssize(ids); ++i)
        DeviceSettings::SetInt(Key(Indexed(PLAYER_PREFS_LOCALLY_STORED_BACKUP_USAGE_ID_KEY, i)),
                               ids[i]);
}

void GameManager::AddLocallyUsedBackupIDToProcess(int id) {
    const std::string countKey = Key(PLAYER_PREFS_LOCALLY_STORED_BACKUP_USAGE_COUNT_KEY);
    const int count = DeviceSettings::GetInt(countKey, 0);
    // The ID goes in before the count, so a stop between the two leaves an uncounted entry and not
    // a count without its entry.
    DeviceSettings::SetInt(Key(Indexed(PLAYER_PREFS_LOCALLY_STORED_BACKUP_USAGE_ID_KEY, count)),
                           id);
    DeviceSettings::SetInt(countKey, count + 1);
}

void GameManager::AddLocallyEndedGame(bool success, DateTime endedAt,
                                      const std::vector<Backup>& used, int karvexId) {
    Log::Info("Saved Ended Game Locally");
    // The old count is the new game's index: the first game goes to the keys ending in 0 and
    // leaves a count of 1.
    const int index = DeviceSettings::GetInt(Key(PPREFS_ENDEDHUNT_COUNT_KEY), 0);
    DeviceSettings::SetInt(Key(PPREFS_ENDEDHUNT_COUNT_KEY), index + 1);
    Log::Info("Games to Process: {}", index);
    DeviceSettings::SetInt(Key(Indexed(PPREFS_ENDEDHUNT_SUCCESS, index)), success ? 1 : 0);
    const std::string ended = std::to_string(SerialisedDateTime(endedAt));
    DeviceSettings::SetText(Key(Indexed(PPREFS_ENDEDHUNT_DATETIME, index)), ended);
    Log::Info("Ended At: {}", ended);
    DeviceSettings::SetInt(Key(Indexed(PPREFS_ENDEDHUNT_KARVEXID, index)), karvexId);
    Log::Info("Karvex ID: {}", karvexId);
    const std::string allies = BackupUseText(used);
    DeviceSettings::SetText(Key(Indexed(PPREFS_ENDEDHUNT_BACKUP_ID, index)), allies);
    Log::Info("Backups: {}", allies);
}

}
