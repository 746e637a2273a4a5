#pragma once

/// A track object that notes how it stands once the whole track is in, and goes back to that at
/// each reset: the rider spawned again, or a crashed vehicle replaced.
namespace Dudu {

class ISceneResettable {
public:
    virtual void InitialiseReset() = 0;
    virtual void ResetToStart() = 0;

protected:
    ~ISceneResettable() = default;
};

}
