#pragma once

#include "engine/engine.h"

namespace Core {

/// The hidden, persistent host of web requests, and the frame tick of the save system and other
/// plain classes.
class UpdateTicker : public Behaviour {
public:
    using BoolDelegate = Action<bool>;

    /// The one ticker, made when first asked for.
    static Ref<UpdateTicker> Get();

    Event<> UpdatingEvent;
    Event<> OnLateUpdate;
    Event<bool> OnApplicationPauseEvent;
    Event<bool> OnApplicationFocusEvent;

private:
    void OnFrame() override { UpdatingEvent(); }
    void OnLateFrame() override { OnLateUpdate(); }
    void OnAppPause(bool paused) override { OnApplicationPauseEvent(paused); }
    void OnAppFocus(bool focused) override { OnApplicationFocusEvent(focused); }

    LUM_TYPE(UpdateTicker)
};

}
