#pragma once

#include "engine/engine.h"

namespace World {

/// Something drawn in the world that a child must see whole while it shows, such as a game's
/// circle to stand on: a toast over the screen, as a join notice or a trophy's banner, takes a
/// place clear of it as it does of the names over the world, unless a backdrop that nothing shows
/// through hides it whole.
class KeepClearOfToasts : public Behaviour {
public:
    /// The box on the screen around what its renderer draws; none while it draws nothing, or
    /// while a part of it stands behind the main camera.
    std::optional<Rect> FindScreenRect() const;
    /// Where those that draw stand on the screen.
    static std::vector<Rect> FindShownRects();

private:
    void OnEnable() override;
    void OnDisable() override;

    static inline std::vector<Ref<KeepClearOfToasts>> s_Enabled;

    LUM_TYPE(KeepClearOfToasts)
};

}
