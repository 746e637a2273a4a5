#pragma once

#include "hub/ar_scanner/ar_scanner_item.h"
#include "ui/screens/event_ui_screen.h"

namespace Engine {
class Button;
class ImageTracker;
struct TrackedImage;
struct TrackedImagesChanged;
}

namespace Hub {

class ARRewardController;

/// Places an item on each known picture that the tracker finds, once in each visit to the scanner.
class ARScannerController : public Behaviour {
public:
    void LoadItemModelData();
    void OnTrackedImages_Changed(const TrackedImagesChanged& a_Change);
    void AddTrackedImage(const TrackedImage& a_Image);
    void UpdateTrackedImage(const TrackedImage& a_Image);
    Ref<ARScannerItemModel> FindItemModel(const std::string& a_Name) const;
    Ref<ARScannerItem> SpawnItemTemplate(Ref<ARScannerItemModel> a_Model, Vector3 a_Position,
                                         Quaternion a_Rotation, bool a_IsDebug);
    void OnSpawnedItem_Destroyed(Ref<ARScannerItem> a_Item);
    void Exit();

    void SpawnItem_DEBUG();
    void SpawnItemAsNonDebug_DEBUG();

    const std::map<std::string, Ref<ARScannerItem>>& SpawnedItems() const { return m_SpawnedItems; }
    Ref<ARRewardController> RewardController() const { return m_RewardController; }
    Ref<Camera> GetCamera() const { return m_Camera; }
    Ref<vyxEventUI_ScreenObject> RewardScreen() const { return m_RewardScreen; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    std::vector<Ref<ARScannerItemModel>> m_ItemModels;
    std::map<std::string, Ref<ARScannerItem>> m_SpawnedItems;
    std::vector<std::string> m_ItemsSpawnedThisSession;
    Ref<ARRewardController> m_RewardController;
    Ref<vyxEventUI_ScreenObject> m_RewardScreen;
    Ref<Camera> m_Camera;
    Ref<ImageTracker> m_Tracker;
    Ref<ARScannerItemModel> m_DebugModel;

    LUM_TYPE(ARScannerController)
};

/// Collects the nearest item under a tap.
class ARScannerInputController : public Behaviour {
public:
    bool OnClick(Vector2 a_Position);
    /// Whether the pointer is inside the tap circle round the point, and the point's depth.
    bool CheckMousePositionIsInARItem(Vector3 a_ItemPoint, float& a_Depth) const;

private:
    void OnFrame() override;

    float m_ARItemClickRadius = 0.07f;
    Ref<ARScannerController> m_Controller;
    Ref<vyxEventUI_ScreenObject> m_RewardScreen;

    LUM_TYPE(ARScannerInputController)
};

/// The scanner's own controls: the way out, and the blocker behind the reward screen.
class ARScannerView : public Behaviour {
public:
    void OnExitButton_Clicked();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Ref<Button> m_ExitButton;
    Ref<SceneObject> m_Blocker;
    Ref<vyxEventUI_ScreenObject> m_RewardScreen;
    Ref<ARScannerController> m_Controller;

    LUM_TYPE(ARScannerView)
};

}
