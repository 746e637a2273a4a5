#pragma once

#include "engine/engine.h"

namespace Engine {
class AudioSource;
class ClipPlayer;
class Text;
}

namespace KarvexHunt {

using namespace Lumtree;

/// The zoom into the city that the player flew to, and its verdict: a wrong city, the right city
/// but the wrong filter, the right city and filter (a puzzle follows), or on the last leg the
/// suspect caught.
class CityZoomManager final : public Behaviour {
public:
    enum class ZoomMistake { WrongCity, WrongFilter, Correct };

    static constexpr float zoomTimer = 3.1f;
    static constexpr float filterTimer = 0.5f;
    static constexpr float wrongTextTimer = 1;

    void PlayGame();
    void BackToSuspects();
    void DontContinue();
    void FinishGame();
    void OnBackup() {}
    void ContinueWithNoInternet() {}

    ZoomMistake GetZoomMistake() const { return zoomMistake; }

private:
    struct Stage {
        Ref<SceneObject> stage;
        Ref<SceneObject> zoom;
        const std::vector<Ref<SceneObject>>* trackers;
        Ref<SceneObject> wrongText;
    };

    void OnStart() override;
    Routine Zoom();
    void ActivateStage1() { ActivateStage(1); }
    void ActivateStage2() { ActivateStage(2); }
    void ActivateStage3() { ActivateStage(3); }
    void ActivateStage(int number);
    Stage StageOf(int number);
    void ShowPopupCityWrong();
    void ShowPopupFiltersWrong();
    void ShowPopupCityFiltersCorrect();
    void ShowKarvexCaught();
    void DisableGUIElements();

    Ref<SceneObject> stage1, stage2, stage3;
    Ref<SceneObject> stage1Zoom, stage2Zoom, stage3Zoom;
    std::vector<Ref<SceneObject>> stage1Trackers, stage2Trackers, stage3Trackers;
    Ref<SceneObject> stage1WrongText, stage2WrongText;
    Ref<ClipPlayer> stage1Filter, stage2Filter;
    ZoomMistake zoomMistake = ZoomMistake::Correct;
    float m_AnimationSpeed = 1.5f;
    std::vector<Ref<ClipPlayer>> m_SceneAnimations;
    Ref<Text> m_CityText;
    std::vector<Ref<SceneObject>> m_GUIObjects;
    std::vector<std::string> m_Commendations;

    LUM_TYPE(CityZoomManager)
};

/// The zoom's sounds, for its clips' events to play.
class CityZoomSoundHolder final : public Behaviour {
public:
    static inline Ref<CityZoomSoundHolder> m_Single;

private:
    void OnCreate() override { m_Single = this; }

    Ref<AudioSource> m_Scan1Sound;
    Ref<AudioSource> m_Scan2Sound;
    Ref<AudioSource> m_TargetScanSound;
    Ref<AudioSource> m_TargetFoundSound;
    Ref<AudioSource> m_ZoomSound;
    Ref<AudioSource> m_StreetZoomSound;

    LUM_TYPE(CityZoomSoundHolder)
};

}
