#include "engine/object/type.h"

namespace {

using Engine::Type;

// Every class, however deep and in whatever order the program first asked for it, is each of its
// bases and nothing else.
TEST(TypeTest, EveryClassIsExactlyItsLineOfBases) {
    const std::vector<const Type*> types = Type::All();
    ASSERT_GT(types.size(), 10u);
    for (const Type* type : types) {
        std::set<const Type*> line;
        for (const Type* base = type; base; base = base->GetBase())
            line.insert(base);
        for (const Type* other : types)
            ASSERT_EQ(type->IsA(*other), line.contains(other))
                << type->GetName() << " and " << other->GetName();
    }
}

}
