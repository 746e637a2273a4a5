#pragma once

#include "engine/engine.h"

namespace Core {

/// The hidden, persistent host of web requests, and the frame tick of the save system and other
/// plain classes. Its events last the run, as those who listen do, while the ticker itself goes
/// with the scenes, as at the end of each test of a process: every start makes it again.
class UpdateTicker : public Behaviour {
public:
    using BoolDelegate = Action<bool>;

    /// The one ticker, made when first asked for.
    static Ref<UpdateTicker> Get();

    [[clang::no_destroy]] static inline constinit Event<> UpdatingEvent;
    [[clang::no_destroy]] static inline constinit Event<> OnLateUpdate;
    [[clang::no_destroy]] static inline constinit Event<bool> OnApplicationPauseEvent;
    [[clang::no_destroy]] static inline constinit Event<bool> OnApplicationFocusEvent;

private:
    void OnFrame() override { UpdatingEvent(); }
    void OnLateFrame() override { OnLateUpdate(); }
    void OnAppPause(bool paused) override { OnApplicationPauseEvent(paused); }
    void OnAppFocus(bool focused) override { OnApplicationFocusEvent(focused); }

    LUM_TYPE(UpdateTicker)
};

}
