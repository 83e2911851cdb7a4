// SPDX-License-Identifier: MIT
// The settings files beside the game: any bytes as settings.json (the online services) and as
// window.json (the window's place). Nothing crashes; a port read is a port, a window read has
// a size a window can have.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/WindowPlacement.h"
#include "game/services/OnlineSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("voltrix-fuzz-settings-" + std::to_string(getpid()) + ".json");
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::ostringstream log;
    const OnlineSettings settings = OnlineSettings::Read(file, log);
    if (settings.pingPort < 1 || settings.pingPort > 65535) std::abort();
    if (const auto placement = engine::WindowPlacement::Load(file, log)) {
        const int lo = engine::WindowPlacement::kMinSize, hi = engine::WindowPlacement::kMaxSize;
        if (placement->width < lo || placement->width > hi || placement->height < lo || placement->height > hi)
            std::abort();
    }
    return 0;
}
