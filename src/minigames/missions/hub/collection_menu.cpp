/*
 * Builds the clue collection's grid and the two layers that open over it: a held clue's card, and
 * an enlarged view of a picture borrowed from that card. The grid is filled once when the menu is
 * created, and pressing a held item makes a card that writes its texts at once and its pictures
 * when loading ends. The panels keep their resting position and compute slide targets from it. On
 * closing, a panel turns its interaction off, plays its motion, fires its callback and then
 * destroys itself, so owners react before the object goes.
 */
#include "minigames/missions/hub/collection_menu.h"

#include "engine/base/text.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/back_key.h"
#include "minigames/framework/messages/prompt_messages.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/if_present.h"
#include "minigames/missions/hub/clue_hunt_menu.h"
#include "minigames/missions/hub/hub_screens.h"
#include "minigames/missions/hub/menu_manager.h"
#include "minigames/missions/hub/scene_loader.h"
#include "minigames/missions/hub/vantrix_minigame.h"

LUM_DESCRIBE(Dudu::Vantrix::ClueProgressMenuButton, Dudu::DefaultButton, Watched(isAnimatedIn))
LUM_DESCRIBE(Dudu::Vantrix::ClueImagePreviewPanel, Dudu::ClickableWidget,
             Fields(containerTransform, backgroundImage, scaleFactor))
LUM_DESCRIBE(Dudu::Vantrix::ClueInfoPanel, Engine::Behaviour,
             Fields(PollingMessageTemplate, ClueImagePreviewTemplate, numTextField, nameTextField,
                    titleTextField, infoTextField, branchTextField, locationTextField,
                    backgroundImage, locationImage, branchContainerTransform,
                    iconContainerTransform, locationContainerTransform, panelTransform),
             Methods(OnEventClueIconPress, OnEventLocationImagePress, OnEventClosePress))
LUM_DESCRIBE(Dudu::Vantrix::ClueHuntPlayerProgressMenu, Engine::Behaviour,
             Fields(onClosed, FoundItemTemplate, LockedItemTemplate, SpacerTemplate,
                    ClueInfoTemplate, ClueConfirmMessageTemplate, progressTextField,
                    panelContainerTransform, contentTransform, backgroundImage, canvasGroup),
             Methods(OnEventClosePress))

namespace Dudu::Vantrix {

namespace {

constexpr float ButtonTravel = 200;
constexpr float ButtonSlideSeconds = 0.2f;
constexpr float PanelMargin = 100;
constexpr float PhotoScale = 3;
// The clue's number is appended straight after the closing `#`, so clue 12 ends in "Clue #12".
constexpr std::string_view LockedClueText =
    "You must complete this mission first to uncover the details of Clue #";

// Needs a live menu manager, since the instance is dereferenced unchecked; the clue and branch
// lookups here go through it.
const VantrixDataAsset& CollectionHubData() {
    return *VantrixMenuManager::Instance()->gameData;
}

Ref<MotionManager> CollectionMotionsOf(const Component& part) {
    return part.GetComponent<MotionManager>();
}

MotionPtr Fade(Ref<Graphic> graphic, float alpha, float seconds, float delay = 0) {
    return MakeMotion<AlphaGraphicMotion>({seconds, Quadratic::easeOut, delay}, alpha, graphic);
}

// The final `true` makes the target a local position. The preview's move to the screen's centre
// leaves it out because that point is in world space.
MotionPtr CollectionMoveLocal(Ref<SceneObject> object, Vector3 to, float seconds,
                              IEase ease = Quadratic::easeOut) {
    return MakeMotion<PositionMotion>({seconds, ease}, to, object, true);
}

}

void ClueProgressMenuButton::OnStart() {
    // Both slides aim at this stored place or a fixed offset from it, never at the current
    // position, so a slide cut short by another cannot make the button drift.
    originPosition = GetRect()->GetAnchoredPosition();
}

void ClueProgressMenuButton::AnimateOut(float startDelay) {
    if (!isAnimatedIn)
        return;
    // Flips when the slide is requested, not when it ends, so a repeated call during the slide or
    // its delay adds no second motion.
    isAnimatedIn = false;
    // A button resting at x = -80 slides to x = 120, and the same stored origin brings it back.
    CollectionMotionsOf(*this)->Add(MakeMotion<AnchoredPositionMotion>(
        {ButtonSlideSeconds, Quadratic::easeIn, startDelay},
        originPosition + Vector2::Right * ButtonTravel, GetRect()));
}

void ClueProgressMenuButton::AnimateIn(float startDelay) {
    if (isAnimatedIn)
        return;
    isAnimatedIn = true;
    CollectionMotionsOf(*this)->Add(MakeMotion<AnchoredPositionMotion>(
        {ButtonSlideSeconds, Quadratic::easeOut, startDelay}, originPosition, GetRect()));
}

// Call before AnimateIn. The layout has to be read while the picture is still under its own
// holder, because changing the parent changes what those values are relative to.
void ClueImagePreviewPanel::SetContent(Ref<SceneObject> image) {
    imageObject = image;
    // A picture without a rect leaves `m_ContentLayout` empty, and PutContentBack then keeps its
    // world pose instead of restoring a layout.
    if (const Ref<RectTransform> rect = image->GetRect()) {
        m_ContentLayout = Layout{.anchorMin = rect->GetAnchorMin(),
                                 .anchorMax = rect->GetAnchorMax(),
                                 .pivot = rect->GetPivot(),
                                 .anchoredPosition = rect->GetAnchoredPosition(),
                                 .sizeDelta = rect->GetSizeDelta(),
                                 .depth = image->GetLocalPosition().z,
                                 .rotation = image->GetLocalRotation(),
                                 .scale = image->GetLocalScale(),
                                 .siblingIndex = image->GetSiblingIndex()};
    }
    // The container moves onto the picture before taking it, so that scaling and turning the
    // container works around the picture's own position. The other order would drag the picture
    // along with the move.
    containerTransform->SetPosition(image->GetPosition());
    // AnimateOut returns the container to this world position.
    originPostion = image->GetPosition();
    image->SetParent(containerTransform, true);
}

void ClueImagePreviewPanel::OnLateFrame() {
    // The card it was made under may still be easing back from its press.
    CoverCanvas(GetComponentInParent<Canvas>()->GetRootCanvas()->GetRect()->GetWorldCorners());
    // Escape puts the picture back as a tap does, before the card under it closes.
    if (isInteractionEnabled && Dudu::BackKey::Claim(*GetObject()))
        AnimateOut();
}

// Expresses the canvas corners in the parent's space and turns them into offsets from the parent's
// edges. With a centred 400 by 300 parent, the edges are (-200, -150) and (200, 150); canvas
// corners at (-960, -540) and (960, 540) give offsets of (-760, -390) and (760, 390).
void ClueImagePreviewPanel::CoverCanvas(const std::array<Vector3, 4>& corners) {
    // Made under a small card, it still dims the whole screen and takes every tap.
    const Ref<SceneObject> parent = GetObject()->GetParent();
    const Ref<RectTransform> rect = GetRect();
    const Ref<RectTransform> parentRect = parent->GetRect();
    const Vector2 parentMin = -Vector2::Scale(parentRect->GetPivot(), parentRect->GetSize());
    const Vector2 parentMax = parentMin + parentRect->GetSize();
    // Going through the parent's inverse transform cancels its current scale. That scale can
    // change from frame to frame, which is why OnLateFrame repeats the whole calculation.
    const Vector3 low = parent->InverseTransformPoint(corners[0]);
    const Vector3 high = parent->InverseTransformPoint(corners[2]);
    // Anchors stretched over the parent make the offsets count from its edges, which is why the
    // parent's minimum and maximum are subtracted below.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsets(Vector2(low.x, low.y) - parentMin, Vector2(high.x, high.y) - parentMax);
}

// Does nothing if there is no picture or no home to return it to.
void ClueImagePreviewPanel::PutContentBack(Ref<SceneObject> home) {
    if (!imageObject || !home)
        return;
    // Keeps the world pose only when no layout was saved; otherwise the values below replace the
    // pose.
    imageObject->SetParent(home, !m_ContentLayout);
    if (!m_ContentLayout)
        return;
    imageObject->SetSiblingIndex(m_ContentLayout->siblingIndex);
    const Ref<RectTransform> rect = imageObject->GetRect();
    // Its own layout, not the world pose it had when taken: a press on the button that holds it
    // had scaled its holder then.
    const Layout& layout = *m_ContentLayout;
    // Anchors and pivot go first, because the size and anchored position that follow are measured
    // against them.
    rect->SetAnchors(layout.anchorMin, layout.anchorMax);
    rect->SetPivot(layout.pivot);
    rect->SetSizeDelta(layout.sizeDelta);
    rect->SetAnchoredPosition(layout.anchoredPosition);
    // Takes x and y as the anchored position has just placed them and replaces only the depth.
    const Vector3 at = imageObject->GetLocalPosition();
    imageObject->SetLocalPosition({at.x, at.y, layout.depth});
    imageObject->SetLocalRotation(layout.rotation);
    imageObject->SetLocalScale(layout.scale);
}

void ClueImagePreviewPanel::AnimateIn() {
    backgroundImage->SetAlpha(0);
    const auto corners =
        GetComponentInParent<Canvas>()->GetRootCanvas()->GetRect()->GetWorldCorners();
    // Sized here as well as in OnLateFrame, so the panel covers the canvas from the moment it
    // starts to open.
    CoverCanvas(corners);
    // The midpoint of two opposite corners is the canvas centre in world space: (0, 0) and (1920,
    // 1080) give (960, 540).
    const Vector3 middle = (corners[0] + corners[2]) / 2;
    CollectionMotionsOf(*this)->Add(
        MakeGroup({MakeMotion<RotationMotion>({0.4f}, Vector3(0, 0, 4), containerTransform, true),
                   MakeMotion<ScaleMotion>({0.8f, Back::easeOut}, scaleFactor, containerTransform),
                   MakeMotion<PositionMotion>({0.4f}, middle, containerTransform),
                   Fade(backgroundImage, 0.3f, 0.2f)}));
    Dudu::IfPresent::PlayAudio(*this, "whooshIn");
}

void ClueImagePreviewPanel::OnPointerClick(const PointerEvent& pointer) {
    if (MayClick(pointer))
        AnimateOut();
}

void ClueImagePreviewPanel::AnimateOut() {
    // Cleared first, so OnLateFrame stops claiming the back key while the picture travels home.
    // Otherwise a second Escape would start another closing group and run `onClose` twice.
    isInteractionEnabled = false;
    auto group =
        MakeGroup({MakeMotion<ScaleMotion>({0.3f}, 1.0f, containerTransform),
                   MakeMotion<PositionMotion>({0.3f}, originPostion, containerTransform),
                   MakeMotion<RotationMotion>({0.2f}, Vector3::Zero, containerTransform, true),
                   Fade(backgroundImage, 0, 0.2f)});
    // The picture still hangs under the container at this point. `onClose` has to hand it back to
    // its card before the panel is destroyed.
    group->onComplete = {this, [this] {
                             onClose();
                             Destroy(GetObject());
                         }};
    CollectionMotionsOf(*this)->Add(group);
    Dudu::IfPresent::PlayAudio(*this, "whooshOut");
}

void ClueInfoPanel::OnCreate() {
    // Read before AnimateIn moves the panel; both slides are measured from it.
    panelOriginPosition = panelTransform->GetLocalPosition();
    m_Loader = std::make_unique<ResourcesLoader>(Ref<Behaviour>(this));
}

void ClueInfoPanel::OnDestroy() {
    m_Loader->UnloadAll();
}

// Looks the clue up by name, then its branch by the clue's type. Texts appear immediately, while
// the icon, photo and badge are queued in the loader and shown together by ShowLoaded.
void ClueInfoPanel::SetData(const std::string& name) {
    const VantrixInfoData& clue = CollectionHubData().GetClueInfo(name);
    const VantrixFamilyBranchData& branch = CollectionHubData().GetFamilyBranch(clue.branchType);
    numTextField->SetText(std::to_string(clue.num));
    nameTextField->SetText(Strings::ToUpper(clue.name));
    titleTextField->SetText(clue.title);
    locationTextField->SetText(LocationOf(clue));
    branchTextField->SetText(Strings::ToUpper(branch.name));
    infoTextField->SetText(clue.info);
    // Collects the waiting messages so that the load callback can remove exactly these. Only the
    // icon and photo places get one; the badge's place stays empty until loading ends.
    std::vector<Ref<SceneObject>> waiting;
    for (const Ref<SceneObject>& container : {iconContainerTransform, locationContainerTransform}) {
        const auto polling = Instantiate<PollingMessage>(PollingMessageTemplate, container);
        polling->AnimateIn(1);
        waiting.push_back(polling->GetObject());
    }
    // The file name is the clue's name with its spaces removed and each word capitalised: "old
    // key" becomes "OldKey".
    m_Loader->AddPath<Template>(
        "clueIcon", ResourcePathNames::Format(ResourcePathNames::CLUE_ICON_LARGE_FILE_PATH,
                                              CamelCase(clue.name)));
    m_Loader->AddPath<Sprite>("locationImage",
                              ResourcePathNames::Format(ResourcePathNames::LOCATION_IMAGE_FILE_PATH,
                                                        clue.countryFileName));
    m_Loader->AddPath<Template>(
        "branchIcon",
        ResourcePathNames::Format(ResourcePathNames::BRANCH_ICON_INFO_FILE_PATH, branch.name));
    // Started only after the three paths are queued. The callback holds its own copy of the list,
    // which outlives this call.
    m_Loader->LoadAll({this, [this, waiting] { ShowLoaded(waiting); }});
}

void ClueInfoPanel::ShowLoaded(std::vector<Ref<SceneObject>> waiting) {
    locationImage->SetSprite(m_Loader->GetAsset<Sprite>("locationImage"));
    // A badge or icon that did not load is skipped. `clueIconObject` then stays empty, and
    // pressing the icon's place does nothing.
    if (const Ref<Template> badge = m_Loader->GetAsset<Template>("branchIcon"))
        branchIconObject = Instantiate(badge, branchContainerTransform);
    if (const Ref<Template> icon = m_Loader->GetAsset<Template>("clueIcon")) {
        clueIconObject = Instantiate(icon, iconContainerTransform);
        // The card shows the plain icon, so these two children are removed where the template has
        // them.
        for (const char* extra : {"glow", "particleEffect"}) {
            if (const Ref<SceneObject> child = clueIconObject->FindChild(extra))
                Destroy(child);
        }
        // Without a canvas of its own the icon is drawn by the one it sits under, in the card and
        // later in the preview.
        if (const Ref<Canvas> own = clueIconObject->GetComponent<Canvas>())
            Destroy(own);
    }
    for (const Ref<SceneObject>& each : waiting) {
        // A message may already have gone by the time loading ends.
        if (each)
            Destroy(each);
    }
}

// The panel's height plus the margin: a panel 600 high moves 700 down.
float ClueInfoPanel::GetDrop() const {
    return panelTransform->GetRect()->GetHeight() + PanelMargin;
}

void ClueInfoPanel::AnimateIn() {
    // The start pose is set before the motion is added, so the card does not flash at its resting
    // place.
    panelTransform->SetLocalPosition(panelOriginPosition + Vector3::Down * GetDrop());
    backgroundImage->SetAlpha(0);
    CollectionMotionsOf(*this)->Add(
        MakeGroup({CollectionMoveLocal(panelTransform, panelOriginPosition, 0.3f),
                   Fade(backgroundImage, 0.5f, 0.2f)}));
    Dudu::IfPresent::PlayAudio(*this, "whooshIn");
}

void ClueInfoPanel::AnimateOut() {
    isInteractionEnabled = false;
    // The canvas group is optional on the card; the flag above is what OnEventClosePress checks.
    if (const Ref<CanvasGroup> group = GetComponent<CanvasGroup>())
        group->SetInteractable(false);
    auto group = MakeGroup(
        {CollectionMoveLocal(panelTransform, panelOriginPosition + Vector3::Down * GetDrop(), 0.3f),
         Fade(backgroundImage, 0, 0.2f)});
    group->onComplete = {this, [this] {
                             onClosed();
                             Destroy(GetObject());
                         }};
    CollectionMotionsOf(*this)->Add(group);
    Dudu::IfPresent::PlayAudio(*this, "whooshOut");
}

void ClueInfoPanel::OnEventClosePress() {
    if (isInteractionEnabled)
        AnimateOut();
}

// Lends the picture to a preview made beside the card, under the card's parent, and not inside the
// card. The scale and content must be set before AnimateIn, which reads the scale and moves the
// container that SetContent placed.
void ClueInfoPanel::Preview(Ref<SceneObject> image, float scale, Ref<SceneObject> home) {
    if (!image)
        return;
    const auto preview =
        Instantiate<ClueImagePreviewPanel>(ClueImagePreviewTemplate, GetObject()->GetParent());
    preview->scaleFactor = scale;
    preview->SetContent(image);
    preview->AnimateIn();
    // Returns the picture to the holder it came from once the closing motion has finished.
    preview->onClose = {this, [preview, home] { preview->PutContentBack(home); }};
}

// The icon exists only after loading, so an earlier press passes an empty reference and Preview
// returns.
void ClueInfoPanel::OnEventClueIconPress() {
    Preview(clueIconObject, 2, iconContainerTransform);
}

void ClueInfoPanel::OnEventLocationImagePress() {
    Preview(locationImage ? locationImage->GetObject() : nullptr, PhotoScale,
            locationContainerTransform);
}

// Fills the grid once from the player's record at creation; clues earned later do not alter an
// open menu.
void ClueHuntPlayerProgressMenu::OnCreate() {
    panelOriginPosition = panelContainerTransform->GetLocalPosition();
    const PlayerGameData& player = VantrixPlayerUtil::GetPlayer();
    progressTextField->SetText(
        fmt::format("{}/{}", player.CluesEarned(), GameConstants::CLUE_TOTAL));
    std::vector<const VantrixInfoData*> clues;
    for (const VantrixInfoData& clue : CollectionHubData().clues) {
        // Entries with no game or no name are placeholders and get no item.
        if (clue.gameType != GameType::NONE && clue.name != ClueNameConstants::NONE)
            clues.push_back(&clue);
    }
    // Orders the items by clue number, whatever the data's order: 3, 1, 2 is shown as 1, 2, 3.
    // Equal numbers keep their order in the data.
    std::ranges::stable_sort(clues, {}, &VantrixInfoData::num);
    for (const VantrixInfoData* clue : clues)
        AddItem(*clue, player);
    // Added last so that it follows the final clue in the content.
    Instantiate(SpacerTemplate, contentTransform);
}

void ClueHuntPlayerProgressMenu::AddItem(const VantrixInfoData& clue,
                                         const PlayerGameData& player) {
    // The handler below outlives this call, so it captures a copy of the name and not a reference
    // to the clue.
    const std::string name = clue.name;
    if (player.HasClue(name)) {
        const auto item = Instantiate<ClueHuntFoundMenuItem>(FoundItemTemplate, contentTransform);
        item->SetData(name);
        // A new card is made for each press. SetData comes first, so the texts are in place when
        // the card slides up.
        item->onClicked.Add(this, [this, name] {
            const auto card = Instantiate<ClueInfoPanel>(ClueInfoTemplate, panelContainerTransform);
            card->SetData(name);
            card->AnimateIn();
        });
        return;
    }
    const auto item = Instantiate<ClueHuntLockedMenuItem>(LockedItemTemplate, contentTransform);
    item->SetData(name);
    const int num = clue.num;
    item->onClicked.Add(this, [this, num] {
        const auto message =
            Instantiate<ConfirmMessage>(ClueConfirmMessageTemplate, panelContainerTransform);
        message->backgroundAlpha = 0.5f;
        message->SetLabelText(fmt::format("{}{}", LockedClueText, num));
        message->AnimateIn();
    });
}

float ClueHuntPlayerProgressMenu::GetScreenWidth() const {
    return GetRect()->GetWidth();
}

void ClueHuntPlayerProgressMenu::AnimateIn(float startDelay) {
    // The HUD may be absent; when present, its button leaves at once, without waiting for
    // `startDelay`.
    if (const Ref<ClueHud> hud = ClueHud::Instance())
        hud->clueProgressMenuButton->AnimateOut(0);
    // Starts one full menu width to the right, so a menu 1920 wide slides in from x + 1920.
    panelContainerTransform->SetLocalPosition(panelOriginPosition +
                                              Vector3::Right * GetScreenWidth());
    backgroundImage->SetAlpha(0);
    auto group = MakeGroup({CollectionMoveLocal(panelContainerTransform, panelOriginPosition, 0.5f),
                            Fade(backgroundImage, 0.4f, 0.3f)});
    // Set on the group, so the slide and the fade are held back together.
    group->startDelay = startDelay;
    CollectionMotionsOf(*this)->Add(group);
    Dudu::IfPresent::PlayAudio(*this, "whooshIn");
}

void ClueHuntPlayerProgressMenu::AnimateOut(float startDelay) {
    // The flag stops a second close press, and the canvas group stops the items from reacting
    // while the menu leaves.
    isInteractionEnabled = false;
    canvasGroup->SetInteractable(false);
    canvasGroup->SetTakesPointer(false);
    auto group = MakeGroup(
        {CollectionMoveLocal(panelContainerTransform,
                             panelOriginPosition + Vector3::Right * GetScreenWidth(), 0.2f),
         Fade(backgroundImage, 0, 0.5f)});
    group->startDelay = startDelay;
    // The slide takes 0.2 seconds but the fade takes 0.5, and this waits for both. The HUD button
    // therefore starts back 0.6 seconds after the group starts, counting its own 0.1 delay.
    group->onComplete = {this, [this] {
                             onClosed();
                             if (const Ref<ClueHud> hud = ClueHud::Instance())
                                 hud->clueProgressMenuButton->AnimateIn(0.1f);
                             Destroy(GetObject());
                         }};
    CollectionMotionsOf(*this)->Add(group);
    Dudu::IfPresent::PlayAudio(*this, "whooshOut");
}

void ClueHuntPlayerProgressMenu::OnEventClosePress() {
    if (isInteractionEnabled)
        AnimateOut(0);
}

}
