/*
 * Keeps the names and start times of worn items in the saved trophy data and turns them into whole
 * days. A record copies that data and the server time when it is built, so all its spans end at
 * the same moment. Start times that are missing get filled in while reading, and they reach the
 * prefs only through `Store`.
 */
#include "avatar/appearance/wearing_record.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "backend/server/r2u_server_manager.h"
#include "core/data/dict_helper.h"
#include "core/save/vyx_prefs.h"

namespace Avatar {

WearingRecord::Slot WearingRecord::AccessorySlot(size_t index) {
    // Saves hold both spellings.
    return {fmt::format("ACCES{}_START_WEARING", index),
            fmt::format("ACCESS{}_TIME_START_WEARING", index)};
}

WearingRecord::WearingRecord()
    : m_Entries(vyxPrefs::GetValueOr(AvatarAssetsManager::TrophyDataKey, ValueMap())),
      m_Now(R2UServerManager::ServerTimeNow()) {}

void WearingRecord::Store() const {
    vyxPrefs::Set(AvatarAssetsManager::TrophyDataKey, m_Entries);
}

TimeSpan WearingRecord::TimeSince(const std::string& timeKey) {
    const Value& stored = m_Entries[timeKey];
    // A missing or unreadable start becomes the present time, which gives a span of zero and is
    // written back as the new start.
    const DateTime start =
        stored.IsDate() ? stored.AsDate() : DateTime::TryParse(stored.TextOr()).value_or(m_Now);
    m_Entries[timeKey] = start.ToString("o");
    return TimeSpan::FromMilliseconds(m_Now.ToUnixMilliseconds() - start.ToUnixMilliseconds());
}

void WearingRecord::Restart(const std::string& timeKey) {
    m_Entries[timeKey] = m_Now.ToString("o");
}

std::string WearingRecord::GetCountedName(const Slot& slot, Clothing worn) {
    // Called only for its side effect of making sure a start time exists.
    TimeSince(slot.timeKey);
    if (!m_Entries.contains(slot.nameKey))
        m_Entries[slot.nameKey] = NameOfPart(worn);
    return m_Entries[slot.nameKey].TextOr();
}

void WearingRecord::StartCounting(const Slot& slot, Clothing worn) {
    m_Entries[slot.nameKey] = NameOfPart(worn);
    Restart(slot.timeKey);
}

int WearingRecord::DaysWorn(const Slot& slot, Clothing worn) {
    const bool isCounted = GetCountedName(slot, worn) == NameOfPart(worn);
    // An empty slot, or an item other than the counted one, gives 0 days and leaves the running
    // count as it is.
    return worn && isCounted ? TimeSince(slot.timeKey).GetDays() : 0;
}

int WearingRecord::GetCount(const std::string& key) const {
    return DictHelper::GetIntValueFromDict(m_Entries, key, 0, false);
}

}
