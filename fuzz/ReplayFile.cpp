// SPDX-License-Identifier: MIT
// The --replay file: any bytes as the input file, opened as the command line opens it and, when
// it is taken, every event fed into the input at once. Nothing crashes, a refused file says why,
// and every touch the input holds afterwards lies on the screen.
#include <unistd.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/InputSession.h"
#include "engine/input/Input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("voltrix-fuzz-replay-" + std::to_string(getpid()) + ".jsonl");
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    constexpr engine::Vec2 kScreen{1080, 1920};
    engine::Input::Reset();
    engine::Input::SetScreenSize(kScreen);
    voltrix::InputSessionOptions options;
    options.replay = file;
    std::string error;
    auto session = voltrix::InputSession::Open(options, error);
    if (!session) {
        if (error.empty()) std::abort();
        return 0;
    }
    std::ostringstream log;
    session->BeforeFrame(LONG_MAX, log);
    engine::Input::BeginFrame();
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
        const engine::Vec2 at = engine::Input::GetTouch(i).position;
        if (!(at.x >= 0 && at.y >= 0 && at.x <= kScreen.x && at.y <= kScreen.y)) std::abort();
    }
    return 0;
}
