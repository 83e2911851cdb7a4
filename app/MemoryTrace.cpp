// SPDX-License-Identifier: MIT
#include "app/MemoryTrace.h"

#include <time.h>
#include <unistd.h>

#include <fstream>

#include "engine/SceneManager.h"
#include "game/core/GameTrace.h"

namespace voltrix {

namespace {

long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    // statm counts pages: with 4096-byte pages, 5000 resident pages give 5000 * 4 = 20000 kB.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The process's CPU time, so the cost of each minute of play can be read from the trace: the
// trace's own times are game time.
double CpuMilliseconds() {
    timespec now{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now) != 0) return 0.0;
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

long SceneObjects() {
    long count = 0;
    engine::SceneManager::ForEachLoadedObject([&](engine::GameObject&) {
        ++count;
        return false;
    });
    return count;
}

}  // namespace

void TraceMemory(long frame) {
    if (!GameTrace::Enabled()) return;
    GameTrace::Emit("memory", {{"frame", frame},
                               {"rss_kb", ResidentKilobytes()},
                               {"objects", SceneObjects()},
                               {"cpu_ms", CpuMilliseconds()}});
}

}  // namespace voltrix
