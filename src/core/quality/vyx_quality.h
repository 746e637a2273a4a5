#pragma once

#include "engine/engine.h"

namespace Core {

class QualityAdaption;

/// A level's number is also the index of the engine's quality level.
enum class VyxQualityLevel { Low, Medium, High, Ultra, MaxQualityLevels };

/// The shader detail limit of each quality level.
class ShaderLODSettings : public Behaviour {
public:
    std::vector<int> m_ShaderQualityLOD;

    LUM_TYPE(ShaderLODSettings)
};

/// Picks a quality level for the device, stores it and applies it.
class VyxQuality : public Behaviour {
public:
    static constexpr const char* QUALITY_SETTING_PPREF_KEY =
        "CurrentQualitySettingSecurePlayerPrefs_v02";

    /// After `DecreaseLevel` or `IncreaseLevel` changed the level.
    [[clang::no_destroy]] static inline constinit Event<VyxQualityLevel> m_qualityChangedEvent;

    /// Until the frame-rate test has finished, each call detects the device's class anew.
    static VyxQualityLevel GetCurrentQualityLevel();
    static void SetCurrentQualityLevel(VyxQualityLevel level);

    static bool IsLowPerformanceDevice();
    static bool IsHighPerformanceDevice();
    static bool IsUltraHighPerformanceDevice();
    static void PrepareAttributes();
    static void ApplySettings();
    static void DecreaseLevel();
    static void IncreaseLevel();

private:
    void OnCreate() override { Scenes::Keep(GetObject()); }
    void OnStart() override;

    static void DetectLevel();
    static void MoveLevelBy(int steps);

    static inline int m_internalQualityLevel = 0;
    static inline bool m_IsPrepped = false;
    static inline Ref<ShaderLODSettings> m_ShaderLODSetings;
    static inline Ref<QualityAdaption> m_QualityAdaption;

    LUM_TYPE(VyxQuality)
};

}
