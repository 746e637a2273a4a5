#pragma once

#include "engine/engine.h"

namespace World {

class IslandPlayer;
class VirtualCamera;

/// Takes the local player to another place on the same island, when the `PlayerInteractable`
/// beside it is used. The avatar's two portal animations set the pace.
class Portal : public Behaviour {
public:
    Event<> OnTeleport;

    Vector3 GetTargetPoint() const;
    Vector3 GetTriggerPoint() const { return GetObject()->TransformPoint(triggerPoint); }
    bool UsesConfirmBox() const { return useConfirmBox; }
    const std::string& GetConfirmText() const { return confirmText; }

    void OnInteract(Ref<IslandPlayer> player);
    void TeleportPlayer(Ref<IslandPlayer> player);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void FinishTeleport();
    void SetControllable();
    Routine TurnOffExitCamera();
    /// The avatar's graph forgets the listener once it has called it.
    void ListenForEndOf(const IslandPlayer& player, std::string_view state,
                        void (Portal::*listener)());

    /// Both in the portal's own space.
    Vector3 targetPoint{0, 0, -2};
    Vector3 triggerPoint{0, 0, 2};
    /// When given, it takes the place of `targetPoint`.
    std::optional<Vector3> targetWorldPoint;
    bool useConfirmBox = false;
    std::string confirmText;
    /// These film the entry, and the first moment at the target. Either may be none.
    Ref<VirtualCamera> camera;
    Ref<VirtualCamera> exitCamera;

    LUM_TYPE(Portal)
};

}
