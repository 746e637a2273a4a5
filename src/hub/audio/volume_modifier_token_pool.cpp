/*
 * Hands out shared tokens that each carry a volume factor, and caches the lowest active one, so
 * factors of 0.5 and 0.3 give 0.3.
 */
#include "hub/audio/volume_modifier_token_pool.h"

namespace Hub {

void VolumeModifierTokenPool::GetToken(Token& token, float factor) {
    const auto free = std::ranges::find(m_Tokens, false, &VolumeModifierToken::IsActive);
    token = free != m_Tokens.end() ? *free
                                   : m_Tokens.emplace_back(std::make_shared<VolumeModifierToken>());
    token->m_IsActive = true;
    token->m_Modifier = factor;
    Recalculate();
}

void VolumeModifierTokenPool::ReturnToken(Token& token) {
    if (!token)
        return Log::Error("You tried to return a null volume modifier token.");
    // Empties the caller's reference, while the pool keeps the token for reuse by GetToken.
    std::exchange(token, nullptr)->m_IsActive = false;
    Recalculate();
}

void VolumeModifierTokenPool::Recalculate() {
    float lowest = NoValue;
    for (const Token& token : m_Tokens) {
        if (token->m_IsActive)
            lowest = std::min(lowest, token->m_Modifier);
    }
    // The cache is replaced before the event fires, so handlers already see the new value.
    if (std::exchange(m_CachedLowestValue, lowest) != lowest)
        onLowestValue_Changed();
}

}
