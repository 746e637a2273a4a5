#pragma once

#include "engine/engine.h"

namespace Dudu {

/// Something that is laid out again when the window changes size.
class IWindowRelayoutable {
public:
    /// Higher goes first.
    virtual int GetScreenDimensionChangePriority() const = 0;
    virtual void ScreenDimensionsChanged() = 0;

protected:
    ~IWindowRelayoutable() = default;
};

namespace WindowLayoutPriority {
inline constexpr int normal = 0;
inline constexpr int low = -1000;
inline constexpr int high = 1000;
}

/// Goes on a minigame's canvas. It tells the registered constraints of a new window size, and then
/// its listeners.
class WindowResizeManager : public Behaviour {
public:
    Event<> onDimensionsChanged;

    /// None when the loaded scenes have none.
    static Ref<WindowResizeManager> Instance();
    static bool IsAvailable() { return bool(Instance()); }
    /// Without a manager these do nothing.
    static void Register(Ref<IWindowRelayoutable> constraint);
    static void Deregister(Ref<IWindowRelayoutable> constraint);

    void ForceScreenDimensionsChange();

private:
    void OnCreate() override { RememberSizes(); }
    void OnFrame() override;
    void OnRectChanged() override;
    void RememberSizes();
    void RelayOutIfResized();

    static inline Ref<WindowResizeManager> s_Instance;

    Vector2 m_ScreenDims;
    Vector2 m_OwnSize;
    std::vector<Ref<IWindowRelayoutable>> m_Relayoutables;

    LUM_TYPE(WindowResizeManager)
};

}
