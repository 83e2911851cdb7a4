// SPDX-License-Identifier: MIT
/* Preloaded into a program that draws with SDL: notes the wall clock (nanoseconds) as each
   SDL_RenderPresent returns, one a line, in the file named by PRESENT_TIMES_FILE. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static FILE* out;

static void Close(void) {
    if (out) fclose(out);
}

void SDL_RenderPresent(void* renderer) {
    static void (*real)(void*);
    if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (!out) {
        const char* path = getenv("PRESENT_TIMES_FILE");
        if (!path || !(out = fopen(path, "w"))) return;
        atexit(Close);
    }
    fprintf(out, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
}
