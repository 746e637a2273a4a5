#pragma once

#include "engine/engine.h"

namespace Hub {

/// Lets several callers lower the music at once: the lowest factor that is out holds.
class VolumeModifierTokenPool {
public:
    static constexpr float DEFAULT_VALUE = 1;

    class VolumeModifierToken {
    public:
        bool IsActive() const { return m_IsActive; }
        float GetModifier() const { return m_Modifier; }

    private:
        bool m_IsActive = false;
        float m_Modifier = DEFAULT_VALUE;

        friend class VolumeModifierTokenPool;
    };
    using Token = std::shared_ptr<VolumeModifierToken>;

    Event<> onLowestValue_Changed;

    void GetToken(Token& token, float factor);
    /// Clears the caller's token.
    void ReturnToken(Token& token);
    float GetMinValue() const {
        return m_CachedLowestValue == NoValue ? DEFAULT_VALUE : m_CachedLowestValue;
    }

private:
    static constexpr float NoValue = std::numeric_limits<float>::max();

    void Recalculate();

    std::vector<Token> m_Tokens;
    float m_CachedLowestValue = NoValue;
};

}
