/*
 * Fades a set of materials out when the camera comes near and back in when it leaves.
 * WatchDistance runs as a routine while the component is enabled and only sets m_camIsClose;
 * OnFrame moves the fade value toward what that flag asks for and writes it to the materials
 * gathered in OnStart.
 */
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace World {

/// Turns scenery transparent while the camera is close, so that it never hides the avatar.
class FadeAssetCloseToCam : public Behaviour {
    // The farther the camera, the rarer the check: 2 units away it waits 0.04 seconds, 10 units
    // away 1 second, and from about 17.3 units the longest wait.
    static constexpr float SecondsPerSquaredUnit = 0.01f;
    static constexpr float LongestWait = 3;

    void OnEnable() override { m_DistanceCheck = StartRoutine(WatchDistance()); }
    void OnDisable() override { m_DistanceCheck.Stop(); }

    void OnStart() override {
        for (const Ref<MeshRenderer>& mesh : m_meshes) {
            if (mesh)
                std::ranges::copy(mesh->GetMaterials(), std::back_inserter(m_objectMaterials));
        }
    }

    Routine WatchDistance() {
        while (true) {
            // Keeps a camera that is already set; otherwise waits until there is a main camera and
            // takes that.
            co_await WaitUntil([this] { return m_refCamera || (m_refCamera = Camera::Main()); });
            const float squared =
                (m_refCamera->GetObject()->GetPosition() - GetObject()->GetPosition())
                    .SquaredLength();
            // Compares squares, which saves a root: 2.5 units make a threshold of 6.25.
            m_camIsClose = squared < m_distToFade * m_distToFade;
            co_await Seconds(std::min(squared * SecondsPerSquaredUnit, LongestWait));
        }
    }

    void OnFrame() override {
        const float value =
            Math::MoveTowards(m_currentFadeVal, m_camIsClose ? 0 : 1, Time::Delta() * m_fadeSpeed);
        // Once the value has arrived, the materials are no longer written to.
        if (std::exchange(m_currentFadeVal, value) == value)
            return;
        for (const Ref<Material>& material : m_objectMaterials) {
            if (material)
                material->SetFloat("_AlphaFade", value);
        }
    }

    std::vector<Ref<MeshRenderer>> m_meshes;
    /// By default the main camera.
    Ref<Camera> m_refCamera;
    float m_distToFade = 2.5f;
    float m_fadeSpeed = 1;

    std::vector<Ref<Material>> m_objectMaterials;
    RoutineHandle m_DistanceCheck;
    bool m_camIsClose = false;
    /// 1 is opaque.
    float m_currentFadeVal = 1;

    LUM_TYPE(FadeAssetCloseToCam)
};

}

LUM_DESCRIBE(World::FadeAssetCloseToCam, Engine::Behaviour,
             Fields(m_meshes, m_refCamera, m_distToFade, m_fadeSpeed), Watched(m_currentFadeVal))
