#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/ui/pointer/pointer_event.h"

namespace Engine {

/// Goes on a camera, so that the 3D and 2D colliders which it sees get pointer events too.
class ColliderHitTester final : public Component {
public:
    /// What all the running ones find at a screen point, in no order.
    static std::vector<PointerHit> HitTestAll(Vector2 point);

private:
    void OnEnable() override;
    void OnDisable() override;
    void AddHits(Vector2 point, std::vector<PointerHit>& hits) const;

    LayerMask m_Layers = LayerMask::All;

    LUM_TYPE(ColliderHitTester)
};

}
