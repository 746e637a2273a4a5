#pragma once

// Trophies for selfies: of a landmark in the right outfit, or taken in a certain spot.

#include "engine/physics3d/collider.h"

namespace World {

/// The four dragon tribes whose wings a selfie can ask for.
enum class SelfieDragonType { Mossback, Tidefell, Bramblet, Duskharrow };

/// Awards a trophy for a selfie with its object in view, while the player wears the outfit of the
/// first check that is set.
class CheckObjectInSelfie : public Behaviour {
public:
    void CheckInFrame();

private:
    void OnEnable() override;
    void OnDisable() override;
    bool IsOutfitWorn() const;

    Ref<Collider> m_CheckCollider;
    std::string m_TrophyToUnlock;
    bool m_MatchinDragonWingsCheck = false;
    SelfieDragonType m_MatchingDragonWingType = SelfieDragonType::Mossback;
    bool m_SharkShirtCheck = false;
    bool m_SnowWhiteCheck = false;
    bool m_SnowmanCheck = false;
    bool m_BabySittersCheck = false;
    /// Otherwise the other sitter's outfit.
    bool m_IsBabySitterOlissa = false;
    bool m_BookBoxCheck = false;
    bool m_OssevineCheck = false;
    bool m_SnowqueenCheck = false;
    bool m_SlothOnesieCheck = false;

    LUM_TYPE(CheckObjectInSelfie)
};

/// Awards a trophy for a selfie taken inside its volume: in the book-box hat, or with enough other
/// players in the zone.
class CheckPlayerSelfieInTrigger : public Behaviour, public TriggerListener {
public:
    void CheckContained();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnOverlapBegin(Ref<Collider> other) override;
    void OnOverlapEnd(Ref<Collider> other) override;
    void Track(const Ref<Collider>& other, bool isInside, std::string_view step);
    int CountOthersInZone() const;

    Ref<Collider> m_CheckCollider;
    std::string m_TrophyToUnlock;
    int m_MinOtherPlayersRequired = 0;
    bool m_BookBoxCheck = false;

    bool m_isPlayerInBounds = false;

    LUM_TYPE(CheckPlayerSelfieInTrigger)
};

/// A tap on the series' character counts once the mission's clues have been found.
class CheckNorielAshcombeTrophy : public Behaviour {
public:
    void CheckTrophyProgress();

private:
    void OnCreate() override;

    LUM_TYPE(CheckNorielAshcombeTrophy)
};

}
