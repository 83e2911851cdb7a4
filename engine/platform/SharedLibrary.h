#pragma once
// A shared library opened the first time one of its functions is asked for. The libraries only
// a window, the sound device or the network needs (and the dozens each of them links) are
// opened that way, so a run that never calls into one does not load it at start-up.
#include <mutex>
#include <string>

namespace engine {

class SharedLibrary {
public:
    explicit SharedLibrary(const char* soname) : soname_(soname) {}
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // The function named `name` (F is its type), or null when the library or the function is
    // missing; problem() then says why.
    template <class F>
    F* Function(const char* name) {
        return reinterpret_cast<F*>(Symbol(name));
    }
    std::string problem();

private:
    void Open();
    void* Symbol(const char* name);

    const char* soname_;
    std::once_flag opened_;
    void* handle_ = nullptr;
    std::mutex problemLock_;
    std::string problem_;
};

}  // namespace engine

// The function `fn` of `library` (an expression naming a SharedLibrary), looked up once, at the
// first call; null when missing. `fn` is declared by the library's own header, so the type
// asked for is the library's.
#define VOLTRIX_LIBRARY_FUNCTION(library, fn)                                      \
    ([] {                                                                          \
        static auto* const found = (library).template Function<decltype(fn)>(#fn); \
        return found;                                                              \
    }())
