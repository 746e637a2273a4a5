#pragma once

#include "engine/engine.h"

namespace Backend {

/// Prepares the account side, once, before the first scene.
class Initializer {
public:
    /// Analytics starts here, before the settings are checked. Subscribe at the `Setup` stage.
    [[clang::no_destroy]] static inline constinit Event<> OnLaunching;

    /// Throws when the server settings are missing.
    static void Initialise();

private:
    static inline bool m_haveInitialised = false;
};

/// On the first scene: opens the catalogue of the content, then loads the start scene.
class AddressableBundlesInit : public Behaviour {
public:
    void LoadLevel();

private:
    void OnCreate() override;
    static Routine LoadLevelRoutine(std::string startScene);

    std::string StartScene = "MainMenu";

    LUM_TYPE(AddressableBundlesInit)
};

}
