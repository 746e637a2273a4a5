#pragma once

#include "avatar/appearance/avatar_appearance_data.h"

namespace Avatar {

/// A working copy of the stored record of what has been worn since when, by the server's clock.
class WearingRecord {
public:
    /// The keys of one item that is being counted.
    struct Slot {
        std::string nameKey;
        std::string timeKey;
    };

    static Slot TopSlot() { return {"TOP_START_WEARING", "TOP_TIME_START_WEARING"}; }
    static Slot AccessorySlot(size_t index);

    WearingRecord();
    void Store() const;

    /// A moment that is absent or unreadable becomes now.
    TimeSpan TimeSince(const std::string& timeKey);
    void Restart(const std::string& timeKey);

    /// Where nothing is being counted yet, `worn` becomes that item.
    std::string GetCountedName(const Slot& slot, Clothing worn);
    void StartCounting(const Slot& slot, Clothing worn);
    /// Whole days; 0 unless `worn` is the item that is being counted.
    int DaysWorn(const Slot& slot, Clothing worn);

    int GetCount(const std::string& key) const;
    void SetCount(const std::string& key, int count) { m_Entries[key] = count; }

private:
    ValueMap m_Entries;
    DateTime m_Now;
};

}
