#pragma once

#include "engine/engine.h"

namespace Avatar {
class ClothingMeshComponent;
}

namespace Engine {
class Camera;
class Image;
class MeshRenderer;
class Sprite;
class Text;
}

namespace Hub {

class ARScannerController;

/// What the scanner places on one known picture, and what collecting it pays.
class ARScannerItemModel : public DataAsset {
public:
    /// Where every model is found.
    static constexpr const char* Folder = "Model Data/AR Scanner Item Models";

    std::string m_ImageName;
    Ref<Template> m_Template;
    Vector3 m_ModelOffset;
    std::string m_RewardItemName;
    Ref<Avatar::ClothingMeshComponent> m_RewardItem;
    int m_RewardTokens = 0;
    int m_RewardXP = 0;

    LUM_TYPE(ARScannerItemModel)
};

/// The result of trying to collect an item's reward.
enum class ARItemCollectResult { Collected, NotCollected, AlreadyCollected };

/// A reward standing on a picture that the scanner sees. It shows while its picture is seen and
/// for a little while after, and goes once its reward has been collected.
class ARScannerItem : public Behaviour {
public:
    Event<Ref<ARScannerItem>> OnDestroyed;

    void Initialize(Ref<ARScannerItemModel> a_Model, Ref<ARScannerController> a_Controller,
                    bool a_IsDebugItem);
    void SetupModel();
    void Collect();
    bool IsDisplaying() const;
    void PingIsInView() { m_IsInViewTimer = m_IsInViewDelay; }
    void PingIsInView_DEBUG() { PingIsInView(); }
    void OnCollectRewardResult_Recieved(ARItemCollectResult a_Result);
    void OnARRewardControllerStoreItems_Retrieved() { SetupModel(); }

    Ref<ARScannerItemModel> ItemModel() const { return m_ItemModel; }
    Ref<SceneObject> ModelTransform() const { return m_ModelTransform; }
    Ref<SceneObject> OffsetTransform() const { return m_OffsetTransform; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnCollectedChecked(bool a_Collected);

    float m_IsInViewDelay = 2;
    float m_IsInViewTimer = 0;
    Ref<SceneObject> m_Content;
    Ref<SceneObject> m_OffsetTransform, m_ModelTransform;
    Ref<MeshRenderer> m_MeshRenderer;
    Ref<SceneObject> m_CollectCanvas;
    Ref<Image> m_FakeCollectButtonImage;
    Ref<Text> m_FakeCollectButtonText;
    Ref<Sprite> m_CollectButtonDisabledSprite;

    Ref<ARScannerItemModel> m_ItemModel;
    Ref<ARScannerController> m_Controller;
    Ref<Camera> m_Camera;
    bool m_IsDebugItem = false;

    LUM_TYPE(ARScannerItem)
};

}
