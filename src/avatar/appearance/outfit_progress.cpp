// The side of `AvatarAssetsManager` that counts how the player dresses, for trophies and analytics.

#include "avatar/appearance/avatar_assets_manager.h"

#include "avatar/appearance/wearing_record.h"
#include "avatar/store/store_items.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/progress/trophies/trophy_progress.h"

namespace Avatar {

using enum AVATARPIECE;

namespace {

constexpr const char* SameTopTrophy = "SAME_SHIRT_FIVE_DAYS";
constexpr const char* SameAccessoryTrophy = "SAME_ACCESSORY_WEEK";
constexpr const char* OutfitChangeTrophy = "CHANGE_OUTFIT_WEEK";
constexpr const char* LastChangeKey = "LAST_CHANGE_OUTFIT_TIME";
constexpr int FullStreak = 7;

// Reads as 0 while there is no trophy progress to ask.
int GetProgress(const char* trophy) {
    const Ref<Hub::TrophyProgress> trophies = Hub::TrophyProgress::Current();
    return trophies ? trophies->GetProgress(trophy) : 0;
}

void SetProgress(const char* trophy, int progress) {
    Hub::TrophyProgress::Set(trophy, progress);
}

// Never lowers a value: a streak of 3 after a best of 5 leaves 5 in place.
void RaiseProgressTo(const char* trophy, int progress) {
    if (GetProgress(trophy) < progress)
        SetProgress(trophy, progress);
}

}

void AvatarAssetsManager::UpdateTrophyProgress() {
    if (!m_LocalPlayerAppearance)
        return;
    WearingRecord record;
    RaiseProgressTo(SameTopTrophy, record.DaysWorn(WearingRecord::TopSlot(),
                                                   m_LocalPlayerAppearance->SelectedTops));
    // The best single slot counts, not the sum: 2, 6 and 0 days give 6.
    int longest = 0;
    for (int slot = 0; slot < AvatarAppearanceData::AccessorySlots; ++slot)
        longest = std::max(longest, record.DaysWorn(WearingRecord::AccessorySlot(slot),
                                                    m_LocalPlayerAppearance->Accessory(slot)));
    RaiseProgressTo(SameAccessoryTrophy, longest);
    // Asking for days also fills in missing names and start times, and these would be lost without
    // this call.
    record.Store();
}

void AvatarAssetsManager::WeeklyOutfitChangeTrophyCheck() {
    WearingRecord record;
    // The first call finds no start time, so the record takes the present one and the span is 0
    // days.
    const int days = record.TimeSince(LastChangeKey).GetDays();
    // A full streak of 7 is left alone, so a later gap cannot take it back.
    if (const int streak = GetProgress(OutfitChangeTrophy); streak < FullStreak) {
        if (days > 0) {
            record.Restart(LastChangeKey);
            // With a streak of 3, a change 1 day after the last counted one gives 4, while a gap
            // of 3 days starts again at 1. Further changes within the same day leave the start
            // time alone and add nothing.
            SetProgress(OutfitChangeTrophy, days == 1 ? streak + 1 : 1);
        } else if (days == 0) {
            RaiseProgressTo(OutfitChangeTrophy, 1);
        }
    }
    record.Store();
}

// Needs both looks set, the earlier one copied before the change; `SaveLocalAppearanceData` sees
// to this.
void AvatarAssetsManager::UpdateEquippedAnalytics() {
    const AvatarAppearanceData& before = *m_prevLocalPlayerAppearance;
    const AvatarAppearanceData& now = *m_LocalPlayerAppearance;

    // Gathered now because the store's answer may come later, when both looks may have changed
    // again.
    std::vector<Clothing> newlyWorn;
    for (const auto slot :
         {&AvatarAppearanceData::SelectedTops, &AvatarAppearanceData::SelectedShoes,
          &AvatarAppearanceData::SelectedBottoms, &AvatarAppearanceData::SelectedAccessory1,
          &AvatarAppearanceData::SelectedAccessory2, &AvatarAppearanceData::SelectedAccessory3}) {
        // Slots are compared one by one: an emptied slot is not reported, while an accessory moved
        // to another slot counts as newly worn there.
        if (now.*slot && now.*slot != before.*slot)
            newlyWorn.push_back(now.*slot);
    }
    StoreItems::UpdateStoreItems(
        {Forever, [newlyWorn](const StoreItems::List& goods) {
             for (const Clothing& clothing : newlyWorn) {
                 // Searched from the back, so of several goods with the same clothing the last one
                 // is logged.
                 const auto item =
                     std::find_if(goods.rbegin(), goods.rend(), [&](const StoreItem& good) {
                         return good.ClothingMeshComponent == clothing;
                     });
                 // Tested again because the part may have been unloaded before the list arrived.
                 if (clothing && item != goods.rend())
                     Hub::AdobeAnalyticsActions::LogItemEquipped(*item);
             }
         }});

    const auto report = [&](AVATARPIECE kind, auto slot) {
        if (now.*slot && now.*slot != before.*slot)
            Hub::AdobeAnalyticsActions::LogCustomizationEquipped(kind, (now.*slot)->GetName());
    };
    report(HEAD, &AvatarAppearanceData::SelectedHead);
    report(HAIR, &AvatarAppearanceData::SelectedHair);
    report(SKIN_COLOR, &AvatarAppearanceData::SkinColor);
    report(HAIR_COLOR, &AvatarAppearanceData::HairColor);
    report(PUPIL_COLOR, &AvatarAppearanceData::PupilColor);
    report(EYEBROWS, &AvatarAppearanceData::SelectedEyebrows);
    report(EYE_SHAPE, &AvatarAppearanceData::SelectedEyeShape);
    report(NOSE, &AvatarAppearanceData::SelectedNose);
    report(MOUTH, &AvatarAppearanceData::SelectedMouth);
}

}
