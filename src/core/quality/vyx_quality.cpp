/*
 * Chooses a quality level by device class, stores it in SecurePlayerPrefs and hands it to the
 * engine. OnStart asks for the current level, which detects one and, the first time, applies it;
 * once QualityAdaption has finished, the stored level stands. The state is static, so
 * QualityAdaption can step the level without an instance. The level lives in
 * m_internalQualityLevel, in the preferences and in the engine, and MoveLevelBy moves the three
 * together.
 */
#include "core/quality/vyx_quality.h"

#include "core/quality/quality_adaption.h"
#include "core/settings/secure_player_prefs.h"
#include "engine/platform/device_info.h"
#include "engine/render/quality.h"

LUM_DESCRIBE_ENUM(Core::VyxQualityLevel, Low, Medium, High, Ultra)
LUM_DESCRIBE(Core::ShaderLODSettings, Engine::Behaviour, Fields(m_ShaderQualityLOD))
LUM_DESCRIBE(Core::VyxQuality, Engine::Behaviour)

namespace Core {
namespace {

/// The engine draws with this one only; a device without it does not get as far as a window.
constexpr std::string_view GraphicsApi = "OpenGLES3";
constexpr int FrameRate = 60;

std::string NameOf(int level) {
    return EnumName(VyxQualityLevel(level));
}

int StoredLevel() {
    return SecurePlayerPrefs::GetInt(VyxQuality::QUALITY_SETTING_PPREF_KEY);
}

}

void VyxQuality::OnStart() {
    m_internalQualityLevel = StoredLevel();
    Log::Info("[QUALITY] starting VyxQuality script, prefs internal quality level = {}",
              NameOf(m_internalQualityLevel));
    // Searches only until a QualityAdaption is found, and enables it then. Without one, each
    // request for the level detects it again.
    if (!m_QualityAdaption && (m_QualityAdaption = FindComponent<QualityAdaption>()))
        m_QualityAdaption->SetEnabled(true);
    GetCurrentQualityLevel();
}

VyxQualityLevel VyxQuality::GetCurrentQualityLevel() {
    if (m_QualityAdaption && m_QualityAdaption->HasFinishedTesting()) {
        Log::Info(
            "[QUALITY] currentQuality level requested, but we have determined it via fps tests. Returning the chosen result: {}",
            Quality::GetSettings().name);
    } else {
        DetectLevel();
        // The flag must be set before the call, because ApplySettings asks for the current level
        // itself; otherwise the two would call each other without end.
        if (!std::exchange(m_IsPrepped, true))
            ApplySettings();
    }
    return VyxQualityLevel(StoredLevel());
}

// The tests run in order and the first that holds decides, with Ultra as the fallback. For
// OpenGLES3 the first test fails and the second holds, which gives High. Memory and processor
// count are logged but decide nothing.
void VyxQuality::DetectLevel() {
    Log::Info("[QUALITY] graphics api = {}", GraphicsApi);
    Log::Info("[QUALITY] deviceinfo sysmemsize({}) numprocs({})", DeviceInfo::GetMemoryMegabytes(),
              std::thread::hardware_concurrency());
    if (IsLowPerformanceDevice()) {
        Log::Info("[QUALITY] android device using gles2, so setting quality to low");
        SetCurrentQualityLevel(VyxQualityLevel::Low);
    } else if (IsHighPerformanceDevice()) {
        Log::Info("[QUALITY] android device using gles3 or vulkan, so setting quality to high");
        SetCurrentQualityLevel(VyxQualityLevel::High);
    } else if (IsUltraHighPerformanceDevice()) {
        SetCurrentQualityLevel(VyxQualityLevel::Ultra);
    }
}

// Only records the level. The engine follows in ApplySettings or MoveLevelBy, and
// m_qualityChangedEvent is not raised here.
void VyxQuality::SetCurrentQualityLevel(VyxQualityLevel level) {
    Log::Info("[QUALITY] vyxquality.currentqualitylevel setter, setting level = {}",
              EnumName(level));
    m_internalQualityLevel = int(level);
    SecurePlayerPrefs::SetInt(QUALITY_SETTING_PPREF_KEY, m_internalQualityLevel);
}

bool VyxQuality::IsLowPerformanceDevice() {
    PrepareAttributes();
    return GraphicsApi == "OpenGLES2";
}

bool VyxQuality::IsHighPerformanceDevice() {
    PrepareAttributes();
    return GraphicsApi == "OpenGLES3" || GraphicsApi == "Vulkan";
}

bool VyxQuality::IsUltraHighPerformanceDevice() {
    PrepareAttributes();
    return true;
}

// Each device test calls this, so a detection has looked for the component before ApplySettings
// reads it. The search is repeated for as long as nothing is found.
void VyxQuality::PrepareAttributes() {
    if (!m_ShaderLODSetings)
        m_ShaderLODSetings = FindComponent<ShaderLODSettings>();
}

void VyxQuality::ApplySettings() {
    Log::Info("Start Quality Selector");
    const double start = Time::RealNow();
    int level = int(GetCurrentQualityLevel());
    if (level < 0)
        Log::Error("Current quality level set to < 0??");
    else if (level >= Quality::LevelCount)
        Log::Error("Current quality level set to > number of quality levels?");
    // A stored number outside the range is logged above and then pulled in: with four levels, 7
    // becomes 3.
    level = std::clamp(level, 0, Quality::LevelCount - 1);
    Quality::SetLevel(level);
    // The list may be shorter than the number of levels; a level without an entry leaves the
    // shader limit alone.
    if (m_ShaderLODSetings && level < std::ssize(m_ShaderLODSetings->m_ShaderQualityLOD)) {
        const int limit = m_ShaderLODSetings->m_ShaderQualityLOD[level];
        Log::Info("Setting shader global LOD to level ({}) = lod value ({})", level, limit);
        Quality::SetShaderDetailLimit(limit);
    }
    Log::Info("[QUALITY] non ios Device, so setting targetframerate to 60");
    Application::SetTargetFrameRate(FrameRate);
    Log::Info("End Quality Selector - QL({}) name({}). Took {}.", Quality::GetLevel(),
              Quality::GetSettings().name, Time::RealNow() - start);
}

void VyxQuality::DecreaseLevel() {
    Log::Info("[QUALITY] vyxquality.decreaseLevel called. current level = {}",
              m_internalQualityLevel);
    // Keeps MoveLevelBy from storing a level of -1.
    if (m_internalQualityLevel < 1)
        return Log::Info("[QUALITY] decreaseLevel. But already at minimum, so doing nothing");
    Log::Info("[QUALITY] decreaselevel setting quality to {}", NameOf(m_internalQualityLevel - 1));
    MoveLevelBy(-1);
}

void VyxQuality::IncreaseLevel() {
    Log::Info("[QUALITY] vyxquality.increaseLevel called. current level = {}",
              m_internalQualityLevel);
    if (m_internalQualityLevel >= Quality::LevelCount - 1)
        return Log::Info("[QUALITY] increaseLevel. But already at max, so doing nothing");
    Log::Info("[QUALITY] increaselevel setting quality to {}", NameOf(m_internalQualityLevel + 1));
    MoveLevelBy(1);
}

// Does not check the range; DecreaseLevel and IncreaseLevel do that first, against
// m_internalQualityLevel.
void VyxQuality::MoveLevelBy(int steps) {
    const auto level = VyxQualityLevel(m_internalQualityLevel + steps);
    SetCurrentQualityLevel(level);
    // Steps from the engine's own level, so the two numbers stay equal only if they were equal
    // before.
    Quality::SetLevel(Quality::GetLevel() + steps);
    // Raised last, so that a listener who asks for the stored or the engine's level gets the new
    // one.
    m_qualityChangedEvent(level);
}

}
