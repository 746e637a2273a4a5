#pragma once

#include "floors.h"

#include <memory>
#include <string>

namespace Ui {
class IProgresssContainer;
}

namespace Hub {

/// Holds the loading screen, with a few words on it, while the server is asked something.
class WaitingScreen {
public:
    void Start(const std::string& displayText);
    /// Leaves the loading screen alone when it has been ended or has passed to another owner.
    void End();

private:
    std::shared_ptr<IProgresssContainer> m_Container;
};

}
