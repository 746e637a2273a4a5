#pragma once

#include "backend/requests/server_callback.h"
#include "core/singletons/component_singleton.h"
#include "engine/render/sprite.h"

namespace Backend {
enum class PictureType;
struct PictureModel;
}

namespace Hub {

/// One of the player's stored pictures, and its download.
class SelfiePicture {
public:
    enum class State { None, Downloading, Error, Done };

    /// Starts downloading it.
    SelfiePicture(const std::string& url, std::string filename);
    /// One that has just been uploaded.
    SelfiePicture(Ref<Sprite> sprite, std::string filename);

    Ref<Sprite> GetSprite() const { return m_Sprite; }
    State GetState() const { return m_State; }
    const std::string& Filename() const { return m_filename; }

    /// When the download has ended, well or not.
    Event<> onDownload_Complete;

private:
    void OnDownloaded(State state, Ref<Engine::Sprite> sprite);

    Ref<Engine::Sprite> m_Sprite;
    State m_State = State::None;
    std::string m_filename;
    /// Lets a late download find that the picture is gone.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);

    friend class Pictures;
};

/// The signed-in player's selfies and comic pictures as sprites, kept for the whole run and read
/// again after each login; and the loading of other players' pictures by address.
class Pictures : public ComponentSingletonPersistent<Pictures> {
public:
    using Picture = std::shared_ptr<SelfiePicture>;
    using DownloadCallback = Action<SelfiePicture::State, Ref<Sprite>>;
    using UploadCallback = Action<const ServerRequest&, const ServerResponse&>;

    /// After every refresh of the list and every upload answer.
    [[clang::no_destroy]] static inline constinit Event<> OnPicturesUpdated;

    static void Initialize() { Instance(); }

    const std::map<std::string, Picture>& All() const { return m_Pictures; }
    /// None, with a warning, when there is no picture of that name.
    Picture GetPicture(const std::string& name) const;

    void UpdatePictures();
    /// After the server has deleted it; raises no event.
    void Forget(const std::string& name) { m_Pictures.erase(name); }
    /// Only an "http" or "https" address is fetched; any other fails.
    void DownloadImage(const std::string& url, DownloadCallback callback);
    void UploadPicture(Ref<Texture> texture, PictureType type, UploadCallback callback);
    /// The sprite of a stored picture, or else of the picture at that address; none when neither
    /// can be had.
    void LoadUserPictureSprite(const std::string& address, Action<Ref<Sprite>> callback);

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnPicturesListed(const ServerResponse& response);
    void DropUnlisted(const std::vector<PictureModel>& listed);
    Routine Download(std::string url, DownloadCallback callback);
    void OnUploaded(UploadCallback callback, Ref<Texture> texture, const ServerRequest& request,
                    const ServerResponse& response);

    std::map<std::string, Picture> m_Pictures;

    LUM_TYPE(Pictures)
};

/// A listed address that lacks the slash before its file name gets it back.
std::string RepairPictureUrl(std::string url, const std::string& fileName);

}
