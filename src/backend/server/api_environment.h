#pragma once

#include "backend/server/ombrin_server_settings.h"

namespace Backend {

/// The environment that a developer chose on this device; Live unless one did. The base addresses
/// return to Live at every start all the same.
APIEnvironment GetSavedAPIEnvironment();
/// A new choice is stored and its addresses are installed; the same choice again does nothing.
void SetSavedAPIEnvironment(APIEnvironment environment);
/// Points the web API at the environment's five base addresses.
void InstallAPIEnvironment(APIEnvironment environment);

/// A value, such as an id, that differs between the servers. Dev shares that of Live.
template <class T>
struct APIEnvValue {
    APIEnvValue(const T& everywhere) : APIEnvValue(everywhere, everywhere, everywhere) {}
    APIEnvValue(T live, T qa, T perf)
        : LiveValue(std::move(live)), QAValue(std::move(qa)), PerfValue(std::move(perf)) {}

    /// That of the saved environment.
    const T& Value() const { return this->*CurrentMember(); }
    void SetValue(T value) { this->*CurrentMember() = std::move(value); }
    operator const T&() const { return Value(); }

    T LiveValue;
    T QAValue;
    T PerfValue;

private:
    static T APIEnvValue::* CurrentMember() {
        const APIEnvironment environment = GetSavedAPIEnvironment();
        if (environment == APIEnvironment::Perf)
            return &APIEnvValue::PerfValue;
        return environment == APIEnvironment::QA ? &APIEnvValue::QAValue : &APIEnvValue::LiveValue;
    }
};

}
