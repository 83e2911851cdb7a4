/*
 * Opens a library by its soname at the first symbol lookup, once for all threads, and keeps the
 * latest failure's text under a lock for problem() to return.
 */
#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

void SharedLibrary::Open() {
    // Kept open for the life of the process: functions handed out stay callable.
    handle_ = dlopen(soname_, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* error = dlerror();
        std::lock_guard lock(problemLock_);
        problem_ = error ? error : std::string("cannot open ") + soname_;
    }
}

void* SharedLibrary::Symbol(const char* name) {
    // Callers arriving during the first open wait here, so handle_ can then be read without a
    // lock.
    std::call_once(opened_, [this] { Open(); });
    if (!handle_) return nullptr;
    void* symbol = dlsym(handle_, name);
    if (!symbol) {
        std::lock_guard lock(problemLock_);
        problem_ = std::string(soname_) + " has no " + name;
    }
    return symbol;
}

std::string SharedLibrary::problem() {
    std::lock_guard lock(problemLock_);
    return problem_;
}

}  // namespace engine
