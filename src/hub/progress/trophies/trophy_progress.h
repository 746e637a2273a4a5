#pragma once

#include "hub/progress/trophies/trophy.h"
#include "hub/progress/waiting_line.h"

namespace Hub {

/// The player's trophy counters and awards. One serves the whole run. Progress that is reported
/// before the save and the trophy list have loaded waits for them.
class TrophyProgress : public Tracked {
public:
    static constexpr const char* MedalsKey = "Medals";
    static constexpr const char* ProgressDataKey = "TrophyProgressData";

    /// None, with an error logged, while nobody is logged in.
    static Ref<TrophyProgress> Current();
    /// For listeners, which may subscribe whether or not anybody is logged in.
    static TrophyProgress& Shared();
    /// `AddProgress` and `SetProgress` of `Current()`, if there is one.
    static void Add(const std::string& key, int amount = 1);
    static void Set(const std::string& key, int value);
    /// Sets the counter only if it is lower.
    static void RaiseTo(const std::string& key, int value);

    /// Those that are on offer; none until the list has loaded.
    static const std::vector<Trophy>& GetTrophies() { return Shared().m_Trophies; }
    static void Initiailize();
    /// At every start: the list is read at the first, and again only where a test has listed the
    /// content afresh, as one that writes a list of its own does.
    static void ReadListAtStart();

    /// With the counter's new value.
    Event<const Trophy&, int> OnProgressChange;
    Event<const Trophy&> OnTrophyEarned;

    void AddProgress(const std::string& key, int amount);
    void SetProgress(const std::string& key, int value);
    int GetProgress(const std::string& key) const;

    /// While suppressed, trophies are paid at once but `OnTrophyEarned` waits for the release.
    bool IsSuppressingTrophyUnlocks() const { return m_SuppressTrophyUnlocks; }
    void SetSuppressTrophyUnlocks(bool suppress);

    /// Callers' own bookkeeping, for trophies that depend on time or on sets of things. Call
    /// `SaveTrophyProgressData` after changing it.
    ValueMap& GetTrophyProgressData();
    void SaveTrophyProgressData();

private:
    TrophyProgress() = default;

    void LoadAddressableData();
    void OnListLoaded(Ref<TrophyList> list);
    void OnSaveSystem_Initialised();
    void OnLoginManager_DeleteGuestAccount();

    void WhenReady(const Action<>& operation);
    void ApplyAdd(const std::string& key, int amount);
    void ApplySet(const std::string& key, int value);
    void UpdateTrophies(const std::string& key, int value);
    bool IsNewlyEarned(const Trophy& trophy) const;
    void Award(const Trophy& trophy);
    int ReadCounter(const std::string& key) const;

    std::vector<Trophy> m_Trophies;
    WaitingLine m_ListReady;
    ValueMap m_Medals;
    WaitingLine m_MedalsReady;
    std::optional<ValueMap> m_TrophyProgressData;
    bool m_SuppressTrophyUnlocks = false;
    std::vector<Trophy> m_UnlockedTrophies;
};

}
