#pragma once

#include "engine/engine.h"

namespace World {

/// True while at least one holder has set it. A holder that is destroyed stops counting, with an
/// error line.
class MultiBool {
public:
    /// With true when the first holder comes, and with false whenever one goes.
    Event<bool> OnValueChanged;

    void Set(bool value, Ref<Object> holder);
    bool Get() const;
    /// Whether that holder has set it.
    bool Get(Ref<Object> holder) const;
    void Clear();

    operator bool() const { return Get(); }

private:
    mutable std::vector<Ref<Object>> toggles;

    LUM_RECORD(MultiBool)
};

}
