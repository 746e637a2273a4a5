#pragma once

#include "engine/engine.h"

namespace Engine {
class Text;
}

namespace KarvexHunt {

using namespace Lumtree;

/// A line of news that runs across its bar from right to left, a tenth of the bar a second, and
/// starts again at the right once it has left.
class HintTicker final : public Behaviour {
public:
    /// Keeps the text it has when there is no hint.
    void Show(const std::optional<std::string>& hint);
    void Restart();
    const std::string& GetText() const;

private:
    void OnFrame() override;

    Ref<Text> scrollingText;
    Ref<RectTransform> scrollingTextTransform;
    Ref<RectTransform> m_BarTransform;

    LUM_TYPE(HintTicker)
};

}
