/*
 * Shares one heap body among the copies of an action by counting its users; the last copy to go
 * deletes it.
 */
#include "engine/object/action.h"

namespace Engine {

ActionBase::Body::~Body() = default;

ActionBase::ActionBase(const ActionBase& other) : m_Owner(other.m_Owner), m_Body(other.m_Body) {
    if (m_Body)
        ++m_Body->users;
}

ActionBase::ActionBase(ActionBase&& other) noexcept
    : m_Owner(other.m_Owner), m_Body(std::exchange(other.m_Body, nullptr)) {}

ActionBase& ActionBase::operator=(const ActionBase& other) {
    return *this = ActionBase(other);
}

ActionBase& ActionBase::operator=(ActionBase&& other) noexcept {
    // The swap leaves the old body in `taken`, whose destructor gives up its use.
    ActionBase taken(std::move(other));
    std::swap(m_Owner, taken.m_Owner);
    std::swap(m_Body, taken.m_Body);
    return *this;
}

ActionBase::~ActionBase() {
    if (m_Body && --m_Body->users == 0)
        delete m_Body;
}

bool ActionBase::IsSameAs(const ActionBase& other) const {
    if (m_Body == other.m_Body)
        return true;
    // Zero identity marks a lambda, which matches only through a shared body, above.
    return m_Body && other.m_Body && m_Owner == other.m_Owner && m_Body->identity[0] != 0 &&
           m_Body->identity == other.m_Body->identity;
}

}
