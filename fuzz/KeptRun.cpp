// SPDX-License-Identifier: MIT
// The kept-run reader: any bytes as a replay file from the replays folder. Nothing crashes, a
// refused file says why, the header alone reads as the whole file does, every frame's events lie
// inside the file's events, and a run that reads writes back to bytes that read as the same run.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Random.h"
#include "game/replay/Replay.h"

namespace {

bool SameFrames(const Replay& a, const Replay& b) {
    if (a.frames.size() != b.frames.size() || a.events.size() != b.events.size()) return false;
    for (std::size_t i = 0; i < a.frames.size(); ++i) {
        const ReplayFrame &x = a.frames[i], &y = b.frames[i];
        if (x.unscaled != y.unscaled || x.real != y.real || x.eventCount != y.eventCount) return false;
    }
    for (std::size_t i = 0; i < a.events.size(); ++i) {
        const ReplayEvent &x = a.events[i], &y = b.events[i];
        if (x.kind != y.kind || x.code != y.code || x.at.x != y.at.x || x.at.y != y.at.y) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("voltrix-fuzz-kept-run-" + std::to_string(getpid()) + ".vxr");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(size));

    std::string problem;
    const auto replay = replayfile::Load(file, problem);
    if (!replay) {
        if (problem.empty()) std::abort();
        return 0;
    }
    std::string summaryProblem;
    const auto summary = replayfile::LoadSummary(file, summaryProblem);
    if (!summary || summary->score != replay->summary.score || summary->version != replay->summary.version)
        std::abort();
    for (const ReplayFrame& frame : replay->frames)
        if (frame.firstEvent + std::uint64_t{frame.eventCount} > replay->events.size()) std::abort();
    // Watching puts the random source where the run began: any text there is taken or refused.
    engine::Random random(0);
    random.SetState(replay->start.random);

    std::string again;
    const auto reread = replayfile::Decode(replayfile::Encode(*replay), again);
    if (!reread || reread->summary.score != replay->summary.score ||
        reread->summary.gameOverFrame != replay->summary.gameOverFrame || !SameFrames(*replay, *reread))
        std::abort();
    return 0;
}
