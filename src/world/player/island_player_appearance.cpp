// How an island player is dressed, shown and hidden.

#include "avatar/appearance/avatar_assets_manager.h"
#include "avatar/mesh/blank_avatar_mesh.h"
#include "core/events/static_component_events.h"
#include "engine/animation/animator/animator.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/text/text.h"
#include "hub/animation/animation_events.h"
#include "network/wire/vyx_serializer.h"
#include "world/batching/character_batch_manager.h"
#include "world/fading/fade_under_interface.h"
#include "world/player/island_player.h"
#include "world/rides/ride.h"

namespace World {

using Avatar::AvatarAssetsManager;
using enum IslandPlayer::SkinnedMeshCombiningStage;

namespace {

constexpr float OutOfSightDepth = 1000;
constexpr float FreedMeshDepth = 2000;
constexpr float TeleportInSeconds = 1;

}

void IslandPlayer::SetAppearanceData(const AppearancePtr& appearance) {
    m_LocalAppearanceData = appearance;
    if (appearance) {
        Log::Info("[Island Player] Local Appearance Data found, calling OnLocalAppearanceDataReady "
                  "immediately");
        OnAppearanceDataReady(appearance);
    } else {
        Log::Info(
            "[Island Player] Local Appearance Data is Null, querying the Avatar Assets Manager");
        AvatarAssetsManager::GetLocalAppearanceData({this, &IslandPlayer::OnAppearanceDataReady});
    }
    if (m_blankAvatarMesh)
        m_Head = m_blankAvatarMesh->GetHeadBone();
}

void IslandPlayer::UpdateAppearance(const std::string& appearanceJson) {
    AvatarAssetsManager::GetAppearanceDataFromJSON(appearanceJson,
                                                   {this, &IslandPlayer::SetAppearanceData});
}

void IslandPlayer::OnAppearanceDataReady(const AppearancePtr& appearance) {
    m_LocalAppearanceData = appearance;
    if (!m_blankAvatarMesh)
        return;
    m_NameText->GetObject()->SetActive(!IsLocallyOwned());
    m_blankAvatarMesh->UpdateAppearance(appearance);
    if (m_combiningFinalStage == StageOne) {
        UpdateAvatarMeshParent(m_VisualRoot);
        ShowPlayerModel();
        return;
    }
    // The crowd's mesh would go on showing the old clothes.
    m_batcher->RemovePlayer(this);
    m_batcher->RequestCombineSkinnedMeshesToOneAsync(this, {this, &IslandPlayer::OnCombined});
}

void IslandPlayer::OnCombined() {
    if (!m_blankAvatarMesh)
        return;
    UpdateAvatarMeshParent(m_VisualRoot);
    if (!m_blankAvatarMesh->IsSuccessfulCombine())
        return;
    // Combining shows the model, whoever wanted it hidden.
    SetModelVisible(m_IsModelWanted);
    if (IsLocallyOwned())
        m_combiningFinalStage = StageTwo;
    else if (m_combiningFinalStage == StageThree)
        m_batcher->AddPlayerToCharacterBatcher(this);

    Event<float>& emoteStarted =
        m_AnimationEventManager->GetAnimationEvents("Emote").OnAnimationStarted;
    if (!emoteStarted.Contains({this, &IslandPlayer::HoldForEmote}))
        emoteStarted.Add(this, &IslandPlayer::HoldForEmote);
    if (const auto catapultEvents = m_Animator->GetComponent<CatapultPlayerAnimatorEvents>())
        catapultEvents->SetIslandPlayer(this);
    StartRoutine(InitAnimationEvents());
}

void IslandPlayer::SetAnnouncedAppearance(const std::string& json) {
    ManuallySetDataForNetworkSync(PackAppearance(json));
}

Bytes IslandPlayer::PackAppearance(const std::string& json) {
    VyxSerializer serializer;
    serializer.Serialize(std::string_view(json));
    return serializer.GetByteArray();
}

std::string IslandPlayer::UnpackAppearance(const Bytes& data) {
    try {
        return VyxSerializer(data).DeserializeString();
    } catch (const std::exception& error) {
        Log::Warning("[Island Player] Cannot read an announced appearance: {}", error.what());
        return {};
    }
}

void IslandPlayer::UpdateAvatarMeshParent(Ref<SceneObject> parent) {
    if (m_blankAvatarMesh)
        m_blankAvatarMesh->SetParent(parent);
    else
        Log::Error("Blank avatar mesh is null for [{}].", GetName());
}

void IslandPlayer::SetCombinerBatcherReferences(Ref<SkinnedMeshCombiner> combiner,
                                                Ref<CharacterBatchManager> batcher) {
    if (m_blankAvatarMesh)
        m_blankAvatarMesh->SetCombiner(combiner);
    m_batcher = batcher;
}

void IslandPlayer::ClearUpAppearance() {
    Log::Info("[Island Player] {} - Clean Up Appearance called...", m_PlayerName);
    if (m_combiningFinalStage != StageThree)
        m_blankAvatarMesh = nullptr;
    else if (m_batcher)
        m_batcher->RemovePlayer(this);
}

void IslandPlayer::ReleaseAvatarMesh() {
    if (m_batcher)
        m_batcher->RemovePlayer(this);
    const Ref<Avatar::BlankAvatarMesh> mesh = std::exchange(m_blankAvatarMesh, nullptr);
    m_Animator = nullptr;
    m_AnimationEventManager = nullptr;
    m_Head = nullptr;
    // A mesh that is going with its player or scene is of no more use.
    if (!mesh || mesh->GetObject()->IsDoomed() || GetObject()->IsDoomed())
        return;
    SceneObject& object = *mesh->GetObject();
    object.SetName("[Avatar] Freed - " + m_PlayerName);
    object.MoveBy(Vector3::Down * FreedMeshDepth);
    object.SetParent(nullptr);
}

void IslandPlayer::HidePlayer(Ref<Object> holder) {
    m_IsPlayerHidden.Set(true, holder);
    if (!m_IsPlayerHidden)
        return;
    HidePlayerModel();
    HidePlayerName();
    HidePlayerMessage();
}

void IslandPlayer::ShowPlayer(Ref<Object> holder) {
    m_IsPlayerHidden.Set(false, holder);
    if (m_IsPlayerHidden)
        return;
    ShowPlayerModel();
    ShowPlayerName();
    ShowPlayerMessage();
}

bool IslandPlayer::IsPlayerModelHidden() const {
    return m_combiningFinalStage != StageThree && m_blankAvatarMesh &&
           m_blankAvatarMesh->IsHidden();
}

void IslandPlayer::HidePlayerModel() {
    SetModelVisible(false);
}

void IslandPlayer::ShowPlayerModel() {
    SetModelVisible(true);
}

void IslandPlayer::SetModelVisible(bool visible) {
    m_IsModelWanted = visible;
    if (m_blankAvatarMesh && !(m_batcher && m_batcher->SetMemberVisible(this, visible)))
        m_blankAvatarMesh->ShowPlayerModel(visible);
}

void IslandPlayer::HidePlayerName() {
    if (m_NameText)
        m_NameText->SetEnabled(false);
}

void IslandPlayer::SetNameColour(Color colour) {
    m_NameText->SetColor(colour);
}

void IslandPlayer::ShowPlayerName() {
    if (m_NameText)
        m_NameText->SetEnabled(true);
}

Ref<Text> IslandPlayer::GetShownName() const {
    return m_NameText && m_NameText->IsRunning() ? m_NameText : nullptr;
}

std::vector<Ref<SceneObject>> IslandPlayer::GetShownOverhead() const {
    std::vector<Ref<SceneObject>> shown;
    for (const Ref<SceneObject>& part :
         {m_ChatBubbleBackground, m_ChatBubbleBackgroundLocal, m_DiceResult, m_DiceResultLocal,
          m_ChatEmoji, m_ChatEmojiLocal})
        // The local player's own stays out of the way of a camera in the head, undrawn.
        if (const Ref<Graphic> drawn = part ? part->GetComponent<Graphic>() : nullptr;
            part && part->IsActive() && (!drawn || drawn->IsRunning()))
            shown.push_back(part);
    return shown;
}

void IslandPlayer::SetOverheadLift(float metres) {
    const float by = metres - std::exchange(m_OverheadLift, metres);
    if (by == 0)
        return;
    // Each stands on an anchor that faces the camera, so that up is up on the screen.
    for (const Ref<SceneObject>& part :
         {m_NameText ? m_NameText->GetObject()->GetParent() : nullptr,
          m_ChatBubbleBackground ? m_ChatBubbleBackground->GetParent() : nullptr})
        if (part)
            part->SetLocalPosition(part->GetLocalPosition() + Vector3::Up * by);
}

Ref<SceneObject> IslandPlayer::GetShownBubble() const {
    for (const Ref<SceneObject>& bubble : {m_ChatBubbleBackground, m_ChatBubbleBackgroundLocal})
        if (const Ref<Graphic> drawn = bubble ? bubble->GetComponent<Graphic>() : nullptr;
            bubble && bubble->IsActive() && (!drawn || drawn->IsRunning()))
            return bubble;
    return nullptr;
}

namespace {

// How high the tail's point stands, just over the name, and how far it reaches up under the
// bubble, which is drawn over it; how far from the ends of the bubble's foot it may meet it, past
// the round corners, and how far within the ends of the name's letters its point stands, in the
// bubble's units.
constexpr float TipHeight = 0, UnderTheBubble = 14, FromTheEnds = 48, TailWidth = 44, TipInset = 12;
/// How far across the tail may lean for each unit that its foot stands over its point: leaning
/// further, as to the end of a long bubble slid far aside, it is a thin wedge that reads as a
/// line of the ground.
constexpr float MostLean = 1;

/// How far a bubble that wide, slid so far aside of the middle of the name, its foot so high
/// over the tail's point in its own place, must rise for the tail to lean no further than it may,
/// its point standing as far toward the foot over the name as `tipReach`.
float FindRise(float slide, float width, float foot, float tipReach) {
    const float reach = std::max(0.f, width / 2 - FromTheEnds);
    const float across = std::max(0.f, std::abs(slide) - reach - tipReach);
    return std::max(0.f, across / MostLean - foot);
}

}

float IslandPlayer::FindBubbleRise(float slide) const {
    const Ref<SceneObject> shown = GetShownBubble();
    if (!shown)
        return 0;
    const float rise = shown == m_ChatBubbleBackground ? m_BubbleRises[0] : m_BubbleRises[1];
    const Ref<RectTransform> box = shown->GetRect();
    return FindRise(slide - m_NameShift, box->GetWidth(),
                    box->GetAnchoredPosition().y - rise + UnderTheBubble - TipHeight,
                    FindTipReach());
}

float IslandPlayer::FindTipReach() const {
    const Ref<Text> name = GetShownName();
    const std::optional<Rect> letters = name ? FadeUnderInterface::FindLetters(name) : std::nullopt;
    return letters ? std::max(0.f, letters->width / 2 - TipInset) : 0;
}

void IslandPlayer::SetNameShift(float units) {
    const float by = units - std::exchange(m_NameShift, units);
    if (by == 0)
        return;
    if (m_NameText) {
        const Ref<RectTransform> name = m_NameText->GetObject()->GetRect();
        name->SetAnchoredPosition(name->GetAnchoredPosition() + Vector2(by, 0));
    }
    // The tail points at it where it stands.
    m_BubbleShapedWidth = -1;
    SetBubbleSlide(m_BubbleSlide);
}

Ref<SceneObject> IslandPlayer::GetShownTail() const {
    const Ref<SceneObject> bubble = GetShownBubble();
    return !bubble                            ? nullptr
           : bubble == m_ChatBubbleBackground ? m_ChatBubbleTag
                                              : m_ChatBubbleTagLocal;
}

bool IslandPlayer::IsSaying() const {
    const Ref<Text> text = IsLocallyOwned() ? m_ChatLocalBubbleText : m_ChatBubbleText;
    return m_ChatBubbleTimer > 0 && text && text->IsEnabled();
}

void IslandPlayer::SetBubbleSlide(float units) {
    // Shaped once for each slide and each width of the bubble that shows, as a new line makes,
    // and of the name under it. While none shows, the name is not measured: a bubble that comes
    // has a width of its own, and is shaped afresh.
    const Ref<SceneObject> shown = GetShownBubble();
    const float width = shown ? shown->GetRect()->GetWidth() : 0;
    if (units == m_BubbleSlide && width == m_BubbleShapedWidth &&
        (!shown || FindTipReach() == m_ShapedTipReach))
        return;
    const float tipReach = FindTipReach();
    m_BubbleSlide = units;
    m_BubbleShapedWidth = width;
    m_ShapedTipReach = tipReach;
    for (const auto& [bubble, tail, risen] :
         {std::tuple(m_ChatBubbleBackground, m_ChatBubbleTag, &m_BubbleRises[0]),
          std::tuple(m_ChatBubbleBackgroundLocal, m_ChatBubbleTagLocal, &m_BubbleRises[1])}) {
        if (!bubble || !tail)
            continue;
        const Ref<RectTransform> box = bubble->GetRect(), pointer = tail->GetRect();
        // Slid aside, it rises as far as its tail must to lean no further than it may.
        Vector2 at = box->GetAnchoredPosition();
        at.y -= *risen;
        *risen = FindRise(units - m_NameShift, box->GetWidth(), at.y + UnderTheBubble - TipHeight,
                          tipReach);
        at += Vector2(units - at.x, *risen);
        box->SetAnchoredPosition(at);
        // It meets the foot as near the name's middle as the foot reaches, and points down at the
        // name from over its letters as near the foot as they reach, so that it crosses as little
        // as it may of what stands behind the speaker's head.
        const float reach = std::max(0.f, box->GetWidth() / 2 - FromTheEnds);
        const Vector2 foot(std::clamp(m_NameShift, units - reach, units + reach),
                           at.y + UnderTheBubble);
        const Vector2 tip(std::clamp(foot.x, m_NameShift - tipReach, m_NameShift + tipReach),
                          TipHeight);
        const Vector2 along = foot - tip;
        // Leaning, it widens by half of what it grows, so that it stays as plain to see, though
        // its lower edge never comes down past its point onto the name.
        const float length = along.Length(), slant = std::abs(along.x) / length;
        float half = TailWidth / 2 + (length - along.y) / 4;
        if (slant > 0)
            half = std::max(TailWidth / 2, std::min(half, along.y / slant));
        pointer->SetAnchoredPosition(tip);
        pointer->SetSize({2 * half, length});
        tail->SetLocalEulerAngles({0, 0, std::atan2(-along.x, along.y) * Math::RadToDeg});
    }
}

void IslandPlayer::SetOverheadInSight(bool isInSight) {
    if (std::exchange(m_IsOverheadInSight, isInSight) == isInSight)
        return;
    for (const Ref<SceneObject>& part :
         {m_NameText ? m_NameText->GetObject()->GetParent() : nullptr,
          m_ChatBubbleBackground ? m_ChatBubbleBackground->GetParent() : nullptr})
        if (part)
            part->SetActive(isInSight);
}

void IslandPlayer::MoveOutOfSight() {
    MoveTo(GetPosition() + Vector3::Down * OutOfSightDepth);
}

void IslandPlayer::PlayTeleportInCinematicForLocalPlayer() {
    if (IsLocallyOwned())
        StaticComponentEvents::Instance()->StartRoutine(TeleportIn());
}

Routine IslandPlayer::TeleportIn() {
    HidePlayer(GetObject());
    co_await Seconds(TeleportInSeconds);
    ShowPlayer(GetObject());
    SetEnabled(true);
}

}
