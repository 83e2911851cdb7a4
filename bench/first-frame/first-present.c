// SPDX-License-Identifier: MIT
/* Preloaded into a program that draws with SDL: at its first SDL_RenderPresent, once the frame
   is handed to the display, it writes the wall clock (nanoseconds since the epoch) to the file
   named by FIRST_PRESENT_FILE and ends the process, so that what follows (the rest of the run,
   its teardown) is not timed. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

void SDL_RenderPresent(void* renderer) {
    void (*real)(void*) = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const char* path = getenv("FIRST_PRESENT_FILE");
    FILE* out = path ? fopen(path, "w") : NULL;
    if (out) {
        fprintf(out, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
        fclose(out);
    }
    _exit(0);
}
