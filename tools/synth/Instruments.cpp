// SPDX-License-Identifier: MIT
#include "Instruments.h"

namespace synth {

namespace {
// Renders single drum hits and notes into a stereo mix, sample by sample, starting at sample index
// `at`. Each call creates its own phase, filter and noise state, so notes do not affect one
// another and a seed fixes a drum's noise. Drums run for a set time or a multiple of their decay;
// Bass, Pad and Lead take a held length and go on past it for their release, so they write beyond
// `at` plus `seconds`.
std::int64_t Samples(float seconds) { return static_cast<std::int64_t>(seconds * kRate); }
// 1 until the last few milliseconds of a hit `length` long, then down to 0: a burst of noise
// cut off at its end would click.
float Tail(float t, float length) { return std::clamp((length - t) / 0.01f, 0.0f, 1.0f); }
}  // namespace

// The pitch drops from 140 Hz towards 45 Hz, passing about 80 Hz after 30 ms. Since it changes,
// the phase is summed rather than taken from t. The click is over within 4 ms.
void Kick(Stereo& out, std::int64_t at, float gain) {
    float phase = 0;
    for (std::int64_t i = 0, n = Samples(0.35f); i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        phase += (45 + 95 * std::exp(-t / 0.03f)) / kRate;
        const float click = 0.4f * std::min(1.0f, t / 0.0005f) * std::max(0.0f, 1 - t / 0.004f);  // no step
        out.Add(at + i, gain * (Sine(phase) * Envelope(t, 0.002f, 0.12f) + click), 0);
    }
}

// A short 190 Hz tone for the drum's body under band-passed noise for the rattle. The length given
// to Tail must equal the loop's 0.25 s, or the fade misses the cut.
void Snare(Stereo& out, std::int64_t at, float gain, std::uint32_t seed) {
    Noise noise(seed);
    Svf band;
    for (std::int64_t i = 0, n = Samples(0.25f); i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float body = Sine(190 * t) * Envelope(t, 0.001f, 0.05f);
        const float rattle = band(noise.Next(), 2500, 0.8f).band * Envelope(t, 0.001f, 0.08f);
        out.Add(at + i, gain * (0.6f * body + 1.4f * rattle) * Tail(t, 0.25f), 0.1f);
    }
}

void Clap(Stereo& out, std::int64_t at, float gain, std::uint32_t seed) {
    Noise noise(seed);
    Svf band;
    for (std::int64_t i = 0, n = Samples(0.25f); i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Three quick slaps, then the room.
        float env = Envelope(t - 0.02f, 0.001f, 0.09f);
        // Each slap is silent until its own start, as Envelope gives 0 for negative time; the
        // longer tail joins at 20 ms.
        for (float slap : {0.0f, 0.008f, 0.016f}) env += 0.7f * Envelope(t - slap, 0.0005f, 0.004f);
        out.Add(at + i, gain * band(noise.Next(), 1400, 1.2f).band * env * 1.5f * Tail(t, 0.25f), -0.1f);
    }
}

void Hat(Stereo& out, std::int64_t at, float gain, float decay, float pan, std::uint32_t seed) {
    Noise noise(seed);
    Svf filter;
    // After five decay times less than 1% of the level is left, so the hat needs no Tail.
    for (std::int64_t i = 0, n = Samples(decay * 5); i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        out.Add(at + i, gain * filter(noise.Next(), 9000, 0.9f).high * Envelope(t, 0.0005f, decay), pan);
    }
}

void Bass(Stereo& out, std::int64_t at, float seconds, float note, float gain, float brightness) {
    const float hz = MidiToHz(note);
    OnePole lp1, lp2;
    // The extra 0.05 s holds the release; it must match the 0.05 used below.
    const std::int64_t n = Samples(seconds + 0.05f);
    for (std::int64_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float release = t > seconds ? std::max(0.0f, 1 - (t - seconds) / 0.05f) : 1;
        const float env = std::min(1.0f, t / 0.004f) * release * (0.7f + 0.3f * std::exp(-t / 0.15f));
        // `brightness` scales only the opening sweep: at 1 the corner falls from 1580 Hz towards
        // 180, at 0 it stays at 180.
        const float cutoff = 180 + brightness * 1400 * std::exp(-t / 0.12f);
        // Two one-pole filters in series cut more steeply than one. The second saw is 0.5% sharp,
        // for a slow beat.
        const float saw = lp2(lp1(Saw(hz * t) + 0.5f * Saw(hz * 1.005f * t), cutoff), cutoff);
        // The sine bypasses the filter, so the fundamental stays firm as the saws darken.
        out.Add(at + i, gain * env * (0.8f * saw + 0.6f * Sine(hz * t)), 0);
    }
}

void Pad(Stereo& out, std::int64_t at, float seconds, float note, float gain, float pan) {
    const float hz = MidiToHz(note);
    OnePole lp1, lp2;
    const float attack = 0.35f, releaseTime = 0.6f;
    const std::int64_t n = Samples(seconds + releaseTime);
    for (std::int64_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // A note held for less than 0.35 s is released before it reaches full level.
        float env = std::min(1.0f, t / attack);
        if (t > seconds) env *= std::max(0.0f, 1 - (t - seconds) / releaseTime);
        // Two voices are detuned 0.6% either way for width; the third starts 0.3 of a cycle on, so
        // the three do not all line up at the first sample.
        const float voices = Saw(hz * t) + Saw(hz * 1.006f * t) + Saw(hz * 0.994f * t + 0.3f);
        // The corner sways between 500 and 1300 Hz every 4 s, restarting with each note.
        const float cutoff = 900 + 400 * Sine(0.25f * t);
        out.Add(at + i, gain * env * lp2(lp1(voices, cutoff), cutoff) * 0.4f, pan);
    }
}

void Pluck(Stereo& out, std::int64_t at, float note, float gain, float pan) {
    const float hz = MidiToHz(note);
    OnePole lp;
    for (std::int64_t i = 0, n = Samples(0.4f); i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The brightness fades faster than the level, 0.05 s against 0.12 s, which gives the
        // plucked attack.
        const float cutoff = 600 + 4000 * std::exp(-t / 0.05f);
        const float tone = lp(Square(hz * t, 0.3f) + 0.5f * Triangle(2 * hz * t), cutoff);
        out.Add(at + i, gain * tone * Envelope(t, 0.002f, 0.12f), pan);
    }
}

void Lead(Stereo& out, std::int64_t at, float seconds, float note, float gain, float pan) {
    const float hz = MidiToHz(note);
    OnePole lp;
    float phase = 0;
    const std::int64_t n = Samples(seconds + 0.12f);
    for (std::int64_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Vibrato grows in after the note has settled, as a player's would.
        const float vibrato = 1 + 0.006f * Sine(5.5f * t) * std::min(1.0f, std::max(0.0f, t - 0.15f) / 0.3f);
        // Summed because the vibrato bends the pitch, by up to 0.6% either way.
        phase += hz * vibrato / kRate;
        float env = std::min(1.0f, t / 0.01f) * (0.75f + 0.25f * std::exp(-t / 0.2f));
        // Reaches 0 after 0.12 s, the extra time allowed in `n`.
        if (t > seconds) env *= std::max(0.0f, 1 - (t - seconds) / 0.12f);
        const float tone = 0.6f * Saw(phase) + 0.4f * Square(phase + 0.25f);
        out.Add(at + i, gain * env * lp(tone, 2800), pan);
    }
}

}  // namespace synth
