/*
 * Turns comic panels, or a whole comic laid out in a grid, into sprites by building them on a
 * stage and photographing them with a camera. Requests wait in a queue; Serve starts one per frame
 * in its own inactive container, and loading then goes on through callbacks. Once a panel's
 * background and elements have reported, its container is shown, rendered, handed over and cleared
 * in one go. Several requests can be loading at once, so answers may come in another order than
 * asked. The receiver of a sprite owns it and releases it with DestroyPicture.
 */
#include "hub/comics/comic_preview_creator.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"

#include "hub/comics/comic_displays.h"
#include "hub/comics/pictures.h"

LUM_DESCRIBE(Hub::ComicCreation::ComicPreviewCreator, Engine::Behaviour,
             Fields(m_StageTemplate, m_RenderCamera, m_ElementParent, backgroundTemplate,
                    imageDisplayTemplate, textDisplayTemplate, speechDisplayTemplate,
                    m_ComicContainerTemplate),
             Watched(running))
LUM_DESCRIBE(Hub::ComicCreation::ComicViewerGUIManager, Engine::Behaviour,
             Fields(viewBounds, comicView, topPanel, bottomPanel))

namespace Hub::ComicCreation {

namespace {

// Height over width: a picture 400 wide is 300 high.
constexpr float PictureAspect = 0.75f;

void Place(RectTransform& rect, const Rect& area) {
    rect.SetAnchors(area.Min(), area.Max());
    rect.SetOffsets({}, {});
}

}

// Destroys the texture as well as the sprite, since Render creates both for each picture. The
// texture goes first because it is reached through the sprite. Null is accepted.
void DestroyPicture(Ref<Sprite> sprite) {
    if (!sprite)
        return;
    Destroy(sprite->GetTexture());
    Destroy(sprite);
}

void ComicPreviewCreator::OnCreate() {
    // A camera that is already set means the stage exists elsewhere; m_Stage then stays null and
    // OnDestroy leaves that stage alone.
    if (m_RenderCamera || !m_StageTemplate)
        return;
    m_Stage = Instantiate(m_StageTemplate);
    Scenes::Keep(m_Stage);
    m_RenderCamera = m_Stage->GetComponentInChildren<Camera>(Search::WithInactive);
    m_ElementParent = m_Stage->FindChild("Build Area")->GetComponent<RectTransform>();
}

void ComicPreviewCreator::OnDestroy() {
    if (m_Stage)
        Destroy(m_Stage);
}

void ComicPreviewCreator::GetPreview(std::shared_ptr<ComicPanel> panel, Callback callback,
                                     int width) {
    Enqueue({.Panel = std::move(panel),
             .Callback = callback,
             .Width = int(float(width) * PreviewMultiplier)});
}

void ComicPreviewCreator::GetFullComic(std::shared_ptr<Comic> comic, Callback callback) {
    Enqueue({.FullComic = true,
             .Comic = std::move(comic),
             .Callback = callback,
             .Width = FullComicWidth});
}

void ComicPreviewCreator::Enqueue(QueuedItem item) {
    previewQueue.push_back(std::move(item));
    // A running Serve checks the queue again after each frame, so it picks up the new item without
    // a second routine.
    if (!running)
        StartRoutine(Serve());
}

Routine ComicPreviewCreator::Serve() {
    if (running)
        co_return;
    running = true;
    while (!previewQueue.empty()) {
        // Taken out of the queue before work starts, as a callback may queue further items while
        // this one is being built.
        const QueuedItem item = std::move(previewQueue.front());
        previewQueue.pop_front();
        const Ref<SceneObject> container =
            Instantiate(m_ComicContainerTemplate, m_ElementParent->GetObject());
        // All containers share one parent and one camera, so a container stays hidden until its
        // own Render; otherwise half-built panels would show up in another request's picture.
        container->SetActive(false);
        if (item.FullComic)
            StartFullComic(item, container);
        else
            StartPanel(item, container);
        co_await NextFrame();
    }
    // There is no wait between finding the queue empty and this line, so no item can slip in
    // unserved.
    running = false;
}

void ComicPreviewCreator::StartFullComic(const QueuedItem& item, Ref<SceneObject> container) {
    struct Progress {
        int remaining = 0;
        bool allStarted = false;
        Range range;
    };
    const auto progress = std::make_shared<Progress>();
    const auto finish = [this, item, container, progress] {
        Render(item, container);
        Clear(container, progress->range);
    };
    const std::vector<std::shared_ptr<ComicPanel>> panels =
        item.Comic ? item.Comic->panels : std::vector<std::shared_ptr<ComicPanel>>();
    // Set in full before the loop, because BuildPanel can call back before it returns.
    progress->remaining = int(panels.size());
    for (int i = 0; i < int(panels.size()); ++i) {
        const PanelRecord record = std::make_shared<Panel>();
        // The loop never waits, so the comic's records lie side by side in m_Panels and the first
        // and last are enough for Clear. With a single panel, both ends are the same record.
        m_Panels.push_back(record);
        if (i == 0)
            progress->range.start = record;
        if (i == int(panels.size()) - 1)
            progress->range.end = record;
        constexpr float cell = 1.0f / GridSide;
        // Fills the grid from the top left, row by row, with y pointing up. If GridSide were 2,
        // panel 1 would be at (0.5, 0.5) and panel 2 at (0, 0).
        const Rect area{cell * float(i % GridSide), 1 - cell - cell * float(i / GridSide), cell,
                        cell};
        BuildPanel(record, *panels[i], area, container,
                   {this, [progress, finish] {
                        if (--progress->remaining == 0 && progress->allStarted)
                            finish();
                    }});
    }
    // If three panels all complete inside the loop, remaining reaches 0 while allStarted is still
    // false, and finish runs here. If one is still loading, its callback runs finish later. Either
    // way it runs once. A comic without panels also ends here, with an empty picture.
    progress->allStarted = true;
    if (progress->remaining == 0)
        finish();
}

void ComicPreviewCreator::StartPanel(const QueuedItem& item, Ref<SceneObject> container) {
    const PanelRecord record = std::make_shared<Panel>();
    m_Panels.push_back(record);
    // Stands in for a null panel, so that the request is still answered. BuildPanel reads the
    // panel during the call alone; its callbacks copy what they need.
    const ComicPanel empty;
    BuildPanel(record, item.Panel ? *item.Panel : empty, {0, 0, 1, 1}, container,
               // Weakly, as the record keeps this call: a strong hold would keep both for ever.
               {this, [this, item, container, weak = std::weak_ptr(record)] {
                    Render(item, container);
                    if (const PanelRecord record = weak.lock())
                        Clear(container, {record, record});
                }});
}

// Builds one panel inside area and calls onComplete once, when the background and all elements
// have reported. That can happen before this method returns.
void ComicPreviewCreator::BuildPanel(const PanelRecord& record, const ComicPanel& panel,
                                     const Rect& area, Ref<SceneObject> container,
                                     Action<> onComplete) {
    record->onComplete = onComplete;
    record->BackgroundType = panel.backgroundType;
    record->BackgroundImage = Instantiate<Image>(backgroundTemplate, container);
    Place(*record->BackgroundImage->GetComponent<RectTransform>(), area);
    record->BackgroundAsset =
        ComicAssetManager::Instance()
            ? ComicAssetManager::Instance()->GetAsset(panel.backgroundAssetKey)
            : nullptr;
    // Counted before any loading starts, since an element may report from within its own
    // Initialize.
    record->pendingElements = int(panel.elements.size());
    LoadBackground(record, panel);
    const Ref<RectTransform> area_ = record->BackgroundImage->GetComponent<RectTransform>();
    for (const std::shared_ptr<ComicElement>& element : panel.elements) {
        const Ref<ComicElementDisplay> display =
            Instantiate<ComicElementDisplay>(TemplateFor(element->Type), area_->GetObject());
        record->Elements.push_back(display);
        // The display gets its own copy of the element, so nothing it does to it reaches the comic
        // being edited.
        display->Initialize(std::make_shared<ComicElement>(*element), area_,
                            {this, [this, record] { ElementDone(record); }});
    }
    // Holds back completion while elements are still being added. The check that follows covers
    // the case where everything had already reported by then.
    record->elementsStarted = true;
    CheckComplete(record);
}

Ref<Template> ComicPreviewCreator::TemplateFor(ComicElementType type) const {
    switch (type) {
    case ComicElementType::Text:
        return textDisplayTemplate;
    case ComicElementType::Image:
        return imageDisplayTemplate;
    default:
        return speechDisplayTemplate;
    }
}

// Each way through must end in a single BackgroundDone, even when nothing can be loaded, or the
// panel would never complete and its request would go unanswered. A Picture is looked up among the
// catalogue's assets first and as a user picture second; other types have just the catalogue.
void ComicPreviewCreator::LoadBackground(const PanelRecord& record, const ComicPanel& panel) {
    if (panel.backgroundAssetKey.empty()) {
        BackgroundDone(record);
        return;
    }
    const Ref<ComicAssetManager> catalogue = ComicAssetManager::Instance();
    const auto show = [record](Ref<Sprite> sprite) {
        // The image may have been destroyed while the sprite was loading.
        if (record->BackgroundImage) {
            record->BackgroundImage->SetSprite(sprite);
            record->BackgroundImage->SetColor(Color::White);
        }
    };
    if (panel.backgroundType == AssetReferenceType::Picture) {
        const auto arrived = [this, record, show, key = panel.backgroundAssetKey](Ref<Sprite> s) {
            if (s) {
                show(s);
                BackgroundDone(record);
            } else {
                LoadPictureBackground(record, key);
            }
        };
        if (!record->BackgroundAsset || !catalogue) {
            arrived(nullptr);
            return;
        }
        // Kept in the record so that Clear can unload the sprite after the picture has been taken.
        record->BackgroundSpriteHandle =
            catalogue->LoadSprite(record->BackgroundAsset, {this, arrived});
        return;
    }
    if (!record->BackgroundAsset || !catalogue) {
        BackgroundDone(record);
        return;
    }
    record->BackgroundSpriteHandle =
        catalogue->LoadSprite(record->BackgroundAsset, {this, [this, record, show](Ref<Sprite> s) {
                                                            if (s)
                                                                show(s);
                                                            BackgroundDone(record);
                                                        }});
}

// Takes the key by value, as the callbacks outlive the call. A key without an address or a failed
// load is logged and still counts as done, so the panel is rendered without its background.
void ComicPreviewCreator::LoadPictureBackground(const PanelRecord& record, std::string key) {
    const auto discard = [this, record, key] {
        Log::Error("[ComicPreviewCreator] Could not load sprite [{}], discarding background.", key);
        BackgroundDone(record);
    };
    const std::optional<std::string> address = UserPictureAddress(key);
    if (!address) {
        discard();
        return;
    }
    Pictures::Instance()->LoadUserPictureSprite(
        *address, {this, [this, record, discard](Ref<Sprite> sprite) {
                       if (!sprite) {
                           discard();
                           return;
                       }
                       if (record->BackgroundImage) {
                           record->BackgroundImage->SetSprite(sprite);
                           record->BackgroundImage->SetColor(Color::White);
                       }
                       BackgroundDone(record);
                   }});
}

void ComicPreviewCreator::BackgroundDone(const PanelRecord& record) {
    record->backgroundDone = true;
    CheckComplete(record);
}

void ComicPreviewCreator::ElementDone(const PanelRecord& record) {
    --record->pendingElements;
    CheckComplete(record);
}

void ComicPreviewCreator::CheckComplete(const PanelRecord& record) {
    if (record->reported || !record->backgroundDone || !record->elementsStarted ||
        record->pendingElements > 0)
        return;
    // Later reports find this flag set and stop above, so a panel is never rendered twice.
    record->reported = true;
    // Emptied before the call, because completion can lead to Clear, which drops the record from
    // m_Panels. It also frees whatever the call was holding.
    std::exchange(record->onComplete, {})();
}

void ComicPreviewCreator::Render(const QueuedItem& item, Ref<SceneObject> container) {
    container->SetActive(true);
    // The layout is rebuilt at once because the container was inactive until now and the camera
    // takes its picture in this same call.
    Layout::Rebuild(container);
    const int height = int(std::lround(float(item.Width) * PictureAspect));
    const Picture picture = m_RenderCamera->RenderToPicture(item.Width, height);
    const Ref<Texture> texture = Texture::Create(picture);
    const Ref<Sprite> sprite = Sprite::Create(texture);
    // The sprite passes to the callback. With nobody to take it, it is destroyed here.
    if (item.Callback)
        item.Callback(sprite);
    else
        DestroyPicture(sprite);
}

void ComicPreviewCreator::Clear(Ref<SceneObject> container, const Range& range) {
    // Hidden first, so that it stays out of the next picture even if Destroy takes effect later.
    container->SetActive(false);
    if (!range.start || !range.end) {
        Log::Error("[Comic Preview Creator] Invalid clearing range.");
    } else {
        auto at = std::ranges::find(m_Panels, range.start);
        const auto last = std::ranges::find(m_Panels, range.end);
        if (at != m_Panels.end() && last != m_Panels.end()) {
            // The range includes its last record, so the end lies one past it. For the single
            // record {record, record} exactly one is unloaded and erased.
            const auto end = std::next(last);
            for (auto record = at; record != end; ++record) {
                if (ComicAssetManager::Instance())
                    ComicAssetManager::Instance()->UnloadSprite((*record)->BackgroundSpriteHandle);
            }
            m_Panels.erase(at, end);
        }
    }
    // Reached with an invalid range too, as for a comic without panels, so the container does not
    // stay behind on the stage.
    Destroy(container);
}

void ComicPreviewRequester::PreviewCreatorRequest::Start(Callback callback) {
    m_Request = callback;
    m_Awaiting = true;
}

void ComicPreviewRequester::PreviewCreatorRequest::Answer(Ref<Sprite> sprite) {
    m_Awaiting = false;
    // Taken out before the call, so the request no longer holds the callback while it runs. An
    // empty one means nobody wants the picture any more.
    const Callback callback = std::exchange(m_Request, {});
    if (callback)
        callback(sprite);
    else
        DestroyPicture(sprite);
}

// Reuses an idle request where there is one. m_Requests keeps each request for good, while
// m_UnusedRequests lists those free to take.
void ComicPreviewRequester::RequestPanel(std::shared_ptr<ComicPanel> panel, int width,
                                         Callback callback) {
    Request request;
    if (!m_UnusedRequests.empty()) {
        request = m_UnusedRequests.back();
        m_UnusedRequests.pop_back();
    } else {
        request = std::make_shared<PreviewCreatorRequest>();
        m_Requests.push_back(request);
    }
    request->Clear();
    request->Start(callback);
    // Held weakly, so that the waiting call does not keep the request alive. Once the requester's
    // lists are gone the lock fails, the picture is destroyed and the requester is not touched.
    const std::weak_ptr<PreviewCreatorRequest> weak = request;
    m_PreviewCreator->GetPreview(std::move(panel),
                                 {Forever,
                                  [this, weak](Ref<Sprite> sprite) {
                                      const Request held = weak.lock();
                                      if (!held) {
                                          DestroyPicture(sprite);
                                          return;
                                      }
                                      held->Answer(sprite);
                                      // Returned to the free list after the answer, so that a
                                      // callback asking for another panel cannot be given this
                                      // same request.
                                      m_UnusedRequests.push_back(held);
                                  }},
                                 width);
}

void ComicPreviewRequester::Cleanup() {
    // One still waiting becomes free only when its picture comes, so that it never serves two
    // callers at once.
    m_UnusedRequests.clear();
    // The free list was emptied just before because idle requests are added again here; otherwise
    // one could be listed twice and go to two callers.
    for (const Request& request : m_Requests) {
        request->Clear();
        if (!request->IsAwaiting())
            m_UnusedRequests.push_back(request);
    }
}

// Makes the side margins as wide as the vertical one and lines up the top and bottom panels with
// the comic. The widths are read before SetOffsets, which changes them. With a parent 1000 high
// and a lower anchor of 0.1, m is 100; bounds of 900 and a view of 700 add half the difference, so
// m2 is 200.
void ComicViewerGUIManager::OnStart() {
    const Ref<RectTransform> parent =
        viewBounds->GetObject()->GetParent()->GetComponent<RectTransform>();
    const float m = viewBounds->GetAnchorMin().y * parent->GetHeight();
    const float boundsWidth = viewBounds->GetWidth();
    const float viewWidth = comicView->GetWidth();
    viewBounds->SetOffsets({m, 0}, {-m, 0});
    const float m2 = m + (boundsWidth - viewWidth) / 2;
    topPanel->SetOffsets({m2, 0}, {-m2, 0});
    bottomPanel->SetOffsets({m2, 0}, {-m2, 0});
}

}
