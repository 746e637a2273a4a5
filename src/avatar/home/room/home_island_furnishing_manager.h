#pragma once

#include "avatar/home/room/furnishing.h"

namespace Avatar {

class HomeIslandAssetLoader;

/// The room's furniture: the placed pieces, the one that is selected, the wallpaper and the
/// flooring. The selected piece is not placed: its nodes are free until it is deselected.
class HomeIslandFurnishingManager : public Behaviour {
public:
    Event<> OnFurnishingSelect;
    Event<> OnFurnishingDeselect;
    /// The player confirmed, or deleted, the selected piece.
    Event<> OnAnyFurniturePlaced;
    Event<> OnAnyFurnitureDeleted;
    /// A layout's floor and wall pieces are all in place.
    Event<> OnLayoutSettled;

    /// The room differs from the stored layout.
    bool IsDirty = false;

    static Ref<Furnishing> GetSelectedFurnishing() { return m_SelectedFurnishing; }

    void Initialise(Ref<HomeIslandAssetLoader> assetLoader, Ref<HomeIslandNodeManager> nodeManager);
    Ref<HomeIslandNodeManager> GetNodeManager() const { return m_NodeManager; }

    /// Replaces all furniture by the layout's, whose nodes must have been built.
    void LoadFurnishingsFromSaveData(const HomeIslandSaveData& layout);
    /// The placed pieces, then the loaded records that wait for a model, unchanged.
    std::vector<FurnishingRecord> GetRecords() const;
    /// In the order in which they were last placed.
    const std::vector<Ref<Furnishing>>& GetCurrentlyPlacedFurnishings() const {
        return m_CurrentlyPlacedFurnishings;
    }

    /// Puts up a wallpaper or flooring, or selects a new piece near the middle of the view in
    /// place of the selected one. A piece that fits nowhere is not added.
    void AddFurnishing(Ref<FurnitureAsset> asset);
    void SelectFurnishing(Ref<Furnishing> piece);
    void DeselectFurnishing();
    /// For a piece that has found its place valid.
    void PlaceFurnishing(Ref<Furnishing> piece);
    void FurnishingPlaced();
    /// With all that stands on it.
    void RemoveFurnishing(Ref<Furnishing> piece);
    void RemoveSelectedFurnishing();

    /// An empty address changes nothing.
    void ChangeNodeColourVariant(const std::string& address, bool isWall);
    const std::string& GetFloorTexture() const { return m_FloorTexture; }
    const std::string& GetWallTexture() const { return m_WallTexture; }

    /// Pieces that the avatar walks through can be pressed only in edit mode.
    void EnterFurnishingMode();
    void ExitFurnishingMode();

private:
    using WaitingRecord = std::shared_ptr<const FurnishingRecord>;

    Ref<Furnishing> CreatePiece();
    void RemoveAllFurnishings();
    void Discard(Ref<Furnishing> piece);
    void OnNewPieceLoaded(Ref<Furnishing> piece);

    void StartRecords(bool onSurfaces);
    void StartRecord(WaitingRecord record);
    void OnRecordLoaded(WaitingRecord record, Ref<Furnishing> piece);
    void StopWaitingFor(WaitingRecord record);
    void ReserveWaitingKeys();
    void CountSettled();

    void ShowTexture(bool isWall, Ref<Texture> texture);
    void SetWalkThroughCollidersEnabled(bool enabled);
    void CountTrophies() const;

    static inline Ref<Furnishing> m_SelectedFurnishing;

    Ref<Furnishing> m_FurnishingTemplate;

    Ref<HomeIslandAssetLoader> m_AssetLoader;
    Ref<HomeIslandNodeManager> m_NodeManager;
    Ref<SceneObject> m_FurnishingParent;
    std::vector<Ref<Furnishing>> m_CurrentlyPlacedFurnishings;
    /// Loaded records that are neither placed nor rejected. Saving must not lose them.
    std::vector<WaitingRecord> m_WaitingRecords;
    /// The floor and wall records that the surface records still wait for.
    int m_UnsettledCount = 0;
    std::string m_FloorTexture;
    std::string m_WallTexture;

    LUM_TYPE(HomeIslandFurnishingManager)
};

}
