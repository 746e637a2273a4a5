#pragma once

#include "engine/ui/layout/layout.h"

namespace Engine {

/// Says what size its object wishes for, over what its text or its children say. A negative
/// value has no say.
class LayoutElement final : public LayoutPart {
public:
    static constexpr float Unset = -1;

    /// An ignored object is left out of its parent's layout.
    bool IsIgnored() const { return m_Ignored; }
    void SetIgnored(bool ignored) { SetAndLayOut(m_Ignored, ignored); }

    float GetMinWidth() const { return m_MinWidth; }
    float GetMinHeight() const { return m_MinHeight; }
    float GetPreferredWidth() const { return m_PreferredWidth; }
    float GetPreferredHeight() const { return m_PreferredHeight; }
    void SetMinWidth(float width) { SetAndLayOut(m_MinWidth, width); }
    void SetMinHeight(float height) { SetAndLayOut(m_MinHeight, height); }
    void SetPreferredWidth(float width) { SetAndLayOut(m_PreferredWidth, width); }
    void SetPreferredHeight(float height) { SetAndLayOut(m_PreferredHeight, height); }
    void SetFlexibleWidth(float weight) { SetAndLayOut(m_FlexibleWidth, weight); }
    void SetFlexibleHeight(float weight) { SetAndLayOut(m_FlexibleHeight, weight); }

    bool HasSay(int axis) const;
    bool HasFlexibility(int axis) const { return GetSettings(axis).flexible >= 0; }
    WishStage GetWishStage() const override { return WishStage::Override; }
    void AmendWish(int axis, std::optional<SizeWish>& wish) const override;

private:
    SizeWish GetSettings(int axis) const;

    bool m_Ignored = false;
    float m_MinWidth = Unset;
    float m_MinHeight = Unset;
    float m_PreferredWidth = Unset;
    float m_PreferredHeight = Unset;
    float m_FlexibleWidth = Unset;
    float m_FlexibleHeight = Unset;

    LUM_TYPE(LayoutElement)
};

enum class SizeFit { Own, Min, Preferred };

/// Sizes its object to what its text, its layout group or its layout element wishes for.
class SizeFitter final : public LayoutPart {
public:
    SizeFit GetWidthFit() const { return m_Width; }
    SizeFit GetHeightFit() const { return m_Height; }
    void SetWidthFit(SizeFit fit) { SetAndLayOut(m_Width, fit); }
    void SetHeightFit(SizeFit fit) { SetAndLayOut(m_Height, fit); }

    /// None on an axis that is left alone.
    std::optional<float> GetFittedLength(int axis) const;
    void FitSelf(int axis) override;

private:
    SizeFit m_Width = SizeFit::Own;
    SizeFit m_Height = SizeFit::Own;
    float m_MaxWidth = Math::Infinity;

    LUM_TYPE(SizeFitter)
};

enum class AspectFit { WidthSetsHeight, HeightSetsWidth, InsideParent, CoverParent };

/// Holds its object to one shape, at once whenever its size changes.
class AspectFitter final : public LayoutPart {
public:
    /// Width over height.
    float GetAspect() const { return m_Aspect; }
    void SetAspect(float aspect);
    AspectFit GetMode() const { return m_Mode; }
    void SetMode(AspectFit mode);

private:
    void OnEnable() override { Fit(); }
    void OnFieldsChanged() override { Fit(); }
    void OnRectChanged() override { Fit(); }
    void OnParentChanged() override { Fit(); }

    void Fit();
    void FitToParent(RectTransform& rect) const;

    float m_Aspect = 1;
    AspectFit m_Mode = AspectFit::InsideParent;
    bool m_IsFitting = false;

    LUM_TYPE(AspectFitter)
};

/// Anchors its object, whose parent covers the screen, to the part that no notch hides.
class SafeAreaFitter final : public LayoutPart {
    void OnEnable() override { Fit(); }
    void OnLateFrame() override { Fit(); }

    void Fit();

    LUM_TYPE(SafeAreaFitter)
};

}
