#pragma once

#include "engine/engine.h"

namespace Engine {
class ColumnLayout;
}

namespace Ui {

class VyxScrollRect;

/// Shows a long list with a fixed pool of rows: a row that leaves the view at one end goes to the
/// other and shows another model. A row may size itself to what its model holds, as it is bound or
/// later; the list remembers each model's height once it has been shown and counts the template's
/// for those not yet shown. It sits on a scroll view's content.
class InfiniteScrollBase : public Behaviour {
public:
    /// Skips the next report that the content has moved.
    void BlockNextUpdate() { m_BlockNextUpdate = true; }
    /// Runs for every drag or wheel step at the end of the list, so whoever fetches the next page
    /// must ignore repeats meanwhile. A callback is held once.
    void AddOnReachedFinalElementCallback(const Action<>& a_Callback);
    void RemoveOnReachedFinalElementCallback(const Action<>& a_Callback);

protected:
    void OnCreate() override { CreatePool(); }
    void OnStart() override;
    void OnDestroy() override;
    /// Follows the rows that changed their height since.
    void OnLateFrame() override;
    virtual void OnScrollRectValueChanged(Vector2 a_NormalisedPosition);
    virtual void OnScrollDown();
    void OnScrollUp();

    virtual int GetModelCount() const = 0;
    virtual bool HasModel(int index) const = 0;
    virtual void Bind(SceneObject& row, int index) = 0;
    virtual bool ShowsLastModel(const SceneObject& row) const = 0;

    /// Binds the whole pool afresh.
    void ShowModels(bool resetScrollPosition);
    /// Fills only the rows that were not in use.
    void ShowAddedModels();

    Ref<SceneObject> GetFirstActiveChild() const;
    Ref<SceneObject> GetLastActiveChild() const;
    int GetNumberOfActiveChildren() const;
    void ResetElementHierachy();
    void UpdateTransformHeight();

    Ref<VyxScrollRect> m_ScrollRect;
    Ref<RectTransform> m_Viewport;
    Ref<ColumnLayout> m_LayoutGroup;
    /// Stands outside the layout group.
    Ref<SceneObject> m_ElementTemplate;
    int m_NumberOfElements = 0;

    int m_FirstElementDataIndex = 0;
    int m_LastElementDataIndex = -1;
    /// In the order of their creation.
    std::vector<Ref<SceneObject>> m_Elements;

private:
    using Rebindings = std::map<Ref<SceneObject>, int>;

    void CreatePool();
    void VerticalScrollValidation(Vector2 a_CurrentPosition, Vector2& a_ScrollDelta);
    /// Whether there was a model to show.
    bool ShowModel(int child, int index);
    std::vector<Ref<SceneObject>> GetActiveChildren() const;
    /// A model's height and the spacing after it.
    float GetPitch(int index) const;
    /// From the top of the rows in use to their foot, padding included.
    float GetRowsSpan() const;
    /// How far the top of the rows lies above the top of the view.
    float GetRowsOverhang() const;
    /// Moves the window of shown models one on (+1) or back (-1), reusing `row`.
    void Recycle(Ref<SceneObject> row, int direction, Rebindings& rebindings);
    void Rebind(const Rebindings& rebindings);
    /// The remembered height of a model, or the template's.
    float GetModelHeight(int index) const;
    /// From the top of the first model to the top of this one, spacing included.
    float GetSpanBefore(int index) const;
    /// Notes the heights of the rows in use and stands them after the models above them, moving
    /// the content so that model `anchor`, whose top stood `anchorTop` below the first's, stays
    /// where it was on the screen.
    void Settle(int anchor, float anchorTop);
    void Settle();

    float m_PreviousY = 0;
    bool m_BlockNextUpdate = false;
    /// By model; below 0 where the model has not been shown.
    std::vector<float> m_ModelHeights;
    Event<> m_OnReachedFinalElement;

    LUM_TYPE(InfiniteScrollBase)
};

/// A row that shows a `T`. Describe a subclass with `Engine::Behaviour` as its base.
template <class T>
class InfiniteScrollElement : public Behaviour {
public:
    const std::shared_ptr<T>& GetData() const { return m_Data; }
    void SetData(std::shared_ptr<T> data) {
        OnSetData(data);
        m_Data = std::move(data);
    }

protected:
    virtual void OnSetData(const std::shared_ptr<T>& data) = 0;

private:
    std::shared_ptr<T> m_Data;
};

/// The list of `T`s. Describe a subclass with `Ui::InfiniteScrollBase` as its base.
template <class T>
class InfiniteScrollContent : public InfiniteScrollBase {
public:
    using List = std::vector<std::shared_ptr<T>>;

    /// Shares the caller's list: `AddData` appends to it.
    void SetData(std::shared_ptr<List> a_Data, bool a_resetScrollPosition) {
        m_Data = a_Data ? std::move(a_Data) : std::make_shared<List>();
        ShowModels(a_resetScrollPosition);
    }

    void AddData(List a_Data) {
        m_Data->insert(m_Data->end(), a_Data.begin(), a_Data.end());
        ShowAddedModels();
    }

protected:
    std::shared_ptr<List> m_Data = std::make_shared<List>();

private:
    using Element = InfiniteScrollElement<T>;

    int GetModelCount() const final { return int(m_Data->size()); }
    bool HasModel(int index) const final { return index < GetModelCount() && (*m_Data)[index]; }
    void Bind(SceneObject& row, int index) final {
        row.GetComponent<Element>()->SetData((*m_Data)[index]);
    }
    bool ShowsLastModel(const SceneObject& row) const final {
        return !m_Data->empty() && row.GetComponent<Element>()->GetData() == m_Data->back();
    }
};

}
