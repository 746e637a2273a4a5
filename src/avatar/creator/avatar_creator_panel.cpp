/*
 * Runs the avatar creator screen, which lets the player edit a look on a doll and then confirm it.
 * Opening the panel requests the stored look, and SetupBlankAvatar turns the answer into a working
 * copy and sets m_HasUpdatedBlankAvatar, without which parts, randomising and the done button are
 * ignored. Part changes go to the doll first and are copied back into the edited look from there.
 * A camera draws the doll into a texture that follows the size of the display image. The done
 * button compares the edited look with the starting one, saves it and, in the creator scene, loads
 * an island.
 */
#include "avatar/creator/avatar_creator_panel.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "avatar/creator/outfit_change_trophies.h"
#include "avatar/creator/part_grids.h"
#include "avatar/mesh/blank_avatar_mesh.h"
#include "core/save/vyx_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/widgets/button.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/profile/portraits/avatar_portrait_creator.h"
#include "ui/dialogs/vyx_dialog.h"
#include "ui/loading/generic_loading_helpers.h"
#include "ui/screens/screen_canvas.h"
#include "world/session/island_model.h"
#include "world/tutorial/tutorial_manager.h"

LUM_DESCRIBE(Avatar::AvatarCreatorPanel, Engine::Behaviour,
             Fields(m_blankAvatarTemplate, m_WorldSpaceContent, m_avatarDisplayPosition,
                    m_FaceCamera, m_WardrobeCamera, m_AvatarDisplayImage, m_LoadingObject,
                    m_FaceBackground, m_WardrobeBackground, m_BackgroundImage, m_CharacterArea,
                    m_AvatarCreator, m_AnchorHeightMax, m_DelayToInvokeSafetyCheck,
                    m_IntialAssetsToShow, m_FirstFaceCategoryButton, m_FirstWardrobeCategoryButton,
                    m_FaceSideMenu, m_WardrobeSideMenu, m_FaceEditorButtonLeft,
                    m_FaceEditorButtonRight, m_WardrobeEditorButtonLeft,
                    m_WardrobeEditorButtonRight, m_RandomiserButton, m_DoneButton, m_BackButton,
                    m_SaveButtonText, m_SavedButtonText, m_DoneButtonTick),
             Methods(FaceEditorButtonClicked, WardrobeEditorButtonClicked))

namespace Avatar {

using enum AVATARPIECE;

namespace {

constexpr float DollScale = 10;
/// Beyond the reach of the scene's own cameras.
constexpr Vector3 StagePosition{0, -2000, 0};
// A change in the display size can go unnoticed for about this long.
constexpr float DisplayCheckSeconds = 1;
// Added after a garment's textures have loaded, before the spinner gives way to the doll.
constexpr float GarmentSpinnerSeconds = 0.5f;
constexpr float TextAnimTime = 0.75f;

// The blend factor is the elapsed share of TextAnimTime: with 0.25 of 0.75 seconds remaining it is
// about 0.67. The parameters are taken by value because the coroutine keeps using them after it
// has been suspended.
Routine Fade(Ref<Graphic> graphic, Color from, Color to) {
    for (float remaining = TextAnimTime; remaining > 0; remaining -= Time::Delta()) {
        graphic->SetColor(Color::Lerp(from, to, 1 - remaining / TextAnimTime));
        co_await EndOfFrame();
    }
    // The loop ends without drawing a factor of exactly 1, so the final colour is set here.
    graphic->SetColor(to);
}

}

void AvatarCreatorPanel::OnCreate() {
    m_LoadingScreen = std::make_shared<CustomHandledProgressContainer>(nullptr, "", false, "");
    m_LoadingScreen->SetProgress(1);
    m_WorldSpaceContent->SetParent(nullptr, false);
    // With no parent left, the local position is also the position in the world.
    m_WorldSpaceContent->SetLocalPosition(StagePosition);
    // No longer a child of the panel, the stage would outlive it without this tie.
    DestroyWith(Ref(this), m_WorldSpaceContent);

    m_BackButton->SetActive(false);
    // No display texture exists yet, so this picks the menu and the first wardrobe category but
    // leaves both cameras off.
    WardrobeEditorButtonClicked();
    m_RandomiserButton->OnClick.Add(this, &AvatarCreatorPanel::OnRandomiseAppearanceData);
    m_DoneButton->OnClick.Add(this, &AvatarCreatorPanel::OnDone);

    m_IsInCreatorScene = Scenes::GetActive()->GetName() == SceneName;
    if (!m_IsInCreatorScene) {
        m_BackgroundImage->SetActive(false);
        SetupUIForUseWithPlayerProfileUI();
    }

    // Both colours are read before any fade has run, since PlaySavedAnimation changes the alpha
    // and needs the full colours to return to.
    m_TextNormalColor = m_SavedButtonText->GetColor();
    m_TickNormalColor = m_DoneButtonTick->GetColor();
    m_SaveButtonText->GetObject()->SetActive(true);
    m_SavedButtonText->GetObject()->SetActive(false);

    const Ref<vyxEventUI_ScreenCanvas> canvas = GetComponent<vyxEventUI_ScreenCanvas>();
    canvas->OnOpenScreenEvent.Add(this, &AvatarCreatorPanel::OnOpened);
    canvas->OnCloseScreenEvent.Add(this, &AvatarCreatorPanel::OnClosed);
    // The delay runs from creation, not from opening, so the check can come before OnOpened has
    // spawned a doll.
    CallLater(m_DelayToInvokeSafetyCheck, {this, &AvatarCreatorPanel::SafetySetupCheck});
}

void AvatarCreatorPanel::OnStart() {
    if (m_IntialAssetsToShow)
        m_IntialAssetsToShow->OnButtonClick();
}

void AvatarCreatorPanel::SetupUIForUseWithPlayerProfileUI() {
    // Only the upper edge moves, and the horizontal anchor is kept. With the default of 0.855 the
    // areas end at 85.5% of their parent's height.
    for (const Ref<RectTransform>& area : {m_CharacterArea, m_AvatarCreator})
        area->SetAnchorMax({area->GetAnchorMax().x, m_AnchorHeightMax});
}

void AvatarCreatorPanel::OnOpened() {
    LoadingScreenManager::Instance()->ReplaceLoadingScreen(m_LoadingScreen);
    m_hasDoneEventBeenCalled = false;
    m_WorldSpaceContent->SetActive(true);
    // The doll is spawned before the look is requested, so that it is there when the answer comes.
    SpawnDoll();
    AvatarAssetsManager::GetLocalAppearanceData({this, &AvatarCreatorPanel::SetupBlankAvatar});
    WardrobeEditorButtonClicked();
    // Stopping the earlier routine keeps repeated openings from leaving several watchers running.
    m_DisplaySizeWatcher.Stop();
    m_DisplaySizeWatcher = StartRoutine(WatchDisplaySize());
}

void AvatarCreatorPanel::OnClosed() {
    m_WorldSpaceContent->SetActive(false);
}

void AvatarCreatorPanel::CheatMenuDraw() {
    vyxCheats::Toggle("Show All Components", &AvatarAssetsManager::DebugIsShowingAllAssets,
                      &AvatarAssetsManager::DebugShowAllAssets, "Avatar Creator");
}

// The doll

void AvatarCreatorPanel::SpawnDoll() {
    // Callers may ask for the doll at any time; a second call keeps the existing one.
    if (m_blankAvatarReference)
        return;
    m_blankAvatarReference = Instantiate(m_blankAvatarTemplate, m_avatarDisplayPosition);
    m_blankAvatarReference->GetObject()->SetLocalScale(Vector3::One * DollScale);
    m_blankAvatarReference->GetObject()->SetName("[Avatar Creator Doll]");
}

// Kept apart from SpawnDoll so that each path of SetupBlankAvatar can choose the moment: at once
// for a saved or fully random look, after the greeting's Ok for a new player.
void AvatarCreatorPanel::RevealDoll() {
    m_blankAvatarReference->SetLayerForAvatar(Layers::FromName("UI"));
}

void AvatarCreatorPanel::SetupBlankAvatar(AppearancePtr appearance) {
    // Another loading screen may have taken over in the meantime, and that one must not be ended
    // here.
    if (LoadingScreenManager::Instance()->GetActiveProgressContainer() == m_LoadingScreen)
        LoadingScreenManager::Instance()->EndLoadingScreen(m_LoadingScreen);
    SpawnDoll();

    // The edited look is a copy, so trying on parts leaves the record that was passed in unchanged
    // until the player confirms.
    m_TemporaryAppearanceData = appearance ? std::make_shared<AvatarAppearanceData>(*appearance)
                                           : std::make_shared<AvatarAppearanceData>();
    // Until a saved look is known, both pointers share one object. Edits made in place, such as
    // the randomising below, then show no difference between start and edited look.
    m_startCheckedAppearanceData = m_TemporaryAppearanceData;
    if (!appearance) {
        Log::Error("[Avatar Creator Panel] SetupBlankAvatar called with null data!!!");
        AvatarAssetsManager::RandomisePersonal(m_TemporaryAppearanceData.get());
        AvatarAssetsManager::RandomiseWardrobe(m_TemporaryAppearanceData.get());
        RevealDoll();
    } else if (AvatarAssetsManager::HasData()) {
        m_startCheckedAppearanceData = appearance;
        RevealDoll();
    } else {
        GreetNewPlayer();
    }
    // This comes after the branches because two of them still alter the look, and one update
    // brings their result to the doll.
    m_blankAvatarReference->UpdateAppearance(m_TemporaryAppearanceData);
    m_HasUpdatedBlankAvatar = true;
    // The grid may have been filled before the save was in.
    AvatarGridSelectionPanel::NeedOwnedItemsUpdated = true;
}

void AvatarCreatorPanel::GreetNewPlayer() {
    vyxDialog::DisplayDialog("Express yourself!", "Choose your features and an outfit.", "Ok",
                             {this, &AvatarCreatorPanel::RevealDoll});
    Log::Warning("[Avatar Creator Panel] SetupBlankAvatar method called but this isn't saved "
                 "appearance data");
    // Only the clothes are randomised, as the features are left for the player to choose. The
    // default top has to follow, or the random outfit would replace it.
    AvatarAssetsManager::RandomiseWardrobe(m_TemporaryAppearanceData.get());
    if (const Clothing top = AvatarAssetsManager::GetSpecificVRNADefaultTop())
        m_TemporaryAppearanceData->SelectedTops = top;
}

void AvatarCreatorPanel::SafetySetupCheck() {
    if (m_HasUpdatedBlankAvatar)
        return;
    // Used when no look has arrived in time. An empty look that isn't null takes the normal path,
    // so HasData still decides whether the player is greeted.
    SetupBlankAvatar(std::make_shared<AvatarAppearanceData>());
    // The greeting would hold the doll back until its Ok; here it is shown without waiting.
    RevealDoll();
}

void AvatarCreatorPanel::UpdateBlankAvatar(const AppearancePtr& appearance) {
    if (!appearance)
        return Log::Error("[Avatar Creator Panel] UpdateBlankAvatar method called but provided "
                          "appearance data is null!");
    // The pointer is adopted, not the contents, so later edits by TakeLookFromDoll write into the
    // caller's object.
    m_TemporaryAppearanceData = appearance;
    m_blankAvatarReference->UpdateAppearance(appearance);
}

void AvatarCreatorPanel::OnRandomiseAppearanceData() {
    if (!m_HasUpdatedBlankAvatar)
        return;
    AvatarAssetsManager::RandomiseWardrobe(m_TemporaryAppearanceData.get());
    AvatarAssetsManager::RandomisePersonal(m_TemporaryAppearanceData.get());
    // The look was randomised in place, so this call serves to bring the doll up to date.
    UpdateBlankAvatar(m_TemporaryAppearanceData);
}

void AvatarCreatorPanel::ChangeAsset(Ref<AvatarComponent> part) {
    if (!m_HasUpdatedBlankAvatar)
        return;
    const AVATARPIECE piece = part->GetComponentType();
    // The range test relies on the clothing kinds lying together in AVATARPIECE, from TOP to
    // FRONT. Other valid kinds are personal parts, and those enter the edited look only if the
    // doll accepts them.
    if (piece >= TOP && piece <= FRONT)
        ChangeClothing(piece, part.As<ClothingMeshComponent>());
    else if (piece != INVALID && m_blankAvatarReference->ChangePersonalComponenet(piece, part))
        TakeLookFromDoll();
}

// Garments and accessories, the kinds from HAT on, enter the edited look at different moments. A
// garment is copied as soon as the doll accepts it, while an accessory is copied when its textures
// have loaded.
void AvatarCreatorPanel::ChangeClothing(AVATARPIECE piece, Clothing item) {
    const bool isAccessory = piece >= HAT;
    const auto onTexturesLoaded = [this, isAccessory] {
        if (isAccessory) {
            ShowSpinner(false);
            TakeLookFromDoll();
        } else {
            CallLater(GarmentSpinnerSeconds, {this, [this] { ShowSpinner(false); }});
        }
    };
    // The spinner must be on before the change is requested; if the callback ran during that call,
    // showing it afterwards would leave it on.
    ShowSpinner(true);
    if (m_blankAvatarReference->ChangeWardrobeComponent(piece, item, {this, onTexturesLoaded}) &&
        !isAccessory)
        TakeLookFromDoll();
}

void AvatarCreatorPanel::TakeLookFromDoll() {
    // Copies into the existing object instead of replacing it, so whoever holds the pointer sees
    // the new parts.
    m_TemporaryAppearanceData->CopyAppearanceData(*m_blankAvatarReference->GetSetAppearanceData());
}

void AvatarCreatorPanel::ShowSpinner(bool shown) {
    m_LoadingObject->SetActive(shown);
    m_AvatarDisplayImage->SetEnabled(!shown);
}

// The two editors and their views

void AvatarCreatorPanel::ShowEditor(bool face) {
    // The face menu's active state also serves as the record of which editor is open:
    // RecreateAvatarDisplayTexture reads it to choose the camera.
    m_FaceSideMenu->SetActive(face);
    m_WardrobeSideMenu->SetActive(!face);
    m_FaceEditorButtonRight->SetActive(face);
    m_WardrobeEditorButtonLeft->SetActive(face);
    m_FaceEditorButtonLeft->SetActive(!face);
    m_WardrobeEditorButtonRight->SetActive(!face);
    (face ? m_FirstFaceCategoryButton : m_FirstWardrobeCategoryButton)->OnButtonClick();
    ToggleAvatarCamera(face);
    ToggleAvatarBackground(face);
}

void AvatarCreatorPanel::ToggleAvatarCamera(bool face) {
    // Without a texture a camera would draw over the screen.
    const Ref<Camera> active =
        m_AvatarCreatorDisplayTexture ? (face ? m_FaceCamera : m_WardrobeCamera) : nullptr;
    for (const Ref<Camera>& camera : {m_FaceCamera, m_WardrobeCamera}) {
        // The idle camera gives up the texture as well, so at most one camera draws into it.
        camera->SetTarget(camera == active ? m_AvatarCreatorDisplayTexture : nullptr);
        camera->SetEnabled(camera == active);
    }
}

void AvatarCreatorPanel::ToggleAvatarBackground(bool face) {
    m_FaceBackground->SetEnabled(face);
    m_WardrobeBackground->SetEnabled(!face);
}

// Compares the image's size in pixels with the texture. The first pass finds no texture and
// creates it, which is also what first turns a camera on.
Routine AvatarCreatorPanel::WatchDisplaySize() {
    while (true) {
        // The rect is in canvas units, so the scale factor converts it: a width of 400.4 at a
        // scale of 1.5 is 600.6 and rounds to 601.
        const Vector2 size = m_AvatarDisplayImage->GetRect()->GetSize() *
                             m_AvatarDisplayImage->GetCanvas()->GetScaleFactor();
        // An image without any extent yet would ask for a texture of size 0, hence the minimum of
        // 1.
        const int width = std::max(Math::RoundToInt(size.x), 1);
        const int height = std::max(Math::RoundToInt(size.y), 1);
        const Ref<RenderTexture> texture = m_AvatarCreatorDisplayTexture;
        if (!texture || texture->GetWidth() != width || texture->GetHeight() != height)
            RecreateAvatarDisplayTexture(width, height);
        co_await Seconds(DisplayCheckSeconds);
    }
}

void AvatarCreatorPanel::RecreateAvatarDisplayTexture(int width, int height) {
    if (!m_AvatarCreatorDisplayTexture)
        m_AvatarCreatorDisplayTexture = CreateAsset<RenderTexture>(this);
    m_AvatarCreatorDisplayTexture->SetSize(width, height);
    m_AvatarDisplayImage->SetTexture(m_AvatarCreatorDisplayTexture);
    // Earlier calls made without a texture left both cameras off, so the choice is made again now
    // that there is one.
    ToggleAvatarCamera(m_FaceSideMenu->IsActiveSelf());
}

// The done button

void AvatarCreatorPanel::OnDone() {
    // The first flag blocks further presses while an island loads. It is set only in the creator
    // scene, so elsewhere the button can be used again and again.
    if (m_hasDoneEventBeenCalled || !m_HasUpdatedBlankAvatar)
        return;
    // Counting comes before the save because the starting look can be the stored record itself. It
    // also comes before LeaveForIsland, so a press that first sets the tutorial key there doesn't
    // yet count.
    CountOutfitChangeTrophies(*m_startCheckedAppearanceData, *m_TemporaryAppearanceData);
    AvatarAssetsManager::WeeklyOutfitChangeTrophyCheck();
    OnAppearanceChanged();
    // A press during a running animation still saves, but doesn't start a second one that would
    // fight over the same texts.
    if (!std::exchange(m_IsPlayingSavedTextAnim, true))
        StartRoutine(PlaySavedAnimation());
    AvatarAssetsManager::SaveLocalAppearanceData(m_TemporaryAppearanceData);
    if (m_IsInCreatorScene)
        LeaveForIsland();
    Hub::AvatarPortraitCreator::CreateLocal(m_TemporaryAppearanceData);
}

void AvatarCreatorPanel::LeaveForIsland() {
    using Tutorial = World::TutorialFlags;
    m_hasDoneEventBeenCalled = true;

    // Must precede the read of the same key below: a tutorial that can't be finished is marked as
    // completed, and the player goes to EVENT or MAIN instead of TUTO.
    if (!World::DedodiviVidavu_TutorialManager::CanBeFinished())
        vyxPrefs::Set(Tutorial::CompletedTutorialString, true);

    World::IslandID destination = World::IslandID::TUTO;
    if (vyxPrefs::GetValueOr(Tutorial::CompletedTutorialString, false)) {
        destination =
            Tutorial::JoinedFromEventPopup ? World::IslandID::EVENT : World::IslandID::MAIN;
    } else {
        Tutorial::TutorialActive = true;
        Tutorial::PlayedTutorialMinigame = false;
        vyxPrefs::Set(Tutorial::StartedTutorialString, true);
    }
    Hub::AdobeAnalyticsActions::OnPlayRegistered();

    const Ref<World::IslandModel> island =
        World::IslandModelList::Instance().GetIslandDataModel(destination);
    // After a failed or cancelled load the button must work again.
    GenericLoadingHelpers::TryLoadScene_AutoLoadingScreen(
        island->GetSceneName(), island->GetSprite(), island->GetIslandName(), true,
        {this, [this](bool loaded) { m_hasDoneEventBeenCalled = loaded; }});
}

// Two fades of TextAnimTime each, 1.5 seconds together: the saved text fades out while the tick is
// invisible, then the normal text returns and the tick fades in.
Routine AvatarCreatorPanel::PlaySavedAnimation() {
    m_SavedButtonText->GetObject()->SetActive(true);
    m_SaveButtonText->GetObject()->SetActive(false);
    m_DoneButtonTick->SetColor(m_TickNormalColor.WithAlpha(0));
    co_await Fade(m_SavedButtonText, m_TextNormalColor, m_TextNormalColor.WithAlpha(0));

    m_SaveButtonText->GetObject()->SetActive(true);
    m_SavedButtonText->GetObject()->SetActive(false);
    co_await Fade(m_DoneButtonTick, m_TickNormalColor.WithAlpha(0), m_TickNormalColor);
    // Cleared only after the second fade, so the next press can't start in the middle of the
    // sequence.
    m_IsPlayingSavedTextAnim = false;
}

}
