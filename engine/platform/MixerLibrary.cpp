// SDL_mixer, opened when the sound device is first asked for (a headless game never is): these
// are the functions the game calls, each handed on to the library's own. Without the library
// they fail as the library does when it has no device.
#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/platform/SdlLibraryMissing.h"

namespace {

engine::SharedLibrary& Mixer() {
    static engine::SharedLibrary library("libSDL2_mixer-2.0.so.0");
    return library;
}

#define MIXER(fn) VOLTRIX_LIBRARY_FUNCTION(Mixer(), fn)

int Missing() { return engine::SdlLibraryMissing(Mixer()); }

}  // namespace

extern "C" {

int Mix_OpenAudioDevice(int frequency, Uint16 format, int channels, int chunksize, const char* device,
                        int allowedChanges) {
    auto* real = MIXER(Mix_OpenAudioDevice);
    return real ? real(frequency, format, channels, chunksize, device, allowedChanges) : Missing();
}

void Mix_CloseAudio(void) {
    if (auto* real = MIXER(Mix_CloseAudio)) real();
}

int Mix_AllocateChannels(int count) {
    auto* real = MIXER(Mix_AllocateChannels);
    return real ? real(count) : 0;
}

int Mix_ReserveChannels(int count) {
    auto* real = MIXER(Mix_ReserveChannels);
    return real ? real(count) : 0;
}

void Mix_ChannelFinished(void (*finished)(int channel)) {
    if (auto* real = MIXER(Mix_ChannelFinished)) real(finished);
}

void Mix_SetPostMix(void (*mix)(void* udata, Uint8* stream, int len), void* arg) {
    if (auto* real = MIXER(Mix_SetPostMix)) real(mix, arg);
}

Mix_Chunk* Mix_QuickLoad_RAW(Uint8* mem, Uint32 len) {
    auto* real = MIXER(Mix_QuickLoad_RAW);
    if (real) return real(mem, len);
    Missing();
    return nullptr;
}

void Mix_FreeChunk(Mix_Chunk* chunk) {
    if (auto* real = MIXER(Mix_FreeChunk)) real(chunk);
}

int Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
    auto* real = MIXER(Mix_PlayChannel);
    return real ? real(channel, chunk, loops) : Missing();
}

int Mix_Volume(int channel, int volume) {
    auto* real = MIXER(Mix_Volume);
    return real ? real(channel, volume) : 0;
}

int Mix_RegisterEffect(int channel, Mix_EffectFunc_t effect, Mix_EffectDone_t done, void* arg) {
    auto* real = MIXER(Mix_RegisterEffect);
    return real ? real(channel, effect, done, arg) : Missing();
}

int Mix_HaltChannel(int channel) {
    auto* real = MIXER(Mix_HaltChannel);
    return real ? real(channel) : 0;
}

}  // extern "C"
