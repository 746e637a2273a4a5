#pragma once

#include "minigames/arcade_runners/runner/track_pieces.h"

namespace ArcadeRunners {
class KRVRunnerManager;
}

namespace ArcadeRunners::KRVRunner {

class KRVPickup;
class KRVPlayerController;

/// Lays the endless track ahead of the runner from segment templates and clears what falls behind:
/// runs of outdoor and indoor pieces (a start piece, middle pieces of one layout, an end piece),
/// with checkpoints now and then among the outdoor ones. On the laid track it places obstacles at
/// a spacing that shrinks over the run, lines of eggs and single power-ups. The track is in
/// track_generator.cpp, the placement in track_placement.cpp.
class TrackGenerator : public Behaviour {
public:
    void Initialise();
    void ResetInstance();
    /// False when no template fits the next piece: the track stops there, and this frame's
    /// placement and clean-up wait for the next frame's try.
    bool GenerateTrack();
    void DestroyOffscreenObjects();
    void GenerateObstacles();
    void GenerateCoins();
    void GeneratePowerups();
    /// Removes every obstacle, as the runner dies.
    void DespawnObstacles();

    Ref<TrackSegment> InstantiateTrackSegment(const std::vector<Ref<TrackSegment>>& templates,
                                              Layout layout, Plot plot, bool excludeObstacles);
    Ref<TrackSegment> InstantiateCheckpoint(const std::vector<Ref<TrackSegment>>& templates);
    Ref<Obstacle> SpawnObstacle(int lane, float z, bool a_DontSpawnCentred);
    Ref<SceneObject> GeneratePickup(Ref<SceneObject> pickupTemplate, int lane, float z);

    const TrackEnvironment& GetEnvironmentInfoByType(EnvironmentType type) const;
    void ResetSegmentsUntilNextCheckpoint();
    void ResetCurrentEnvironmentSegmentLength(EnvironmentType type);
    float GetGroundHeightAtPosition(float x, float y, float z);
    float GetLengthOfSpawnedSegments();
    float CalculateSteppedHeight(float newHeight, float previousHeight) const;

    float GetDistanceBetweenLanes() const { return m_DistanceBetweenLanes; }
    int GetSegmentsUntilNextCheckpoint() const { return m_SegmentsUntilNextCheckpoint; }
    EnvironmentType GetCurrentEnvironment() const { return m_CurrEnvironment; }
    const std::vector<Ref<TrackSegment>>& GetTrack() const { return m_Track; }
    const std::vector<Ref<SceneObject>>& GetObstacles() const { return m_Obstacles; }

private:
    void OnStart() override;
    void OnFrame() override;

    bool LayNextSegment();
    void RebuildValidObstacles();
    /// The templates of an environment; none when the table lacks it.
    const std::vector<Ref<TrackSegment>>& TemplatesOf(EnvironmentType type) const;
    Ref<TrackSegment> SegmentAbove(Vector3 from, float range, LayerMask layers) const;
    bool IsBlocked(Vector3 from, Vector3 forward, float range, LayerMask layers) const;
    Vector3 RunnerForward() const;

    Ref<KRVRunnerManager> m_Manager;
    Ref<KRVPlayerController> m_PlayerController;
    std::vector<TrackEnvironment> m_EnvironmentInfo;
    int m_NumStartingingSegments = 4;
    float m_DistanceBetweenLanes = 4;
    float m_OffscreenRemoveDistance = 20;
    int m_MinDistanceBetweenCheckpoints = 10;
    int m_MaxDistanceBetweenCheckpoints = 15;
    float m_InitialDistanceBetweenObstacles = 20;
    float m_MinDistanceBetweenObstacles = 7;
    float m_TimeToMinDistanceBetweenObstacles = 350;
    float m_TrySpawnDoubleObstacleChance = 0.5f;
    float m_CoinsPerLine = 5;
    float m_PickupSpawnHeightDefault = 3;
    float m_PickupSpawnHeightLow = 2;
    float m_PickupSpawnHeightHigh = 5.25f;
    float m_PickupHeightChangeStep = 0.75f;
    float m_PickupSeparationDistance = 4;
    float m_TimeBetweenCoinLines = 2;
    float m_MaxTimeForNextPowerup = 20;
    float m_MinTimeForNextPowerup = 15;
    std::vector<Ref<TrackSegment>> m_TrackTemplates;
    std::vector<Ref<Obstacle>> m_ObstacleTemplates;
    Ref<SceneObject> m_CoinTemplate;
    std::vector<Ref<KRVPickup>> m_PowerupTemplates;

    std::vector<Ref<TrackSegment>> m_Track;
    std::vector<Ref<SceneObject>> m_Obstacles;
    std::vector<Ref<SceneObject>> m_Coins;
    std::vector<Ref<SceneObject>> m_Powerups;
    std::vector<Ref<TrackSegment>> m_InstantiatedTrackSegments;
    int m_CurrentEnvironmentLength = 0;
    float m_CurrentDistanceBetweenObstacles = 20;
    std::map<EnvironmentType, std::vector<Ref<TrackSegment>>> m_EnvironmentSegments;
    EnvironmentType m_CurrEnvironment = EnvironmentType::Outdoor;
    std::vector<Ref<Obstacle>> m_ValidObstacles;
    float timeToGeneratePowerup = 0;
    float timeToGenerateCoins = 0;
    int m_SegmentsUntilNextCheckpoint = 0;
    float m_LastObstacleDistance = 0;

    LUM_TYPE(TrackGenerator)
};

}
