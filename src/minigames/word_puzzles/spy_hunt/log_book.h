#pragma once

#include "engine/engine.h"

namespace Engine {
class Canvas;
class ScrollView;
class Text;
}

namespace KarvexHunt {

using namespace Lumtree;

/// One entry of the log book, which sizes itself to its texts.
class LogBookItem final : public Behaviour {
public:
    std::string Title() const;
    void SetTitle(const std::string& title);
    std::string Body() const;
    void SetBody(const std::string& body);

private:
    void OnStart() override;
    Routine LayOut();

    Ref<Text> title;
    Ref<Text> body;
    Ref<RectTransform> rectTransform;

    LUM_TYPE(LogBookItem)
};

/// The hunt's notes: the assignment, then what each puzzle revealed, the newest highlighted. It
/// opens when its object is activated and closes when it is deactivated; closing may move the
/// hunt on, as it was asked when it opened.
class LogBookManager final : public Behaviour {
public:
    void PopulateLogBook();

    const std::string& InitialText() const { return m_InitialText; }
    void SetInitialText(std::string text) { m_InitialText = std::move(text); }
    bool LoadNextSceneOnClose() const { return m_LoadNextSceneOnClose; }
    void SetLoadNextSceneOnClose(bool load) { m_LoadNextSceneOnClose = load; }
    bool LoadCityZoomOnClose() const { return m_LoadCityZoomOnClose; }
    void SetLoadCityZoomOnClose(bool load) { m_LoadCityZoomOnClose = load; }
    const std::vector<Ref<LogBookItem>>& Items() const { return items; }

    /// Wired to its close button.
    void Close() { GetObject()->SetActive(false); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void AddItem(const std::string& title, const std::string& body);
    Routine ScrollToNewest();

    Ref<Template> listItemTemplate;
    Ref<RectTransform> listItemParent;
    Ref<ScrollView> scrollRect;
    Ref<Canvas> canvas;
    std::string m_InitialText;
    bool m_LoadNextSceneOnClose = false;
    bool m_LoadCityZoomOnClose = false;
    std::vector<Ref<LogBookItem>> items;

    LUM_TYPE(LogBookManager)
};

}
