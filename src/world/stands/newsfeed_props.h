#pragma once

// Props that open the newsfeed, each in its own way.

#include "backend/server/api_environment.h"
#include "engine/engine.h"
#include "hub/newsfeed/newsfeed_flags.h"

namespace Engine {
class Dropdown;
}

namespace Ui {
class vyxEvent;
class vyxEventScriptableMethod;
class vyxEventUI_ScreenObject;
}

namespace World {

/// Opens the newsfeed's screen, and tells it from which kind of place.
class NewsfeedPlace : public Behaviour {
public:
    void OnInteract();

protected:
    virtual Hub::NewsfeedFlags::OpenedSource GetSource() const = 0;

private:
    void OnCreate() override;

    Ref<vyxEventUI_ScreenObject> m_Screen;

    LUM_TYPE(NewsfeedPlace)
};

class Theater : public NewsfeedPlace {
    Hub::NewsfeedFlags::OpenedSource GetSource() const override {
        return Hub::NewsfeedFlags::OpenedSource::Theater;
    }

    LUM_TYPE(Theater)
};

class CreativityZone : public NewsfeedPlace {
    Hub::NewsfeedFlags::OpenedSource GetSource() const override {
        return Hub::NewsfeedFlags::OpenedSource::CreativityZone;
    }

    LUM_TYPE(CreativityZone)
};

class WubbletonNewsfeedPOI : public NewsfeedPlace {
    Hub::NewsfeedFlags::OpenedSource GetSource() const override {
        return Hub::NewsfeedFlags::OpenedSource::Wubbleton;
    }

    LUM_TYPE(WubbletonNewsfeedPOI)
};

/// Chooses one of the newsfeed's special views, then fires the event that opens it.
class NewsfeedViewProp : public Behaviour {
public:
    void OnClick();

protected:
    virtual void ChooseView() const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<vyxEvent> m_OpenUIEvent;

    LUM_TYPE(NewsfeedViewProp)
};

class TabbetClubInteractable : public NewsfeedViewProp {
    void ChooseView() const override;

    LUM_TYPE(TabbetClubInteractable)
};

class ReadAloudInteractable : public NewsfeedViewProp {
    void ChooseView() const override { Hub::NewsfeedFlags::SetToReadAloudNewsfeed(); }

    LUM_TYPE(ReadAloudInteractable)
};

/// Opens the newsfeed with its filters set, or on the posts of one user or group.
class OpenNewsfeedFiltered : public Behaviour {
public:
    static constexpr int64_t NoCircle = -1;

    void OnInteract();
    /// Selects the first option of that caption; false, with a warning, when there is none.
    static bool SetDropdown(Dropdown& dropdown, const std::string& value);

private:
    void OnCreate() override;
    void OpenNewsfeed();

    Ref<vyxEventScriptableMethod> m_OpenNewsfeedMethod;
    Ref<vyxEventUI_ScreenObject> m_NewsfeedObject;
    Hub::NewsfeedFlags::OpenedSource m_OpenedSource{};
    /// Captions of the newsfeed's three lists.
    std::string m_OrderFilter, m_TypeFilter, m_BrandFilter;
    std::string m_UsernameFilter;
    bool m_FilterToCircle = false;
    APIEnvValue<int64_t> m_CircleID{NoCircle};
    /// Short for the live value of `m_CircleID`.
    int64_t m_CircleToOpenID = NoCircle;

    LUM_TYPE(OpenNewsfeedFiltered)
};

}
