/*
 * Draws avatars into sprites, one short-lived creator object for each picture. A request is
 * answered from the stored portraits or joins those waiting for that user; the first to wait
 * spawns a creator and asks for the appearance. `Create` dresses a mesh, `DrawWhenComplete` waits
 * for both face and clothes, and `Finish` stores the portrait, tells those waiting and destroys
 * the creator. The local player's portrait starts from the appearance event instead, and is handed
 * out as it stands, null until drawn.
 */
#include "hub/profile/portraits/avatar_portrait_creator.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "avatar/mesh/blank_avatar_mesh.h"
#include "backend/login/login_manager.h"
#include "engine/render/camera.h"
#include "engine/render/picture/texture_content.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "hub/profile/local_player.h"

LUM_DESCRIBE(Hub::AvatarPortraitCreator, Engine::Behaviour,
             Fields(m_Camera, m_RenderTexture, m_AvatarParent, m_AvatarMeshTemplate))
LUM_START_UP(BeforeFirstScene, &Hub::AvatarPortraitCreator::Initialise)

namespace Hub {

using Avatar::AppearancePtr;
using Avatar::AvatarAssetsManager;

namespace {

constexpr const char* TemplateAddress = "AvatarPortraitCreator";
constexpr float FirstDepth = 1000;
/// Keeps each creator out of the others' pictures.
constexpr float DepthStep = 10;

Ref<Sprite> s_Portrait;
bool s_HasStartedLocalPortrait = false;
std::map<std::string, Ref<Sprite>> s_OtherPortraits;
std::map<std::string, Event<Ref<Sprite>>> s_InProgressPortraits;
// Grows with each creator that has an appearance to draw: the first stands at -1000, the next at
// -1010, then -1020.
float s_AddedYPos = 0;

void OnLocalAppearanceKnown(AppearancePtr appearance) {
    if (R2UServerManager::IsLoggedIn() && !s_HasStartedLocalPortrait)
        AvatarPortraitCreator::CreateLocal(appearance);
}

void OnLogout() {
    s_Portrait = nullptr;
    // Lets the next appearance that arrives after a login start a portrait again. Other players'
    // portraits are kept.
    s_HasStartedLocalPortrait = false;
}

}

void AvatarPortraitCreator::Initialise() {
    AvatarAssetsManager::SubscribeOnAppearanceDataRetrieved(&OnLocalAppearanceKnown);
    LoginManager::SubscribeOnLogout(&OnLogout);
}

Ref<Sprite> AvatarPortraitCreator::GetPortrait() {
    return s_Portrait;
}

void AvatarPortraitCreator::GetPlayerAvatarPortrait(const std::string& userName,
                                                    const Callback& callback) {
    if (userName.empty()) {
        Log::Warning("Trying to get avatar of an empty username");
        return callback(nullptr);
    }
    if (IsLocalPlayerName(userName))
        return callback(s_Portrait);
    if (s_OtherPortraits.contains(userName))
        return callback(s_OtherPortraits.at(userName));

    // Must be read before the next line, which creates the entry. Later callers only join the
    // list, so one creator serves them all.
    const bool isFirst = !s_InProgressPortraits.contains(userName);
    s_InProgressPortraits[userName].Add(callback);
    if (isFirst)
        AvatarAssetsManager::GetAppearanceData(userName,
                                               {Spawn(userName), &AvatarPortraitCreator::Create});
}

void AvatarPortraitCreator::CreateLocal(const AppearancePtr& appearance) {
    // Set before the drawing is done, so that further appearance events meanwhile do not start a
    // second creator.
    s_HasStartedLocalPortrait = true;
    Spawn(LocalPlayerName())->Create(appearance);
}

Ref<AvatarPortraitCreator> AvatarPortraitCreator::Spawn(const std::string& userName) {
    const auto creator =
        Instantiate<AvatarPortraitCreator>(Assets::Load<Template>(TemplateAddress));
    // A change of scene must not leave anyone waiting for ever.
    Scenes::Keep(creator->GetObject());
    // The camera is used only for the single picture that `Draw` asks of it.
    creator->m_Camera->SetEnabled(false);
    creator->m_UserName = userName;
    return creator;
}

void AvatarPortraitCreator::Create(AppearancePtr appearance) {
    if (!appearance)
        return Finish(nullptr);
    GetObject()->SetPosition({0, -FirstDepth - s_AddedYPos, 0});
    s_AddedYPos += DepthStep;
    try {
        const auto mesh = Instantiate(m_AvatarMeshTemplate, m_AvatarParent);
        mesh->SetLayerForAvatar(m_AvatarParent->GetLayer());
        // Subscribed before `UpdateAppearance`, so that a face generated within that call is not
        // missed.
        mesh->OnFaceGenerated.Add(this, [this] {
            m_HasFace = true;
            DrawWhenComplete();
        });
        const auto onDressed = [this] {
            m_HasClothes = true;
            DrawWhenComplete();
        };
        mesh->UpdateAppearance(appearance, {this, onDressed});
    } catch (const std::exception& error) {
        Log::Error("Exception creating face for user [{}]. Exception was:\n{}", m_UserName,
                   error.what());
        Finish(nullptr);
    }
}

void AvatarPortraitCreator::DrawWhenComplete() {
    // Face and clothes may come in either order, and the later one draws. The last test stops
    // events that arrive after `Finish` from drawing again.
    if (!m_HasFace || !m_HasClothes || m_IsFinished)
        return;
    Ref<Sprite> portrait;
    try {
        portrait = Draw();
    } catch (const std::exception& error) {
        Log::Error("Inner exception creating face for user [{}]. Exception was:\n{}", m_UserName,
                   error.what());
    }
    // After an exception the portrait is null, but `Finish` must still run to answer those waiting
    // and remove the creator.
    Finish(portrait);
}

Ref<Sprite> AvatarPortraitCreator::Draw() {
    const int width = m_RenderTexture->GetWidth(), height = m_RenderTexture->GetHeight();
    Picture picture = m_Camera->RenderToPicture(width, height);
    // The local player's new look is drawn over the portrait before, sampled as it was, so that
    // whatever shows that one shows the new look, and a change of look keeps no picture more.
    const Ref<Texture> before =
        IsLocalPlayerName(m_UserName) && s_Portrait ? s_Portrait->GetTexture() : nullptr;
    // The picture can be replaced in place only at the same size; otherwise a new sprite is made.
    if (before && before->GetWidth() == width && before->GetHeight() == height) {
        before->GetContent()->SetPicture(std::move(picture));
        return s_Portrait;
    }
    const Ref<Sprite> portrait = Sprite::Create(Texture::Create(std::move(picture)));
    portrait->SetName(fmt::format("[{}] Portrait", m_UserName));
    return portrait;
}

void AvatarPortraitCreator::Finish(Ref<Sprite> portrait) {
    m_IsFinished = true;
    // The name is compared now, not at the start: a portrait finished after its player has signed
    // out goes among the others'. A failure is not stored, so the next request for another player
    // tries afresh.
    if (portrait && IsLocalPlayerName(m_UserName)) {
        s_Portrait = portrait;
        OnPortraitCreated.RaiseGuarded(portrait);
    } else if (portrait) {
        s_OtherPortraits[m_UserName] = portrait;
    }
    // The entry is taken out before anyone is told, so a callback that asks for the same user
    // again after a failure starts a new creator instead of joining a list already being answered.
    if (auto waiting = s_InProgressPortraits.extract(m_UserName))
        waiting.mapped().RaiseGuarded(portrait);
    Destroy(GetObject());
}

}
