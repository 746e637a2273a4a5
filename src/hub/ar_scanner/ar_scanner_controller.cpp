#include "hub/ar_scanner/ar_scanner_controller.h"

#include "engine/platform/image_tracker.h"
#include "engine/render/camera.h"
#include "engine/ui/widgets/button.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/ar_scanner/ar_reward_controller.h"
#include "ui/screens/back_key.h"

LUM_DESCRIBE(Hub::ARScannerController, Engine::Behaviour,
             Fields(m_RewardController, m_RewardScreen, m_Camera, m_Tracker, m_DebugModel),
             Watched(m_ItemsSpawnedThisSession),
             Methods(Exit, SpawnItem_DEBUG, SpawnItemAsNonDebug_DEBUG))
LUM_DESCRIBE(Hub::ARScannerInputController, Engine::Behaviour,
             Fields(m_ARItemClickRadius, m_Controller, m_RewardScreen))
LUM_DESCRIBE(Hub::ARScannerView, Engine::Behaviour,
             Fields(m_ExitButton, m_Blocker, m_RewardScreen, m_Controller),
             Methods(OnExitButton_Clicked))

namespace Hub {

namespace {

constexpr const char* HomeScene = "MainMenu";
/// How far above its picture an item is tapped.
constexpr Vector3 TapPointOffset{0, 0.07f, 0};
constexpr float DebugItemDistance = 8;
constexpr Vector3 DebugCameraOffset{0.01f, 0.14f, 0.27f};

}

// The controller

void ARScannerController::OnCreate() {
    LoadItemModelData();
    if (!m_Tracker) {
        Log::Error("[AR Scanner Controller] The tracked image manager is missing; searching the "
                   "scene for one");
        m_Tracker = FindComponent<ImageTracker>(Search::WithInactive);
    }
    if (m_Tracker)
        m_Tracker->OnTrackedImagesChanged.Add(this, &ARScannerController::OnTrackedImages_Changed);
}

void ARScannerController::OnDestroy() {
    if (m_Tracker)
        m_Tracker->OnTrackedImagesChanged.Remove(this,
                                                 &ARScannerController::OnTrackedImages_Changed);
}

void ARScannerController::LoadItemModelData() {
    m_ItemModels = Assets::LoadAll<ARScannerItemModel>(ARScannerItemModel::Folder);
}

void ARScannerController::OnFrame() {
    if (m_Tracker)
        m_Tracker->SetEnabled(!m_RewardScreen->IsOpen());
}

void ARScannerController::OnTrackedImages_Changed(const TrackedImagesChanged& a_Change) {
    for (const TrackedImage& image : a_Change.added)
        AddTrackedImage(image);
    for (const TrackedImage& image : a_Change.updated)
        UpdateTrackedImage(image);
}

void ARScannerController::AddTrackedImage(const TrackedImage& a_Image) {
    const std::string& name = a_Image.name;
    if (const auto spawned = m_SpawnedItems.find(name); spawned != m_SpawnedItems.end()) {
        // Only the first model's picture is checked for a second placing, as it always was.
        if (!m_ItemModels.empty() && m_ItemModels.front()->m_ImageName == name) {
            Log::Error("[AR Scanner Controller] Spawned item already exists.");
            AdobeAnalyticsActions::OnImageScanFail("duplicate item");
            spawned->second->GetObject()->SetPosition(a_Image.position);
        }
        return;
    }
    AdobeAnalyticsActions::OnImageScanSuccessfull(name);
    if (std::ranges::count(m_ItemsSpawnedThisSession, name) > 0)
        return;
    const Ref<ARScannerItemModel> model = FindItemModel(name);
    if (!model) {
        Log::Error(
            "[AR Scanner Controller] Couldn't find item model in resources for reference image "
            "name: {}",
            name);
        return;
    }
    SpawnItemTemplate(model, a_Image.position, a_Image.rotation, false);
}

void ARScannerController::UpdateTrackedImage(const TrackedImage& a_Image) {
    if (const auto spawned = m_SpawnedItems.find(a_Image.name); spawned != m_SpawnedItems.end()) {
        spawned->second->GetObject()->SetPosition(a_Image.position);
        spawned->second->PingIsInView();
    } else if (std::ranges::count(m_ItemsSpawnedThisSession, a_Image.name) == 0) {
        Log::Warning("[AR Scanner Controller] No spawned item is tied to the tracked image {}",
                     a_Image.name);
    }
}

Ref<ARScannerItemModel> ARScannerController::FindItemModel(const std::string& a_Name) const {
    for (const Ref<ARScannerItemModel>& model : m_ItemModels)
        if (model->m_ImageName == a_Name)
            return model;
    return {};
}

Ref<ARScannerItem> ARScannerController::SpawnItemTemplate(Ref<ARScannerItemModel> a_Model,
                                                          Vector3 a_Position, Quaternion a_Rotation,
                                                          bool a_IsDebug) {
    const Ref<ARScannerItem> item = Instantiate<ARScannerItem>(a_Model->m_Template);
    item->GetObject()->SetPosition(a_Position);
    item->GetObject()->SetRotation(a_Rotation);
    item->Initialize(a_Model, this, a_IsDebug);
    m_SpawnedItems[a_Model->m_ImageName] = item;
    item->OnDestroyed.Add(this, &ARScannerController::OnSpawnedItem_Destroyed);
    m_ItemsSpawnedThisSession.push_back(a_Model->m_ImageName);
    return item;
}

void ARScannerController::OnSpawnedItem_Destroyed(Ref<ARScannerItem> a_Item) {
    const auto spawned = m_SpawnedItems.find(a_Item->ItemModel()->m_ImageName);
    if (spawned != m_SpawnedItems.end() && spawned->second == a_Item)
        m_SpawnedItems.erase(spawned);
}

void ARScannerController::Exit() {
    Scenes::Load(HomeScene);
}

void ARScannerController::SpawnItem_DEBUG() {
    if (!m_DebugModel)
        return;
    const float angle = Random::Range(0.0f, 2 * Math::Pi);
    const Vector3 place{std::cos(angle) * DebugItemDistance, 0,
                        std::sin(angle) * DebugItemDistance};
    const Ref<ARScannerItem> item =
        SpawnItemTemplate(m_DebugModel, place, Quaternion::Identity, true);
    m_Camera->GetObject()->SetPosition(item->GetObject()->GetPosition() + DebugCameraOffset);
}

void ARScannerController::SpawnItemAsNonDebug_DEBUG() {
    if (m_DebugModel)
        SpawnItemTemplate(m_DebugModel, Vector3::Zero, Quaternion::Identity, false);
}

// Taps

void ARScannerInputController::OnFrame() {
    if (m_RewardScreen->IsOpen() || !Input::WasPressed(MouseButton::Primary))
        return;
    for (const Touch& touch : Input::GetTouches())
        if (OnClick(touch.position))
            break;
}

bool ARScannerInputController::CheckMousePositionIsInARItem(Vector3 a_ItemPoint,
                                                            float& a_Depth) const {
    const Ref<Camera> camera = m_Controller->GetCamera();
    const Vector3 centre = camera->WorldToScreenPoint(a_ItemPoint);
    const Vector3 edge =
        camera->WorldToScreenPoint(a_ItemPoint + Vector3::Up * m_ARItemClickRadius);
    const float radius = Vector2::Distance({centre.x, centre.y}, {edge.x, edge.y});
    a_Depth = centre.z;
    return centre.z > 0 &&
           Vector2::Distance(Input::GetMousePosition(), {centre.x, centre.y}) < radius;
}

bool ARScannerInputController::OnClick(Vector2) {
    // The pointer's own position is tested, whichever touch this is.
    Ref<ARScannerItem> chosen;
    float chosenDepth = 0;
    for (const auto& [name, item] : m_Controller->SpawnedItems()) {
        if (!item || !item->IsDisplaying())
            continue;
        float depth = 0;
        if (!CheckMousePositionIsInARItem(item->GetObject()->GetPosition() + TapPointOffset, depth))
            continue;
        if (!chosen || depth < chosenDepth) {
            chosen = item;
            chosenDepth = depth;
        }
    }
    if (!chosen)
        return false;
    chosen->Collect();
    return true;
}

// The view

void ARScannerView::OnCreate() {
    m_ExitButton->OnClick.Add(this, &ARScannerView::OnExitButton_Clicked);
}

void ARScannerView::OnStart() {
    // Opening it once makes the screen ready before the first reward.
    m_RewardScreen->Open();
    m_RewardScreen->Close();
}

void ARScannerView::OnFrame() {
    const bool rewardOpen = m_RewardScreen->IsOpen();
    m_Blocker->SetActive(rewardOpen);
    m_ExitButton->GetObject()->SetActive(!rewardOpen);
    // The scanner stands on no window of its own, so Escape, or a phone's back key, is answered
    // here: it shuts the picture picker while that is up, and otherwise leaves as the close
    // button does. The prize's screen answers for itself.
    if (!rewardOpen)
        Ui::BackKey::PressFrontmost();
}

void ARScannerView::OnExitButton_Clicked() {
    m_Controller->Exit();
}

}
