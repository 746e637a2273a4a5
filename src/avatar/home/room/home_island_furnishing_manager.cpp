/*
 * Creates, restores, selects and removes the furniture of a room, and produces the records for
 * saving it. Selecting a piece takes it off the placed list and frees its nodes; deselecting has
 * it call FinalizePlacement, which returns here through PlaceFurnishing. A layout is restored in
 * two passes, with pieces on surfaces started only after the floor and wall pieces have settled.
 * Records stay in m_WaitingRecords until their piece has loaded, and GetRecords includes them so
 * that a failed load does not erase furniture from the save. Every removal ends in Discard.
 */
#include "avatar/home/room/home_island_furnishing_manager.h"

#include "avatar/home/home_island_asset_loader.h"
#include "avatar/home/home_island_manager.h"
#include "avatar/home/room/home_island_node_manager.h"
#include "engine/render/texture.h"
#include "hub/progress/trophies/trophy_progress.h"

LUM_DESCRIBE(Avatar::HomeIslandFurnishingManager, Engine::Behaviour, Fields(m_FurnishingTemplate),
             Watched(IsDirty, m_FloorTexture, m_WallTexture))

namespace Avatar {

namespace {

constexpr std::string_view ShrubId = "FUR_LMTR_0127";
constexpr size_t FewestPiecesForOneBrand = 4;

bool IsOnSurface(const FurnishingRecord& record) {
    return std::holds_alternative<SurfaceFurnishingSaveData>(record);
}

}

void HomeIslandFurnishingManager::Initialise(Ref<HomeIslandAssetLoader> assetLoader,
                                             Ref<HomeIslandNodeManager> nodeManager) {
    m_AssetLoader = assetLoader;
    m_NodeManager = nodeManager;
}

Ref<Furnishing> HomeIslandFurnishingManager::CreatePiece() {
    // The shared parent is created with the first piece; RemoveAllFurnishings finds the pieces
    // through it.
    if (!m_FurnishingParent)
        m_FurnishingParent = SceneObject::Create("Furniture");
    return Instantiate(m_FurnishingTemplate, m_FurnishingParent);
}

// Restoring a layout

void HomeIslandFurnishingManager::LoadFurnishingsFromSaveData(const HomeIslandSaveData& layout) {
    RemoveAllFurnishings();
    const auto waitFor = [&](const auto& records) {
        for (const auto& record : records)
            if (!record.m_FurnitureAsset.empty())
                m_WaitingRecords.push_back(std::make_shared<FurnishingRecord>(record));
    };
    waitFor(layout.m_FloorFurnishingSaveDataList);
    waitFor(layout.m_WallFurnishingSaveDataList);
    // The one more stands for this call, so that nothing settles before it is done.
    m_UnsettledCount = int(m_WaitingRecords.size()) + 1;
    // Added after the count is taken, because surface records do not count towards it. With three
    // floor and two wall records the count is 6, however many surface records follow.
    waitFor(layout.m_SurfaceFurnishingSaveDataList);
    // Must happen before any model arrives, so that the keys which waiting records name are
    // already marked as reserved.
    ReserveWaitingKeys();

    StartRecords(false);
    ChangeNodeColourVariant(layout.m_WallColourID, true);
    ChangeNodeColourVariant(layout.m_FloorColourID, false);
    IsDirty = false;
    // Takes off the extra one. If nothing else is outstanding, the surface pass starts right here.
    CountSettled();
}

void HomeIslandFurnishingManager::RemoveAllFurnishings() {
    // Inactive pieces are included because SetSurfaceNodesVisibility switches whole carried pieces
    // off.
    if (m_FurnishingParent)
        for (const Ref<Furnishing>& piece : m_FurnishingParent->GetComponentsInChildren<Furnishing>(
                 Search::WithInactive | Search::SkipDoomed))
            Discard(piece);
    m_WaitingRecords.clear();
    // Discard has already cleared the selection by now if its piece was among those removed, so
    // this only raises the event and resets the markers.
    DeselectFurnishing();
}

void HomeIslandFurnishingManager::StartRecords(bool onSurfaces) {
    // Loops over a copy, because StartRecord can erase from m_WaitingRecords when an asset is not
    // found.
    for (const WaitingRecord& record : std::vector(m_WaitingRecords))
        if (IsOnSurface(*record) == onSurfaces)
            StartRecord(record);
}

// The record is passed by value to keep it alive: base refers into it, and it is still read after
// StopWaitingFor has dropped the list's pointer.
void HomeIslandFurnishingManager::StartRecord(WaitingRecord record) {
    const FurnishingSaveData& base = BaseOf(*record);
    if (const Ref<FurnitureAsset> asset = m_AssetLoader->GetAssetByName(base.m_FurnitureAsset)) {
        const Ref<Furnishing> piece = CreatePiece();
        piece->Initialise(asset, this, base.m_SurfaceKeys,
                          {this, [=, this] { OnRecordLoaded(record, piece); }});
        return;
    }
    Log::Error("Failed to load asset: " + base.m_FurnitureAsset);
    // A record whose asset is unknown is given up, so later saves no longer contain it.
    StopWaitingFor(record);
    if (!IsOnSurface(*record))
        CountSettled();
}

void HomeIslandFurnishingManager::OnRecordLoaded(WaitingRecord record, Ref<Furnishing> piece) {
    const auto* onSurface = std::get_if<SurfaceFurnishingSaveData>(record.get());
    // A key that is still reserved belongs to a record that is still waiting, so the piece that
    // should carry this one is not there.
    const bool lacksCarrier =
        onSurface && m_NodeManager->IsSurfaceKeyReserved(onSurface->m_SurfaceIndex);
    if (!piece->HasModel() || lacksCarrier) {
        // Only the piece goes. Its record keeps waiting, so the next save still holds it.
        Discard(piece);
    } else {
        // From here the placed piece supplies its own record; leaving this one in the list would
        // save it twice.
        StopWaitingFor(record);
        if (!piece->RestorePlacement(*record)) {
            Log::Error("Failed to load furnishing - invalid placement loaded.");
            Discard(piece);
        }
    }
    if (!onSurface)
        CountSettled();
}

void HomeIslandFurnishingManager::StopWaitingFor(WaitingRecord record) {
    std::erase(m_WaitingRecords, record);
    // Rebuilt from the remaining records, so a key that another waiting record also names stays
    // reserved.
    ReserveWaitingKeys();
}

void HomeIslandFurnishingManager::ReserveWaitingKeys() {
    std::set<int> keys;
    for (const WaitingRecord& record : m_WaitingRecords)
        keys.insert(BaseOf(*record).m_SurfaceKeys.begin(), BaseOf(*record).m_SurfaceKeys.end());
    m_NodeManager->SetReservedSurfaceKeys(std::move(keys));
}

void HomeIslandFurnishingManager::CountSettled() {
    if (--m_UnsettledCount > 0)
        return;
    // The surface pieces are only started at this point, so some may still be loading when
    // OnLayoutSettled is raised.
    StartRecords(true);
    OnLayoutSettled();
}

// The selected piece is in neither list, so it is left out until DeselectFurnishing has placed it.
std::vector<FurnishingRecord> HomeIslandFurnishingManager::GetRecords() const {
    std::vector<FurnishingRecord> records;
    for (const Ref<Furnishing>& piece : m_CurrentlyPlacedFurnishings)
        if (const std::optional<FurnishingRecord> record = piece->GetSaveData())
            records.push_back(*record);
    for (const WaitingRecord& record : m_WaitingRecords)
        records.push_back(*record);
    return records;
}

// Editing

void HomeIslandFurnishingManager::AddFurnishing(Ref<FurnitureAsset> asset) {
    IsDirty = true;
    const FurnishingType type = asset->GetFurnishingType();
    // Wallpaper and flooring repaint the room and create no piece, so the selection stays as it
    // is.
    if (type == FurnishingType::WallTexture || type == FurnishingType::FloorTexture)
        return ChangeNodeColourVariant(asset->GetTextureAddressablesPath(),
                                       type == FurnishingType::WallTexture);

    // A piece still in hand is removed, not put down.
    if (m_SelectedFurnishing)
        RemoveSelectedFurnishing();
    const Ref<Furnishing> piece = CreatePiece();
    piece->Initialise(asset, this, {}, {this, [=, this] { OnNewPieceLoaded(piece); }});
    // Does not wait for the model. If no node accepts the piece, it is discarded at once.
    if (piece->UpdateRootNode(false))
        SelectFurnishing(piece);
    else
        Discard(piece);
}

void HomeIslandFurnishingManager::OnNewPieceLoaded(Ref<Furnishing> piece) {
    if (piece->HasModel())
        return;
    // Read first, because Discard clears m_SelectedFurnishing.
    const bool wasSelected = piece == m_SelectedFurnishing;
    Discard(piece);
    if (wasSelected)
        DeselectFurnishing();
}

void HomeIslandFurnishingManager::SelectFurnishing(Ref<Furnishing> piece) {
    // Also runs when the same piece is pressed again: it is put down and then taken up by the
    // lines below. Erasing it from the list must therefore come second.
    if (m_SelectedFurnishing)
        DeselectFurnishing();
    m_SelectedFurnishing = piece;
    std::erase(m_CurrentlyPlacedFurnishings, piece);
    m_NodeManager->ClearNodesForFurnishing(piece);
    OnFurnishingSelect();
}

void HomeIslandFurnishingManager::DeselectFurnishing() {
    // The selection is cleared before the piece is finalised. With nothing selected, the event and
    // the marker reset still happen, which the removal paths use.
    if (const Ref<Furnishing> piece = std::exchange(m_SelectedFurnishing, nullptr))
        piece->FinalizePlacement();
    OnFurnishingDeselect();
    m_NodeManager->ResetHighlightedNodes();
}

void HomeIslandFurnishingManager::PlaceFurnishing(Ref<Furnishing> piece) {
    // A piece that the avatar may walk through has its collider on only in edit mode, where
    // FindFreeSurfaceAlong needs it for its rays.
    piece->SetColliderEnabled(HomeIslandManager::IsInFurnishingMode() ||
                              !piece->GetAsset()->IgnoresPlayerCollision());
    m_CurrentlyPlacedFurnishings.push_back(piece);
    CountTrophies();
}

void HomeIslandFurnishingManager::FurnishingPlaced() {
    DeselectFurnishing();
    OnAnyFurniturePlaced();
}

void HomeIslandFurnishingManager::RemoveFurnishing(Ref<Furnishing> piece) {
    if (!piece)
        return;
    Discard(piece);
    m_NodeManager->ResetHighlightedNodes();
    IsDirty = true;
}

void HomeIslandFurnishingManager::RemoveSelectedFurnishing() {
    RemoveFurnishing(m_SelectedFurnishing);
    // Nothing is left to put down, as Discard has cleared the selection; this ends the selected
    // state for listeners.
    DeselectFurnishing();
    OnAnyFurnitureDeleted();
}

// Takes what stands on the piece with it, however deep the stack. IsDirty is left to the callers,
// because restoring a layout also discards pieces.
void HomeIslandFurnishingManager::Discard(Ref<Furnishing> piece) {
    for (const Ref<SurfaceNode>& surface : piece->GetSurfaceNodes()) {
        m_NodeManager->RemoveSurface(surface);
        if (const Ref<Furnishing> carried = surface->GetCurrentFurnishing())
            Discard(carried);
    }
    // A piece that was neither placed nor selected covers no wall. Without this test, a window
    // refused during restoring would uncover the segments of the window already there.
    const bool wasPlaced = std::erase(m_CurrentlyPlacedFurnishings, piece) > 0;
    if (wasPlaced || piece == m_SelectedFurnishing)
        piece->SetNodesHasObscuringFurnishing(false);
    m_NodeManager->ClearNodesForFurnishing(piece);
    if (piece == m_SelectedFurnishing)
        m_SelectedFurnishing = nullptr;
    // The walkable ground may be baked again before the end of this frame.
    piece->GetObject()->SetActive(false);
    Destroy(piece->GetObject());
}

void HomeIslandFurnishingManager::ChangeNodeColourVariant(const std::string& address, bool isWall) {
    // An empty address keeps the present texture.
    if (address.empty())
        return;
    (isWall ? m_WallTexture : m_FloorTexture) = address;
    // The address is stored before the load begins, so it is known while the texture is still on
    // its way.
    HomeIslandAssetLoader::LoadTexture(
        address, {this, [=, this](Ref<Texture> texture) { ShowTexture(isWall, texture); }});
}

void HomeIslandFurnishingManager::ShowTexture(bool isWall, Ref<Texture> texture) {
    // Generic because the lists of walls and floor cells hold different node types.
    const auto showOn = [&](const auto& nodes) {
        for (const auto& node : nodes)
            node->SetTexture(texture);
    };
    if (isWall)
        showOn(m_NodeManager->GetWalls());
    else
        showOn(m_NodeManager->GetFloor());
}

void HomeIslandFurnishingManager::EnterFurnishingMode() {
    SetWalkThroughCollidersEnabled(true);
}

void HomeIslandFurnishingManager::ExitFurnishingMode() {
    SetWalkThroughCollidersEnabled(false);
}

void HomeIslandFurnishingManager::SetWalkThroughCollidersEnabled(bool enabled) {
    // A selected piece is not in this list; PlaceFurnishing sets its collider when it is put down.
    for (const Ref<Furnishing>& piece : m_CurrentlyPlacedFurnishings) {
        if (piece->GetAsset()->IgnoresPlayerCollision()) {
            piece->SetColliderEnabled(enabled);
            Log::Info(enabled ? "Enabling furnishing collider" : "Disabling furnishing collider");
        }
    }
}

// Counts afresh from the placed pieces each time one is placed, so picking up a shrub and putting
// it back does not count it twice.
void HomeIslandFurnishingManager::CountTrophies() const {
    std::set<std::string> groups;
    int shrubs = 0;
    for (const Ref<Furnishing>& piece : m_CurrentlyPlacedFurnishings) {
        groups.insert(piece->GetAsset()->GetGroupCode());
        shrubs += piece->GetAsset()->GetUID() == ShrubId;
    }
    if (groups.contains("VLMP"))
        Hub::TrophyProgress::Add("VLMP_FURNITURE");
    Hub::TrophyProgress::RaiseTo("HOME_SHRUB", shrubs);
    // Counts pieces, not kinds: four copies of one chair are enough, while three pieces are not,
    // nor are four from two groups.
    if (groups.size() == 1 && m_CurrentlyPlacedFurnishings.size() >= FewestPiecesForOneBrand)
        Hub::TrophyProgress::Add("HOME_ONE_BRAND");
}

}
