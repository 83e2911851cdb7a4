// SPDX-License-Identifier: MIT
#include "Effects.h"

#include "Dsp.h"

namespace synth {

namespace {

using Samples = std::vector<float>;

// Synthesises the game's effects by layering simple generators into one mono buffer. Each table
// entry holds a clip's length and level plus a lambda that calls the generators, and these add to
// the samples already there, so the buffer must arrive zeroed and already sized: its size is how
// they learn the clip's length. Shapes are passed as functions of time in seconds, counted from
// the start of the generator's own span. Noise comes from fixed seeds, so a clip repeats exactly
// from run to run. Nothing here applies the `lufs` value.
float T(size_t i) { return static_cast<float>(i) / kRate; }

// A tone whose pitch glides exponentially from f0 to f1 over the clip, shaped by `env`.
template <class Wave, class Env>
void Glide(Samples& s, float f0, float f1, float gain, Wave wave, Env env, float from = 0, float to = -1) {
    // A negative `to` means the end of the clip. The glide is spread over from..end, so a shorter
    // span sweeps faster.
    const float end = to < 0 ? T(s.size()) : to;
    float phase = 0;
    for (size_t i = static_cast<size_t>(from * kRate); i < s.size() && T(i) < end; ++i) {
        const float x = (T(i) - from) / std::max(end - from, 1e-3f);
        // Equal times give equal musical intervals: 200 to 2400 Hz passes 693 Hz halfway, not
        // 1300. Both frequencies must be above zero. Phase is summed step by step so the wave
        // stays continuous while the pitch moves, and it is left unwrapped so that waves reading
        // 1.5 * p or 2.01 * p do not jump at each cycle.
        phase += f0 * std::pow(f1 / f0, x) / kRate;
        s[i] += gain * wave(phase) * env(T(i) - from);
    }
}

// Filtered noise; the corner frequency follows `hz(t)`, the level `env(t)`.
template <class Hz, class Env>
void Hiss(Samples& s, std::uint32_t seed, float gain, Hz hz, Env env, bool band = false) {
    // Noise and filter start afresh on each call, so two layers with the same seed would carry the
    // same noise; layered calls need different seeds.
    Noise noise(seed);
    Svf filter;
    for (size_t i = 0; i < s.size(); ++i) {
        // The band-pass uses a higher q than the low-pass, which narrows it enough to give the
        // noise a hint of pitch.
        auto out = filter(noise.Next(), hz(T(i)), band ? 2.0f : 0.7f);
        s[i] += gain * (band ? out.band : out.low) * env(T(i));
    }
}

// A bell-like ping: a few partials, each decaying.
void Ping(Samples& s, float at, float hz, float gain, float decay) {
    // Each row is a frequency ratio and a level. The ratios are not whole numbers, which is what
    // makes the tone ring like metal rather than sound like a string.
    const float partials[3][2] = {{1, 1}, {2.76f, 0.35f}, {5.4f, 0.15f}};
    // The start index is rounded down, so the first t can fall a hair below zero; Envelope returns
    // 0 there. The ping rings to the end of the clip, under any later ones.
    for (size_t i = static_cast<size_t>(at * kRate); i < s.size(); ++i) {
        const float t = T(i) - at;
        // Higher partials die sooner: with a decay of 0.12 s the second lasts about 0.043 s and
        // the third 0.022 s. The pitch is fixed, so the phase can come straight from t.
        for (auto& p : partials) s[i] += gain * p[1] * Sine(hz * p[0] * t) * Envelope(t, 0.002f, decay / p[0]);
    }
}

// A boom: a falling sub tone under a burst of darkening noise.
void Boom(Samples& s, std::uint32_t seed, float size) {
    // `size` raises the starting pitch and lengthens every decay together: 1.3 starts at 117 Hz
    // and decays over 0.455 s. The end pitch stays at 28 Hz.
    Glide(s, 90 * size, 28, 0.9f, Sine, [&](float t) { return Envelope(t, 0.005f, 0.35f * size); });
    Hiss(
        s, seed, 1.6f, [&](float t) { return 200 + 5000 * std::exp(-t / (0.12f * size)); },
        [&](float t) { return Envelope(t, 0.002f, 0.3f * size); });
    // A low rumble that enters 0.05 s late, since Envelope is 0 for negative time. It takes seed +
    // 1, so a boom uses up two neighbouring seeds.
    Hiss(
        s, seed + 1, 0.5f, [](float) { return 120.0f; },
        [&](float t) { return Envelope(t - 0.05f, 0.05f, 0.5f * size); });
}

// A servo motor: a buzzing tone whose pitch follows `hz(t)`.
template <class Hz>
void Servo(Samples& s, float gain, Hz hz) {
    // The phase is accumulated because `hz` may bend the pitch at any moment.
    float phase = 0;
    OnePole lp;
    const float length = T(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        phase += hz(T(i)) / kRate;
        // Fades in over 30 ms and out over the clip's last 80 ms, so the motor neither starts nor
        // stops with a step.
        const float env = std::min(1.0f, T(i) / 0.03f) * std::min(1.0f, (length - T(i)) / 0.08f);
        s[i] += gain * lp(Saw(phase) + 0.5f * Square(phase * 2), 1800) * env;
    }
}

// An electric crackle: random sparks of high noise.
void Crackle(Samples& s, std::uint32_t seed, float density, float gain) {
    // Spark timing has its own generator, so the sparks are not tied to the values of the noise
    // they let through.
    Noise noise(seed), spark(seed * 7 + 3);
    Svf filter;
    float env = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // `density` is the average number of sparks per second: the noise is mapped to 0..1 and
        // compared with the chance per sample, 30 / 44100 or about 0.0007. A new spark resets the
        // level to 1 instead of adding, so close sparks cannot pile up.
        if ((spark.Next() + 1) * 0.5f < density / kRate) env = 1;
        // Falls to about a third in 667 samples, roughly 15 ms.
        env *= 0.9985f;
        s[i] += gain * filter(noise.Next(), 6000, 1.0f).high * env;
    }
}

// A vowel: a buzzing voice at `hz` through two formants moving from one vowel to the next.
void Vowel(Samples& s, float from, float to, float hz, float f1a, float f2a, float f1b, float f2b, float gain) {
    // One filter per formant, kept for the whole vowel so that the resonances glide without
    // restarting.
    Svf a, b;
    float phase = 0;
    for (size_t i = static_cast<size_t>(from * kRate); i < s.size() && T(i) < to; ++i) {
        // Runs 0 to 1 across the vowel and moves the formants in a straight line: 600 to 300 Hz is
        // at 450 Hz halfway. `to` must be later than `from`, or this divides by zero.
        const float x = (T(i) - from) / (to - from);
        // The voice starts 4% sharp and sinks to `hz`, like the fall of a spoken syllable.
        phase += hz * (1 + 0.04f * (1 - x)) / kRate;
        const float buzz = Saw(phase);
        const float env = std::min(1.0f, (T(i) - from) / 0.02f) * std::min(1.0f, (to - T(i)) / 0.04f);
        const float v = a(buzz, f1a + (f1b - f1a) * x, 6).band + 0.6f * b(buzz, f2a + (f2b - f2a) * x, 8).band;
        s[i] += gain * v * env;
    }
}

// High-passed noise for unvoiced consonants. The 20 ms rise and 50 ms fall multiply, so a short
// one never reaches full level: the 50 ms "t" peaks at 0.6, 20 ms in.
void Sibilant(Samples& s, float from, float to, float gain, std::uint32_t seed) {
    Noise noise(seed);
    Svf filter;
    for (size_t i = static_cast<size_t>(from * kRate); i < s.size() && T(i) < to; ++i) {
        const float env = std::min(1.0f, (T(i) - from) / 0.02f) * std::min(1.0f, (to - T(i)) / 0.05f);
        s[i] += gain * filter(noise.Next(), 7000, 1.5f).high * env;
    }
}

// A 3 ms attack and then an exponential fall. `d` is captured by value because the returned
// function outlives this call.
auto Decay(float d) {
    return [d](float t) { return Envelope(t, 0.003f, d); };
}
// A level that rises over `attack` and falls away over the last `release` of `length`.
auto Swell(float length, float attack, float release) {
    // Stays at 0 once `length` has passed. `length` should match the span being shaped; if attack
    // and release overlap, the two ramps multiply and the peak stays below 1.
    return [=](float t) { return std::min(1.0f, t / attack) * std::clamp((length - t) / release, 0.0f, 1.0f); };
}

// Loops: everything periodic in whole cycles of the clip's length, noise filtered round twice.
void LoopedHum(Samples& s, float baseHz, float pulsesPerClip, float gain) {
    // The pitch is rounded to a whole number of cycles per clip, so the last sample leads into the
    // first: 110.3 Hz over 2 s becomes 221 cycles, or 110.5 Hz. The harmonics are whole multiples
    // and close too. `pulsesPerClip` is not rounded, so callers must pass a whole number.
    const float length = T(s.size());
    const float hz = std::round(baseHz * length) / length;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = T(i);
        const float pulse = 0.75f + 0.25f * Sine(pulsesPerClip * t / length);
        s[i] += gain * pulse * (Sine(hz * t) + 0.5f * Sine(2 * hz * t) + 0.25f * Sine(3 * hz * t));
    }
}

// The noise is stored because both passes must filter the same samples. The first pass only brings
// the filter to the state it has at the clip's end; the second, starting from there, is the one
// written, so the end runs into the start without a seam.
void LoopedHiss(Samples& s, std::uint32_t seed, float hz, float gain) {
    Noise noise(seed);
    std::vector<float> white(s.size());
    for (float& v : white) v = noise.Next();
    Svf filter;
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < s.size(); ++i) {
            const float y = filter(white[i], hz, 0.8f).low;
            if (pass == 1) s[i] += gain * y;
        }
}

// Built once, on the first call, and kept for the program's life, so references to it stay valid.
// Many lambdas repeat their entry's length inside Swell or a fade; change `seconds` and those
// numbers together.
const std::vector<Effect>& AllEffects() {
    static const std::vector<Effect> effects = {
        {"CannonExplosion1", 1.5f, false, -18, [](Samples& s) { Boom(s, 11, 1.0f); }},
        {"CannonExplosion2", 1.4f, false, -19,
         [](Samples& s) {
             Boom(s, 23, 0.9f);
             Crackle(s, 5, 30, 0.3f);
         }},
        {"CannonExplosion3", 1.6f, false, -17, [](Samples& s) { Boom(s, 37, 1.2f); }},
        {"CannonLightsUp", 0.6f, false, -19,
         [](Samples& s) {
             // A 30% pulse sits 0.4 below zero on average: lifted to centre it.
             Glide(
                 s, 300, 1200, 0.5f, [](float p) { return Square(p, 0.3f) + 0.4f; }, Swell(0.6f, 0.05f, 0.15f));
             // Slightly sharp of the pulse layer, so the two beat, from 2 Hz at the start to 10 Hz
             // at the end. The 18 Hz tremolo swings all the way down to silence.
             Glide(s, 302, 1210, 0.3f, Saw,
                   [](float t) { return (0.5f + 0.5f * Sine(18 * t)) * std::min(1.0f, (0.6f - t) / 0.15f); });
         }},
        {"CannonMovement", 0.5f, false, -24,
         [](Samples& s) { Servo(s, 0.5f, [](float t) { return 110 + 90 * std::sin(kPi * t / 0.5f); }); }},
        {"CannonRetreat", 0.6f, false, -24,
         [](Samples& s) { Servo(s, 0.5f, [](float t) { return 220 - 130 * t / 0.6f; }); }},
        {"CannonShot", 1.0f, false, -19,
         [](Samples& s) {
             // The second saw runs at 1.5 times the phase, a fifth above the first.
             Glide(
                 s, 900, 700, 0.45f, [](float p) { return Saw(p) + 0.4f * Saw(1.5f * p); }, Swell(1.0f, 0.01f, 0.3f));
             Hiss(
                 s, 3, 0.4f, [](float) { return 4000.0f; }, Swell(1.0f, 0.005f, 0.3f), true);
         }},
        {"CrystalAppears", 0.4f, false, -19,
         [](Samples& s) {
             // Three rising notes, E, G and C, 60 ms apart; the last rings longest.
             Ping(s, 0.00f, 1318.5f, 0.4f, 0.12f);
             Ping(s, 0.06f, 1568.0f, 0.4f, 0.12f);
             Ping(s, 0.12f, 2093.0f, 0.4f, 0.2f);
         }},
        {"CrystalGlow", 0.8f, false, -17,
         [](Samples& s) {
             // An A major chord, each note drifting up 1% over the clip under a 12 Hz shimmer.
             for (float hz : {880.0f, 1108.7f, 1318.5f, 1760.0f})
                 Glide(s, hz, hz * 1.01f, 0.2f, Sine,
                       [](float t) { return Envelope(t, 0.02f, 0.3f) * (0.7f + 0.3f * Sine(12 * t)); });
             Ping(s, 0.0f, 2637.0f, 0.3f, 0.15f);
         }},
        {"CrystalTaken", 0.35f, false, -12,
         [](Samples& s) {
             Ping(s, 0.0f, 1318.5f, 0.5f, 0.08f);
             Ping(s, 0.07f, 1975.5f, 0.5f, 0.15f);
         }},
        {"JetpackEnd", 0.4f, false, -27,
         [](Samples& s) {
             Hiss(
                 s, 41, 1.2f, [](float t) { return 3000 * std::exp(-t / 0.08f) + 150; }, Decay(0.12f));
         }},
        {"JetpackLong", 2.0f, true, -27,
         [](Samples& s) {
             LoopedHiss(s, 43, 600, 1.2f);  // a dark rush, under the music rather than over it
             // 8 pulses in a 2 s clip, so 4 a second.
             LoopedHum(s, 110, 8, 0.2f);
         }},
        {"JetPackReversed", 1.0f, false, -22,
         [](Samples& s) {
             // The corner climbs from 200 to 3700 Hz while the level rises for 0.8 s, then cuts
             // off quickly.
             Hiss(
                 s, 47, 1.2f, [](float t) { return 200 + 3500 * t; }, Swell(1.0f, 0.8f, 0.1f));
         }},
        {"JetpackShort", 0.5f, false, -24,
         [](Samples& s) {
             Hiss(
                 s, 53, 1.2f, [](float t) { return 1800 - 1200 * t; }, Swell(0.5f, 0.02f, 0.3f));
         }},
        {"LaunchExplosion", 1.5f, false, -17,
         [](Samples& s) {
             Boom(s, 59, 1.3f);
             Crackle(s, 61, 20, 0.25f);
         }},
        {"ReversedGravity", 1.2f, false, -14,
         [](Samples& s) {
             // Falls for 0.6 s, then the next glide climbs from the same 200 Hz. Each fades over
             // 0.05 s at the join, so the change of direction does not click.
             Glide(
                 s, 800, 200, 0.4f, [](float p) { return Sine(p) + 0.3f * Triangle(3 * p); },
                 [](float t) { return (0.6f + 0.4f * Sine(7 * t)) * std::min(1.0f, (0.6f - t) / 0.05f); }, 0, 0.6f);
             Glide(
                 s, 200, 900, 0.4f, [](float p) { return Sine(p) + 0.3f * Triangle(3 * p); },
                 [](float t) { return (0.6f + 0.4f * Sine(7 * t)) * Swell(0.6f, 0.05f, 0.2f)(t); }, 0.6f, 1.2f);
         }},
        {"RobotArmsUp", 0.6f, false, -20,
         [](Samples& s) {
             Servo(s, 0.4f, [](float t) { return 160 + 200 * t; });
             Ping(s, 0.5f, 620, 0.4f, 0.05f);
         }},
        {"RobotPreShot", 0.8f, false, -19,
         [](Samples& s) {
             Glide(
                 s, 200, 2400, 0.35f, [](float p) { return Sine(p) + 0.3f * Square(p); }, Swell(0.8f, 0.6f, 0.05f));
         }},
        {"RobotShot", 1.0f, false, -18,
         [](Samples& s) {
             Glide(
                 s, 2400, 120, 0.5f, [](float p) { return Saw(p); }, Decay(0.35f));
             Hiss(
                 s, 67, 0.6f, [](float t) { return 6000 * std::exp(-t / 0.2f) + 300; }, Decay(0.3f));
         }},
        {"RobotTryThis", 1.2f, false, -16,
         [](Samples& s) {
             // The "s" starts 30 ms before the second vowel ends, so the sounds run together as in
             // speech.
             Sibilant(s, 0.05f, 0.10f, 0.3f, 71);                      // "t"
             Vowel(s, 0.10f, 0.45f, 120, 600, 1200, 300, 2300, 0.6f);  // "ry"
             Vowel(s, 0.55f, 0.85f, 105, 400, 1900, 350, 2000, 0.6f);  // "thi"
             Sibilant(s, 0.82f, 1.10f, 0.35f, 73);                     // "s"
         }},
        {"ShieldGlow", 2.0f, true, -24, [](Samples& s) { LoopedHum(s, 110, 4, 0.3f); }},
        {"ShieldHit", 0.5f, false, -15,
         [](Samples& s) {
             // The pitches are not multiples of one another, so the hit clangs instead of forming
             // a chord.
             for (float hz : {420.0f, 1130.0f, 1870.0f, 2650.0f}) Ping(s, 0, hz, 0.2f, 0.2f);
             Hiss(
                 s, 79, 0.6f, [](float) { return 5000.0f; }, Decay(0.03f));
         }},
        {"EletrifyingCharge", 1.0f, false, -18,
         [](Samples& s) {
             // The square sits 1% above the octave and beats against the saw, faster as the pitch
             // climbs.
             Glide(
                 s, 80, 320, 0.35f, [](float p) { return Saw(p) + Square(2.01f * p) * 0.3f; }, Swell(1.0f, 0.7f, 0.1f));
             Crackle(s, 83, 25, 0.5f);
         }},
        {"EletrifyingPulse", 1.0f, true, -24, [](Samples& s) { LoopedHum(s, 160, 4, 0.3f); }},
        {"Dying", 1.5f, false, -14,
         [](Samples& s) {
             Glide(
                 s, 660, 90, 0.4f, [](float p) { return Square(p, 0.4f) * 0.6f + Sine(p); }, Swell(1.5f, 0.01f, 0.5f));
             Hiss(
                 s, 89, 0.7f, [](float t) { return 2500 * std::exp(-t / 0.4f) + 100; }, Decay(0.5f));
         }},
        {"LaserShot", 2.5f, false, -15,
         [](Samples& s) {
             // The glide covers all 2.5 s but the level falls much sooner: after 0.25 s the pitch
             // has only dropped to about 1800 Hz.
             Glide(
                 s, 2200, 300, 0.5f, [](float p) { return Saw(p) + 0.5f * Sine(0.5f * p); }, Decay(0.25f));
             Glide(s, 1800, 260, 0.25f, Sine, Decay(0.6f));  // the ring of the beam
             Hiss(
                 s, 97, 0.35f, [](float) { return 3000.0f; }, Decay(0.4f), true);
         }},
        {"FastStart", 1.5f, false, -16,
         [](Samples& s) {
             Hiss(
                 s, 101, 1.0f, [](float t) { return 300 + 3000 * t; }, Swell(1.5f, 1.0f, 0.3f));
             Glide(s, 120, 480, 0.3f, Saw, Swell(1.5f, 1.0f, 0.3f));
         }},
        {"TurboStart", 2.0f, false, -16,
         [](Samples& s) {
             Hiss(
                 s, 103, 1.0f, [](float t) { return 300 + 3500 * t; }, Swell(2.0f, 1.4f, 0.3f));
             Glide(s, 90, 720, 0.3f, Saw, Swell(2.0f, 1.4f, 0.3f));
             // A fifth above the saw. Both climb by a factor of 8, so the interval holds all the
             // way up.
             Glide(
                 s, 135, 1080, 0.2f, [](float p) { return Square(p); }, Swell(2.0f, 1.4f, 0.3f));
         }},
        {"Rumble", 1.1f, false, -18,
         [](Samples& s) {
             // So low a corner lets little of the noise through, hence the high gain.
             Hiss(
                 s, 107, 2.5f, [](float) { return 160.0f; }, Swell(1.1f, 0.2f, 0.3f));
             Crackle(s, 109, 12, 0.3f);
         }},
        {"DialogClose", 0.2f, false, -18,
         [](Samples& s) {
             Ping(s, 0.0f, 880, 0.45f, 0.05f);
             Ping(s, 0.07f, 660, 0.45f, 0.06f);
         }},
        {"DialogPopup", 0.25f, false, -18,
         [](Samples& s) {
             Ping(s, 0.0f, 660, 0.45f, 0.05f);
             Ping(s, 0.07f, 990, 0.45f, 0.08f);
         }},
        {"ItemBuy", 0.5f, false, -16,
         [](Samples& s) {
             Ping(s, 0.0f, 987.8f, 0.45f, 0.08f);
             Ping(s, 0.08f, 1318.5f, 0.45f, 0.25f);
             // The envelope is shifted by 0.08 s so that the sparkle lands with the second note.
             Hiss(
                 s, 113, 0.2f, [](float) { return 8000.0f; }, [](float t) { return Envelope(t - 0.08f, 0.01f, 0.1f); });
         }},
        {"ItemEquip", 0.25f, false, -18,
         [](Samples& s) {
             Hiss(
                 s, 127, 0.6f, [](float) { return 3000.0f; }, Decay(0.01f));
             Glide(s, 500, 1000, 0.35f, Triangle, Decay(0.08f));
         }},
        {"ItemUnequip", 0.25f, false, -18,
         [](Samples& s) {
             Hiss(
                 s, 131, 0.6f, [](float) { return 3000.0f; }, Decay(0.01f));
             Glide(s, 1000, 500, 0.35f, Triangle, Decay(0.08f));
         }},
        {"MenuSelect", 0.12f, false, -18, [](Samples& s) { Ping(s, 0.0f, 1760, 0.5f, 0.03f); }},
        {"FreeCrystals", 0.9f, false, -16,
         [](Samples& s) {
             const float notes[] = {1046.5f, 1318.5f, 1568.0f, 2093.0f, 2637.0f};
             for (int i = 0; i < 5; ++i) Ping(s, 0.08f * static_cast<float>(i), notes[i], 0.35f, i == 4 ? 0.3f : 0.1f);
         }},
        {"AccessDenied", 0.3f, false, -18,
         [](Samples& s) {
             auto buzz = [](float p) { return Square(p) * 0.7f + Saw(p * 1.01f) * 0.3f; };
             // Two buzzes with 40 ms of silence between them. Each Swell length equals its span,
             // 0.11 and 0.28 - 0.15 = 0.13; change them together.
             Glide(s, 150, 140, 0.35f, buzz, Swell(0.11f, 0.005f, 0.02f), 0.0f, 0.11f);
             Glide(s, 140, 130, 0.35f, buzz, Swell(0.13f, 0.005f, 0.03f), 0.15f, 0.28f);
         }},
        {"MarkerPass", 0.2f, false, -21,
         [](Samples& s) {
             Ping(s, 0.0f, 1568.0f, 0.4f, 0.04f);
             Ping(s, 0.04f, 2093.0f, 0.3f, 0.06f);
         }},
        {"NewBest", 1.4f, false, -13,
         [](Samples& s) {
             const float notes[] = {523.3f, 659.3f, 784.0f, 1046.5f};
             for (int i = 0; i < 4; ++i) Ping(s, 0.1f * static_cast<float>(i), notes[i], 0.35f, i == 3 ? 0.5f : 0.15f);
             // Equal start and end pitches hold the note steady. The shifted envelope brings it in
             // at 0.3 s, under the last ping, to sustain it.
             Glide(s, 1046.5f, 1046.5f, 0.12f, Triangle,
                   [](float t) { return Envelope(t - 0.3f, 0.05f, 0.5f) * (0.8f + 0.2f * Sine(6 * t)); });
             Glide(s, 1568.0f, 1568.0f, 0.08f, Sine, [](float t) { return Envelope(t - 0.3f, 0.05f, 0.6f); });
         }},
        {"SlideChange", 0.2f, false, -20,
         [](Samples& s) {
             Hiss(
                 s, 137, 1.0f, [](float t) { return 800 + 8000 * t; }, Swell(0.2f, 0.08f, 0.1f), true);
         }},
    };
    return effects;
}

}  // namespace

const std::vector<Effect>& Effects() { return AllEffects(); }

}  // namespace synth
