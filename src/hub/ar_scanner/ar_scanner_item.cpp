#include "hub/ar_scanner/ar_scanner_item.h"

#include "avatar/parts/textured_components.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/ar_scanner/ar_reward_controller.h"
#include "hub/ar_scanner/ar_scanner_controller.h"

LUM_DESCRIBE(Hub::ARScannerItemModel, Engine::DataAsset,
             Fields(m_ImageName, m_Template, m_ModelOffset, m_RewardItemName, m_RewardItem,
                    m_RewardTokens, m_RewardXP))
LUM_DESCRIBE_ENUM(Hub::ARItemCollectResult, Collected, NotCollected, AlreadyCollected)
LUM_DESCRIBE(Hub::ARScannerItem, Engine::Behaviour,
             Fields(m_IsInViewDelay, m_Content, m_OffsetTransform, m_ModelTransform, m_MeshRenderer,
                    m_CollectCanvas, m_FakeCollectButtonImage, m_FakeCollectButtonText,
                    m_CollectButtonDisabledSprite, OnDestroyed),
             Watched(m_IsInViewTimer, m_IsDebugItem), Methods(PingIsInView_DEBUG))

namespace Hub {

namespace {

/// The text of the collect button once the reward is the player's.
constexpr const char* AlreadyCollectedText = "Already Collected";

}

void ARScannerItem::OnCreate() {
    m_IsInViewTimer = m_IsInViewDelay;
    m_Camera = Camera::Main();
}

void ARScannerItem::OnDestroy() {
    OnDestroyed(this);
}

void ARScannerItem::Initialize(Ref<ARScannerItemModel> a_Model,
                               Ref<ARScannerController> a_Controller, bool a_IsDebugItem) {
    m_ItemModel = a_Model;
    m_Controller = a_Controller;
    m_IsDebugItem = a_IsDebugItem;
    if (const Ref<Camera> camera = a_Controller->GetCamera())
        m_Camera = camera;
    SetupModel();
}

void ARScannerItem::SetupModel() {
    m_OffsetTransform->SetLocalPosition(m_ItemModel->m_ModelOffset);
    const Ref<Avatar::ClothingMeshComponent> clothing = m_ItemModel->m_RewardItem;
    if (clothing && clothing->GetClothingMesh()) {
        m_MeshRenderer->SetMesh(clothing->GetClothingMesh()->GetMesh());
        clothing->LoadTextureFromAddressables({this, [this](Ref<Texture> texture) {
                                                   if (texture)
                                                       m_MeshRenderer->GetMaterial()->SetTexture(
                                                           texture);
                                               }});
    }
    m_Controller->RewardController()->HasRewardBeenCollected(
        m_ItemModel, {this, &ARScannerItem::OnCollectedChecked});
}

void ARScannerItem::OnCollectedChecked(bool a_Collected) {
    if (!a_Collected)
        return;
    m_FakeCollectButtonText->SetText(AlreadyCollectedText);
    m_FakeCollectButtonImage->SetSprite(m_CollectButtonDisabledSprite);
}

bool ARScannerItem::IsDisplaying() const {
    return m_Content->IsActive();
}

void ARScannerItem::OnFrame() {
    if (!m_IsDebugItem) {
        if (m_IsInViewTimer > 0) {
            m_IsInViewTimer -= Time::Delta();
            m_Content->SetActive(true);
        } else {
            m_Content->SetActive(false);
        }
    }
    if (m_Camera) {
        Vector3 target = m_Camera->GetObject()->GetPosition();
        const Vector3 from = m_CollectCanvas->GetPosition();
        target.y = from.y;
        if (Vector3::Distance(target, from) > 0.0001f)
            m_CollectCanvas->SetRotation(Quaternion::LookRotation(from - target, Vector3::Up));
    }
}

void ARScannerItem::Collect() {
    m_Controller->RewardController()->TryGiveReward(
        m_ItemModel, {this, &ARScannerItem::OnCollectRewardResult_Recieved});
}

void ARScannerItem::OnCollectRewardResult_Recieved(ARItemCollectResult a_Result) {
    switch (a_Result) {
    case ARItemCollectResult::Collected:
        AdobeAnalyticsActions::OnImageScanReward(m_ItemModel->m_RewardItemName);
        Destroy(GetObject());
        break;
    case ARItemCollectResult::AlreadyCollected:
        Destroy(GetObject());
        break;
    case ARItemCollectResult::NotCollected:
        break;
    }
}

}
