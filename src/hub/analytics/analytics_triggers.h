#pragma once

// Components that report what players do with the world and the menus.

#include "engine/engine.h"
#include "engine/physics3d/collider.h"

namespace Engine {
class Button;
class Toggle;
}

namespace Hub {

class AdobeAnalyticsInitialization : public Behaviour {
private:
    void OnCreate() override;

    LUM_TYPE(AdobeAnalyticsInitialization)
};

/// On a trigger volume: reports the local player's entering and leaving a zone of the island.
class AdobeAnalyticsZoneTrigger : public Behaviour, public TriggerListener {
private:
    void OnOverlapBegin(Ref<Collider> other) override;
    void OnOverlapEnd(Ref<Collider> other) override;
    static bool IsLocalPlayer(const Ref<Collider>& collider);

    std::string zoneToTrigger;

    LUM_TYPE(AdobeAnalyticsZoneTrigger)
};

/// Reports a menu as opened or closed when its button is clicked.
class AdobeAnalyticsMainMenuButton : public Behaviour {
public:
    enum class AnalyticsMenuOpen {
        CHAT,
        MAP,
        GAMES,
        STORE,
        FRIENDS,
        NEWSFEED,
        CALANDAR,
        OPTIONS,
        PROFILE
    };

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();

    /// By default the one on this object.
    Ref<Button> m_menuButton;
    AnalyticsMenuOpen m_menuToOpen = AnalyticsMenuOpen::CHAT;
    bool m_fireOpenEvent = true;
    /// For a button that opens and closes by turns.
    bool m_toggleOpenEvent = false;

    LUM_TYPE(AdobeAnalyticsMainMenuButton)
};

enum class AnalyticsNewsfeedButton { TopPostsTab, NewPostsTab, MyPostsTab, StarredPostsTab };

/// Reports a newsfeed tab when its button is clicked.
class AdobeAnalyticsNewsfeedButton : public Behaviour {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();

    /// By default the one on this object.
    Ref<Button> m_newsfeedButton;
    AnalyticsNewsfeedButton m_analyticsButton = AnalyticsNewsfeedButton::TopPostsTab;

    LUM_TYPE(AdobeAnalyticsNewsfeedButton)
};

enum class AnalyticsNewsfeedFilter { SingleBrandFilter, AllBrandFilter };

/// Announces a newsfeed brand filter when its toggle turns on.
class AdobeAnalyticsNewsfeedFilter : public Behaviour {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnToggled(bool isOn);

    /// By default the one on this object.
    Ref<Toggle> m_newsfeedFilterToggle;
    AnalyticsNewsfeedFilter m_analyticsFilter = AnalyticsNewsfeedFilter::SingleBrandFilter;
    std::string m_newsfeedFilter;

    LUM_TYPE(AdobeAnalyticsNewsfeedFilter)
};

}
