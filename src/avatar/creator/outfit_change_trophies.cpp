/*
 * Compares the starting look with the confirmed one and advances the daily goal and trophies. One
 * WearingRecord is loaded, updated by the tracking steps in turn and stored once; the sunglasses
 * check then uses the accessory names that were being counted before the update.
 */
#include "avatar/creator/outfit_change_trophies.h"

#include "avatar/appearance/wearing_record.h"
#include "core/save/vyx_prefs.h"
#include "hub/progress/daily_goals/daily_goals_manager.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "world/tutorial/tutorial_flags.h"

namespace Avatar {

namespace {

constexpr const char* OutfitChange = "OUTFIT_CHANGE";
constexpr const char* ChangeWindowKey = "TIME_LAST_WEARING";
constexpr const char* ChangeCountKey = "TIMES_CHANGED_OUTFIT";
constexpr TimeSpan ChangeWindow(1, 0, 0);

constexpr std::string_view PlainGlasses[] = {"LMTR_0058", "LMTR_0059", "LMTR_0096", "LMTR_0097",
                                             "LMTR_0098"};
constexpr std::string_view Sunglasses[] = {"ZQVU_0022", "VLMP_0027"};

using AccessoryNames = std::array<std::string, AvatarAppearanceData::AccessorySlots>;

void TrackTop(WearingRecord& record, Clothing startTop, Clothing editedTop) {
    const WearingRecord::Slot slot = WearingRecord::TopSlot();
    // The counted name decides, not the starting top, so confirming the same top again leaves its
    // start moment alone.
    if (record.GetCountedName(slot, startTop) != NameOfPart(editedTop))
        record.StartCounting(slot, editedTop);
}

void CountChange(WearingRecord& record, bool hasChanged) {
    // Asked before the early return, so a missing moment is set even when nothing changed.
    const bool isWindowOver = record.TimeSince(ChangeWindowKey) > ChangeWindow;
    if (!hasChanged)
        return;
    if (isWindowOver)
        record.Restart(ChangeWindowKey);
    // The window runs from the change that opened it and isn't extended by later ones. A change
    // after it has run out counts as 1, and two more inside the new window give 2 and 3.
    const int count = isWindowOver ? 1 : record.GetCount(ChangeCountKey) + 1;
    record.SetCount(ChangeCountKey, count);
    Hub::TrophyProgress::RaiseTo(OutfitChange, count);
}

/// Returns the names that were being counted before.
AccessoryNames TrackAccessories(WearingRecord& record, const AvatarAppearanceData& start,
                                const AvatarAppearanceData& edited) {
    // All names are gathered before any slot is restarted, because the loop below searches the
    // whole set and the caller needs the earlier names.
    AccessoryNames tracked;
    for (size_t i = 0; i < tracked.size(); ++i)
        tracked[i] =
            record.GetCountedName(WearingRecord::AccessorySlot(i), start.GetAccessories()[i]);

    int longest = 0;
    for (size_t i = 0; i < tracked.size(); ++i) {
        const WearingRecord::Slot slot = WearingRecord::AccessorySlot(i);
        const Clothing worn = edited.GetAccessories()[i];
        if (std::ranges::count(tracked, NameOfPart(worn)) == 0)
            record.StartCounting(slot, worn);
        else if (worn)
            longest = std::max(longest, record.TimeSince(slot.timeKey).GetDays());
    }
    Hub::TrophyProgress::RaiseTo("SAME_ACCESSORY_WEEK", longest);
    return tracked;
}

// Adds one for each pairing of a listed plain pair counted before with listed sunglasses worn now:
// LMTR_0058 before and ZQVU_0022 now give one.
void CountSunglasses(const AccessoryNames& before, const AvatarAppearanceData& edited) {
    for (const std::string& name : before) {
        if (std::ranges::count(PlainGlasses, name) == 0)
            continue;
        for (const Clothing& worn : edited.GetAccessories())
            if (std::ranges::count(Sunglasses, NameOfPart(worn)) > 0)
                Hub::TrophyProgress::Add("SUN_GLASSES");
    }
}

}

void CountOutfitChangeTrophies(const AvatarAppearanceData& start,
                               const AvatarAppearanceData& edited) {
    if (!vyxPrefs::HasKey(World::TutorialFlags::CompletedTutorialString))
        return;
    // The daily goal advances even if the look is unchanged or the starting look has no top; the
    // record needs that top.
    Hub::DailyGoalsManager::Add(OutfitChange);
    if (!start.SelectedTops)
        return;

    WearingRecord record;
    TrackTop(record, start.SelectedTops, edited.SelectedTops);
    CountChange(record, edited != start);
    const AccessoryNames before = TrackAccessories(record, start, edited);
    record.Store();
    CountSunglasses(before, edited);
}

}
