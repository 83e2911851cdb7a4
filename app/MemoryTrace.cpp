/*
 * Emits one trace line per call with the frame, resident memory and loaded object count; the
 * caller decides how often.
 */
#include "app/MemoryTrace.h"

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
    GameTrace::Emit("memory", {{"frame", frame}, {"rss_kb", ResidentKilobytes()}, {"objects", SceneObjects()}});
}

}  // namespace voltrix
