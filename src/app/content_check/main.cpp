// lumtree-check: loads every file under content/ and prints its faults, with file and line.

#include "engine/base/log.h"
#include "engine/content/content_check.h"

int main() {
    Engine::Log::StopPrinting();
    const std::vector<std::string> faults = Engine::ContentCheck::Run();
    for (const std::string& fault : faults)
        fmt::print("{}\n", fault);
    return faults.empty() ? 0 : 1;
}
