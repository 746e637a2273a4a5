#pragma once

#include "avatar/appearance/avatar_appearance_data.h"

namespace Avatar {

/// Dresses the `BlankAvatarMesh` of its object from content, for characters and showrooms. What it
/// does not list is random, and the same each time for one seed.
class PresetLook : public Behaviour {
private:
    void OnStart() override;
    void Dress();

    /// Such as [avatar/parts/LMTR_Hair_Bob, avatar/parts/SKRL_0029].
    std::vector<Ref<AvatarComponent>> m_Parts;
    int m_Seed = 0;
    /// Whether the random clothes include accessories.
    bool m_RandomAccessories = false;

    LUM_TYPE(PresetLook)
};

}
