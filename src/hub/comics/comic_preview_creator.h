#pragma once

#include "hub/comics/comic.h"
#include "hub/comics/comic_assets.h"

#include <deque>
#include <list>

namespace Engine {
class Camera;
class Image;
class Template;
}

namespace Hub::ComicCreation {

class ComicElementDisplay;

/// Draws comic panels, or a whole comic on a grid of 4 by 4, into pictures with a camera of its
/// own. Requests are served in turn, one started in each frame; a picture comes once every
/// picture of its panels has loaded. The caller owns each sprite it gets, and its texture.
class ComicPreviewCreator : public Behaviour {
public:
    using Callback = Action<Ref<Sprite>>;

    static constexpr float PreviewMultiplier = 1.5f;
    static constexpr int FullComicWidth = 2048;
    static constexpr int GridSide = 4;

    /// The picture is `width` times 1.5 wide, in 4:3.
    void GetPreview(std::shared_ptr<ComicPanel> panel, Callback callback, int width);
    void GetFullComic(std::shared_ptr<Comic> comic, Callback callback);
    static float GetComicPreviewMultiplier() { return PreviewMultiplier; }

    bool IsRunning() const { return running; }
    int QueueLength() const { return int(previewQueue.size()); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    struct QueuedItem {
        bool FullComic = false;
        std::shared_ptr<Comic> Comic;
        std::shared_ptr<ComicPanel> Panel;
        Callback Callback;
        int Width = 0;
    };

    /// One panel being put together.
    struct Panel {
        AssetReferenceType BackgroundType = AssetReferenceType::ID;
        Ref<Image> BackgroundImage;
        ComicAssetManager::SpriteHandle BackgroundSpriteHandle;
        Ref<ComicAsset> BackgroundAsset;
        std::vector<Ref<ComicElementDisplay>> Elements;

        bool backgroundDone = false;
        int pendingElements = 0;
        bool elementsStarted = false;
        bool reported = false;
        Action<> onComplete;
    };
    using PanelRecord = std::shared_ptr<Panel>;
    /// The records of one request, from the first to the last.
    struct Range {
        PanelRecord start;
        PanelRecord end;
    };

    void Enqueue(QueuedItem item);
    Routine Serve();
    void StartFullComic(const QueuedItem& item, Ref<SceneObject> container);
    void StartPanel(const QueuedItem& item, Ref<SceneObject> container);
    void BuildPanel(const PanelRecord& record, const ComicPanel& panel, const Rect& area,
                    Ref<SceneObject> container, Action<> onComplete);
    void LoadBackground(const PanelRecord& record, const ComicPanel& panel);
    void LoadPictureBackground(const PanelRecord& record, std::string key);
    void BackgroundDone(const PanelRecord& record);
    void ElementDone(const PanelRecord& record);
    static void CheckComplete(const PanelRecord& record);
    Ref<Template> TemplateFor(ComicElementType type) const;
    void Render(const QueuedItem& item, Ref<SceneObject> container);
    void Clear(Ref<SceneObject> container, const Range& range);

    /// A canvas of its own with the camera and the build area, made at the root where the scene
    /// sets neither: a canvas inside the screen's would follow the screen's.
    Ref<Template> m_StageTemplate;
    Ref<SceneObject> m_Stage;
    Ref<Camera> m_RenderCamera;
    Ref<RectTransform> m_ElementParent;
    std::list<PanelRecord> m_Panels;
    Ref<Template> backgroundTemplate;
    Ref<Template> imageDisplayTemplate;
    Ref<Template> textDisplayTemplate;
    Ref<Template> speechDisplayTemplate;
    Ref<Template> m_ComicContainerTemplate;
    std::deque<QueuedItem> previewQueue;
    bool running = false;

    LUM_TYPE(ComicPreviewCreator)
};

/// Destroys a picture that it made, and its texture.
void DestroyPicture(Ref<Sprite> sprite);

/// Asks for a cell's panel pictures, and forgets them all when the cell shows another post.
class ComicPreviewRequester {
public:
    using Callback = ComicPreviewCreator::Callback;

    explicit ComicPreviewRequester(Ref<ComicPreviewCreator> creator) : m_PreviewCreator(creator) {}

    void RequestPanel(std::shared_ptr<ComicPanel> panel, int width, Callback callback);
    /// Pictures of earlier requests then reach nobody, and are thrown away.
    void Cleanup();
    size_t RequestCount() const { return m_Requests.size(); }

private:
    /// One request object: waiting for its picture, or free.
    class PreviewCreatorRequest {
    public:
        void Clear() { m_Request = {}; }
        bool IsAwaiting() const { return m_Awaiting; }
        void Start(Callback callback);
        void Answer(Ref<Sprite> sprite);

    private:
        Callback m_Request;
        bool m_Awaiting = false;
    };
    using Request = std::shared_ptr<PreviewCreatorRequest>;

    std::vector<Request> m_Requests;
    std::vector<Request> m_UnusedRequests;
    Ref<ComicPreviewCreator> m_PreviewCreator;
};

/// Keeps a comic viewer's frames beside the comic: it insets the view and the bars above and
/// below it by the view's own bottom margin.
class ComicViewerGUIManager : public Behaviour {
private:
    void OnStart() override;

    Ref<RectTransform> viewBounds;
    Ref<RectTransform> comicView;
    Ref<RectTransform> topPanel;
    Ref<RectTransform> bottomPanel;

    LUM_TYPE(ComicViewerGUIManager)
};

}
