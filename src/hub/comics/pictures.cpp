/*
 * Keeps the signed-in player's pictures in a map from file name to picture, and fetches images
 * from the web. A successful login calls UpdatePictures; the server's answer reaches
 * OnPicturesListed, which drops entries that are no longer listed and makes a SelfiePicture for
 * each new name. That constructor starts its own download, whose result comes back through
 * OnDownloaded. An uploaded picture enters the map with the texture already at hand.
 * LoadUserPictureSprite answers from the map where it can and downloads otherwise.
 */
#include "hub/comics/pictures.h"

#include "backend/login/login_manager.h"
#include "backend/models/social_models.h"
#include "backend/requests/social/picture_requests.h"
#include "backend/server/r2u_server_manager.h"
#include "engine/web/web.h"

LUM_DESCRIBE(Hub::Pictures, Engine::Behaviour)
LUM_AT_EVERY_START(BeforeFirstScene, &Hub::Pictures::Initialize)

namespace Hub {

namespace {

Ref<Sprite> SpriteOver(Ref<Texture> texture) {
    return Sprite::Create(texture);
}

// The texture goes first, because it is reached through the sprite.
void DestroySprite(Ref<Sprite> sprite) {
    if (sprite && sprite->GetTexture())
        Destroy(sprite->GetTexture());
    Destroy(sprite);
}

}

SelfiePicture::SelfiePicture(Ref<Engine::Sprite> sprite, std::string filename)
    : m_Sprite(sprite), m_State(State::Done), m_filename(std::move(filename)) {}

SelfiePicture::SelfiePicture(const std::string& url, std::string filename)
    : m_State(State::Downloading), m_filename(std::move(filename)) {
    // The picture owns m_Alive, so this weak pointer expires when the picture is destroyed.
    // Without it, a download ending later would call OnDownloaded through a dangling `this`. The
    // late sprite has no owner by then, so it is destroyed.
    const std::weak_ptr<bool> alive = m_Alive;
    Pictures::Instance()->DownloadImage(
        url, {Forever, [this, alive](State state, Ref<Engine::Sprite> sprite) {
                  if (alive.lock())
                      OnDownloaded(state, sprite);
                  else
                      DestroySprite(sprite);
              }});
}

void SelfiePicture::OnDownloaded(State state, Ref<Engine::Sprite> sprite) {
    // State and sprite are set before the event, because listeners read GetSprite from inside it.
    // A failed download raises it too, with a null sprite.
    m_State = state;
    m_Sprite = sprite;
    onDownload_Complete.RaiseGuarded();
}

std::string RepairPictureUrl(std::string url, const std::string& fileName) {
    // For the file name "a.png" this looks for "coma.png" and makes it "com/a.png"; an address
    // with the slash in place does not match and comes back unchanged. An empty name is excluded,
    // since the bare "com" would match and gain a slash.
    const std::string joined = "com" + fileName;
    if (const size_t at = url.find(joined); !fileName.empty() && at != std::string::npos)
        url.replace(at, joined.size(), "com/" + fileName);
    return url;
}

void Pictures::OnCreate() {
    ComponentSingletonPersistent::OnCreate();
    LoginManager::SubscribeOnLoginSuccess({this, &Pictures::UpdatePictures});
}

void Pictures::OnDestroy() {
    LoginManager::UnsubscribeOnLoginSuccess({this, &Pictures::UpdatePictures});
}

Pictures::Picture Pictures::GetPicture(const std::string& name) const {
    if (const auto found = m_Pictures.find(name); found != m_Pictures.end())
        return found->second;
    Log::Warning("[Pictures] No picture found with name: {}", name);
    return nullptr;
}

void Pictures::UpdatePictures() {
    R2UServerManager::Pictures_GetPictures(
        {this, [this](const ServerRequest&, const ServerResponse& response) {
             OnPicturesListed(response);
         }});
}

void Pictures::OnPicturesListed(const ServerResponse& response) {
    const auto* list = response->As<HttpServerResponse_Pictures_GetPictures>();
    if (!list) {
        // On an error the pictures already held stay as they are and OnPicturesUpdated is not
        // raised.
        Log::Warning("[Pictures] get pictures response had error{}\n{}", response->Error,
                     response->Body);
        return;
    }
    // A copy, because the addresses are repaired in place and the response is const.
    std::vector<PictureModel> listed = list->Pictures;
    for (PictureModel& model : listed)
        model.url = RepairPictureUrl(model.url, model.fileName);
    DropUnlisted(listed);
    for (const PictureModel& model : listed) {
        // A name already held keeps its picture and is not downloaded again, and a name listed
        // twice gets one entry.
        if (!m_Pictures.contains(model.fileName))
            m_Pictures[model.fileName] = std::make_shared<SelfiePicture>(model.url, model.fileName);
    }
    OnPicturesUpdated.RaiseGuarded();
}

void Pictures::DropUnlisted(const std::vector<PictureModel>& listed) {
    // Survivors are gathered in a second map, so nothing is erased from m_Pictures while it is
    // being walked.
    std::map<std::string, Picture> kept;
    for (auto& [name, picture] : m_Pictures) {
        const bool isListed = std::ranges::any_of(
            listed, [&](const PictureModel& model) { return model.fileName == name; });
        if (isListed) {
            kept[name] = picture;
            continue;
        }
        // A picture without a sprite, such as one still downloading, takes the same path as a
        // failed destruction: a warning, and the loop goes on to the next picture.
        try {
            if (!picture->m_Sprite)
                throw std::runtime_error("the picture has no sprite yet");
            DestroySprite(picture->m_Sprite);
        } catch (const std::exception&) {
            Log::Warning("Exception destroying old picture sprites, likely changed scenes.");
        }
        *picture->m_Alive = false;
    }
    m_Pictures = std::move(kept);
}

void Pictures::DownloadImage(const std::string& url, DownloadCallback callback) {
    StartRoutine(Download(url, callback));
}

// The parameters are taken by value because the routine is suspended at co_await, when a reference
// to the caller's string could already dangle. Each failing branch calls back with Error and a
// null sprite before it ends, so the requester is not left waiting.
Routine Pictures::Download(std::string url, DownloadCallback callback) {
    if (!Web::IsHttpAddress(url)) {
        Log::Error("[Pictures] Download images [{}] www had error refused: not a web address.",
                   url);
        callback(SelfiePicture::State::Error, nullptr);
        co_return;
    }
    const WebCall call = Web::Get(url);
    co_await call;
    const WebReply& reply = call.GetReply();
    if (reply.HasError()) {
        Log::Error("[Pictures] Download images [{}] www had error {}.", url, reply.error);
        callback(SelfiePicture::State::Error, nullptr);
        co_return;
    }
    const Ref<Texture> texture = Texture::Decode(reply.GetBytes());
    if (!texture) {
        Log::Error("[Pictures] Download images [{}] failed to create texture.", url);
        callback(SelfiePicture::State::Error, nullptr);
        co_return;
    }
    Log::Info("[Pictures] Download images [{}] was successful.", url);
    callback(SelfiePicture::State::Done, SpriteOver(texture));
}

// The texture is kept for the answer: on success the stored sprite is built over it, which saves a
// download. DropUnlisted destroys that texture with the sprite once the server stops listing the
// picture.
void Pictures::UploadPicture(Ref<Texture> texture, PictureType type, UploadCallback callback) {
    const Bytes png = texture->GetPicture().EncodePng();
    R2UServerManager::Pictures_UploadPicture(
        png, type,
        {this,
         [this, callback, texture](const ServerRequest& request, const ServerResponse& response) {
             OnUploaded(callback, texture, request, response);
         }});
}

void Pictures::OnUploaded(UploadCallback callback, Ref<Texture> texture,
                          const ServerRequest& request, const ServerResponse& response) {
    if (const auto* uploaded = response->As<HttpServerResponse_Picture_UploadPicture>()) {
        if (texture)
            m_Pictures[uploaded->PictureName] =
                std::make_shared<SelfiePicture>(SpriteOver(texture), uploaded->PictureName);
    } else {
        Log::Error("{}\n{}", response->Error, response->Body);
    }
    // The caller hears of success and failure alike, and before the general event. After a success
    // the map already holds the picture, if the texture still exists.
    Guarded([&] { callback(request, response); });
    OnPicturesUpdated.RaiseGuarded();
}

void Pictures::LoadUserPictureSprite(const std::string& address, Action<Ref<Sprite>> callback) {
    // A stored picture whose download failed falls through to the download below, with `address`
    // used as the web address.
    if (const auto found = m_Pictures.find(address); found != m_Pictures.end()) {
        const Picture picture = found->second;
        if (picture->GetState() == SelfiePicture::State::Done) {
            callback(picture->GetSprite());
            return;
        }
        if (picture->GetState() == SelfiePicture::State::Downloading) {
            // Weak, because the picture owns this event: a strong pointer in its own listener
            // would keep the picture alive for good.
            const std::weak_ptr<SelfiePicture> weak = picture;
            picture->onDownload_Complete.Add({Forever, [weak, callback] {
                                                  const Picture held = weak.lock();
                                                  callback(held ? held->GetSprite() : nullptr);
                                              }});
            return;
        }
    }
    // The result is not added to m_Pictures, so asking again for the same address downloads it
    // again.
    DownloadImage(address, {this, [callback](SelfiePicture::State state, Ref<Sprite> sprite) {
                                callback(state == SelfiePicture::State::Done ? sprite : nullptr);
                            }});
}

}
