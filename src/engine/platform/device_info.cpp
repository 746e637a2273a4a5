/*
 * Reads hardware and system facts from Linux on request, and keeps a random identifier in a file
 * in the data folder.
 */
#include "engine/platform/device_info.h"

#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/runtime/application.h"

#include <sys/utsname.h>
#include <unistd.h>

namespace Engine::DeviceInfo {

namespace {

constexpr size_t IdentifierBytes = 16;

utsname Kernel() {
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

std::string LoadOrMakeIdentifier() {
    const auto file = Application::GetDataFolder() / "device-id";
    std::string identifier = Files::ReadAll(file).value_or("");
    // A missing, damaged or wrongly sized file all lead here, and a new identifier replaces it.
    if (Hex::TryDecode(identifier).value_or(Bytes()).size() != IdentifierBytes) {
        identifier = Hex::Encode(Crypto::RandomBytes(IdentifierBytes));
        Guarded([&] { Files::WriteAtomically(file, identifier); });
    }
    return identifier;
}

}

std::string GetModel() {
    const std::string product =
        Strings::Trim(Files::ReadAll("/sys/class/dmi/id/product_name").value_or(""));
    return product.empty() ? fmt::format("PC ({})", Kernel().machine) : product;
}

std::string GetOperatingSystem() {
    const utsname kernel = Kernel();
    return fmt::format("{} {}", kernel.sysname, kernel.release);
}

int GetProcessorCount() {
    // The standard library may report 0 when the count is unknown.
    return std::max(1, int(std::thread::hardware_concurrency()));
}

int GetMemoryMegabytes() {
    // Multiplies before shifting bytes down to megabytes: 4194304 pages of 4096 bytes give 16384.
    return int(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE) >> 20);
}

std::string GetIdentifier() {
    // Loaded once per run, so later changes to the file go unnoticed until the next start.
    static const std::string identifier = LoadOrMakeIdentifier();
    return identifier;
}

}
