// The side of `AvatarAssetsManager` that counts how the player dresses, for trophies and analytics.

#include "avatar/appearance/avatar_assets_manager.h"

#include "backend/server/r2u_server_manager.h"
#include "core/save/vyx_prefs.h"

namespace Avatar {

using enum AVATARPIECE;

namespace {

constexpr const char* SameTopTrophy = "SAME_SHIRT_FIVE_DAYS";
constexpr const char* SameAccessoryTrophy = "SAME_ACCESSORY_WEEK";
constexpr const char* OutfitChangeTrophy = "CHANGE_OUTFIT_WEEK";
constexpr const char* LastChangeKey = "LAST_CHANGE_OUTFIT_TIME";
constexpr int FullStreak = 7;

int GetProgress(const char* trophy) {
    return 0; // TODO(wire): TrophyProgress::GetProgress
}

void SetProgress(const char* trophy, int progress) {
    // TODO(wire): TrophyProgress::SetProgress
}

void RaiseProgressTo(const char* trophy, int progress) {
    if (GetProgress(trophy) < progress)
        SetProgress(trophy, progress);
}

/// The stored record of what has been worn since when.
class WearingRecord {
public:
    WearingRecord()
        : m_Entries(vyxPrefs::GetValueOr(AvatarAssetsManager::TrophyDataKey, ValueMap())) {
        const std::shared_ptr<User>& user = R2UServerManager::GetUser();
        m_Now = user ? user->ServerTimeNow() : Time::UtcNow();
    }

    void Store() const { vyxPrefs::Set(AvatarAssetsManager::TrophyDataKey, m_Entries); }
    void Restart(const std::string& timeKey) { m_Entries[timeKey] = m_Now.ToString("o"); }

    /// Whole days since the stored moment. One that is absent or unreadable becomes now.
    int DaysSince(const std::string& timeKey) {
        const Value& stored = m_Entries[timeKey];
        const DateTime start =
            stored.IsDate() ? stored.AsDate() : DateTime::TryParse(stored.TextOr()).value_or(m_Now);
        m_Entries[timeKey] = start.ToString("o");
        return TimeSpan::FromMilliseconds(m_Now.ToUnixMilliseconds() - start.ToUnixMilliseconds())
            .GetDays();
    }

    /// 0 unless `worn` is the item that is being counted; the first that is seen becomes that item.
    int DaysWorn(Clothing worn, const std::string& nameKey, const std::string& timeKey) {
        const int days = DaysSince(timeKey);
        if (!m_Entries.Find(nameKey))
            m_Entries[nameKey] = NameOfPart(worn);
        return worn && m_Entries[nameKey].TextOr() == worn->GetName() ? days : 0;
    }

private:
    ValueMap m_Entries;
    DateTime m_Now;
};

}

void AvatarAssetsManager::UpdateTrophyProgress() {
    if (!m_LocalPlayerAppearance)
        return;
    WearingRecord record;
    RaiseProgressTo(SameTopTrophy, record.DaysWorn(m_LocalPlayerAppearance->SelectedTops,
                                                   "TOP_START_WEARING", "TOP_TIME_START_WEARING"));
    int longest = 0;
    for (int slot = 0; slot < AvatarAppearanceData::AccessorySlots; ++slot) {
        // Saves hold both spellings.
        longest =
            std::max(longest, record.DaysWorn(m_LocalPlayerAppearance->Accessory(slot),
                                              fmt::format("ACCES{}_START_WEARING", slot),
                                              fmt::format("ACCESS{}_TIME_START_WEARING", slot)));
    }
    RaiseProgressTo(SameAccessoryTrophy, longest);
    record.Store();
}

void AvatarAssetsManager::WeeklyOutfitChangeTrophyCheck() {
    WearingRecord record;
    const int days = record.DaysSince(LastChangeKey);
    if (const int streak = GetProgress(OutfitChangeTrophy); streak < FullStreak) {
        if (days > 0) {
            record.Restart(LastChangeKey);
            SetProgress(OutfitChangeTrophy, days == 1 ? streak + 1 : 1);
        } else if (days == 0) {
            RaiseProgressTo(OutfitChangeTrophy, 1);
        }
    }
    record.Store();
}

void AvatarAssetsManager::UpdateEquippedAnalytics() {
    const AvatarAppearanceData& before = *m_prevLocalPlayerAppearance;
    const AvatarAppearanceData& now = *m_LocalPlayerAppearance;

    std::vector<Clothing> newlyWorn;
    for (const auto slot :
         {&AvatarAppearanceData::SelectedTops, &AvatarAppearanceData::SelectedShoes,
          &AvatarAppearanceData::SelectedBottoms, &AvatarAppearanceData::SelectedAccessory1,
          &AvatarAppearanceData::SelectedAccessory2, &AvatarAppearanceData::SelectedAccessory3}) {
        if (now.*slot && now.*slot != before.*slot)
            newlyWorn.push_back(now.*slot);
    }
    // TODO(wire): StoreItems::UpdateStoreItems, then AdobeAnalyticsActions::LogItemEquipped with
    // the last store item of each of newlyWorn

    const auto report = [&](AVATARPIECE kind, auto slot) {
        if (now.*slot && now.*slot != before.*slot) {
            // TODO(wire): AdobeAnalyticsActions::LogCustomizationEquipped(kind,
            // (now.*slot)->GetName())
        }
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
