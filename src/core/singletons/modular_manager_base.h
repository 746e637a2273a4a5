/*
 * Lets a persistent manager hand its work to modules held in one list. Modules are added by hand
 * or through a platform lookup, then `Initialise` sets them up in list order and releases the
 * callbacks that waited for it. A module or callback that arrives afterwards is handled at once.
 * Destroying the manager shuts its modules down.
 */
#pragma once

#include "core/singletons/component_singleton.h"

namespace Core {

// The values count up from 0, so `Unknown` is 12, and a name inserted in the middle would shift
// those after it.
enum class SupportedModulePlatforms {
    Editor,
    Steam,
    GOG,
    XboxOne,
    PS4,
    WiiU,
    GooglePlay,
    Windows10,
    Switch,
    IOS,
    TVOS,
    MacOS,
    Unknown,
    PS5,
    GameCoreXbox
};

class IModularManagerInitialisable {
public:
    virtual ~IModularManagerInitialisable() = default;
    virtual void Initialise() = 0;
    virtual void AutomaticallyRegisterModules() = 0;
};

class IModularModuleBase {
public:
    virtual ~IModularModuleBase() = default;
    virtual void Initialise(Ref<Component> manager) = 0;
    virtual void Shutdown() = 0;
};

/// A persistent manager whose work is done by pluggable modules.
template <class Manager, std::derived_from<IModularModuleBase> Module>
class ModularManagerBase : public ComponentSingletonPersistent<Manager>,
                           public IModularManagerInitialisable {
public:
    static constexpr SupportedModulePlatforms CurrentPlatform = SupportedModulePlatforms::Unknown;

    // `module` must not be null: set-up and shutdown dereference each entry without a check.
    virtual void RegisterNewModule(std::shared_ptr<Module> module) {
        m_ModulesList.push_back(module);
        if (m_IsInitialised)
            module->Initialise(this);
    }

    void FireOnInitialisedOrNow(const Action<>& callback) {
        if (m_IsInitialised)
            callback();
        else
            OnInitialised_Private.Add(callback);
    }

    void Initialise() override {
        // The flag goes up before any module runs, so a nested call made by a module ends here
        // too.
        if (std::exchange(m_IsInitialised, true))
            return;
        Log::Info("Initialising Modular Manager [{}]. Have a total of {} modules.",
                  this->GetType().GetName(), m_ModulesList.size());
        // A module may register further ones.
        for (size_t i = 0; i < m_ModulesList.size(); ++i) {
            Module& module = *m_ModulesList[i];
            // One module's standard exception is logged, and the modules after it still get their
            // turn.
            try {
                module.Initialise(this);
            } catch (const std::exception& error) {
                Log::Error("Exception setting up module [{}]. Exception was:\n{}",
                           NameOfType(typeid(module)), error.what());
            }
        }
        // The event is emptied before it fires, so a waiting callback runs once and is then
        // released.
        std::exchange(OnInitialised_Private, {})();
    }

    void AutomaticallyRegisterModules() override {
        if (const std::shared_ptr<Module> module = GetModuleForPlatform(CurrentPlatform))
            RegisterNewModule(module);
        else
            Log::Warning("Module to register for platform [{}] is null for manager [{}].",
                         EnumName(CurrentPlatform), this->GetType().GetName());
    }

    template <class U>
    std::shared_ptr<U> GetModuleOfType() const {
        // The first match in registration order wins, and the cast also accepts a class derived
        // from `U`.
        for (const std::shared_ptr<Module>& module : m_ModulesList) {
            if (auto found = std::dynamic_pointer_cast<U>(module))
                return found;
        }
        return nullptr;
    }

protected:
    void OnDestroy() override {
        for (size_t i = 0; i < m_ModulesList.size(); ++i)
            m_ModulesList[i]->Shutdown();
    }

    // A subclass overrides this to supply its module. The base has none, which ends automatic
    // registration in the warning.
    virtual std::shared_ptr<Module> GetModuleForPlatform(SupportedModulePlatforms platform) {
        return nullptr;
    }

    bool m_IsInitialised = false;
    std::vector<std::shared_ptr<Module>> m_ModulesList;

private:
    Event<> OnInitialised_Private;
};

}
