// SPDX-License-Identifier: MIT
#include "Music.h"

#include <array>

#include "Instruments.h"

namespace synth {

namespace {

// Builds two looping pieces bar by bar, placing notes from chord, root and melody tables at sample
// positions worked out by Clock. Notes go into a dry or a wet pair of tracks, and only the wet
// pair gets an echo. Finish mixes the pairs, widens the stereo image and rounds off the level, so
// it has to come after the last note. Tempo, bar count and track length must agree, or the loop
// will not join in time.
struct Note {
    float beat;    // from the start of its bar
    float length;  // beats
    float midi;
};
using Bar = std::vector<Note>;

// Where things fall in a piece of `bpm` beats a minute, four beats a bar.
struct Clock {
    float bpm;
    float Beat() const { return 60.0f / bpm; }
    // Bars and beats count from 0. At 120 beats a minute, bar 2 beat 1.5 is beat 9.5, or 4.75 s,
    // and the fraction of a sample is dropped.
    std::int64_t At(int bar, float beat) const {
        return static_cast<std::int64_t>((static_cast<float>(bar) * 4 + beat) * Beat() * kRate);
    }
};

// Each note is given 92% of its written length, so a one-beat note at 120 gets 0.46 s and stands
// apart from the next.
void PlayMelody(Stereo& out, const Clock& clock, int bar, const Bar& notes, float gain, float pan) {
    for (const Note& n : notes) Lead(out, clock.At(bar, n.beat), n.length * clock.Beat() * 0.92f, n.midi, gain, pan);
}

// Echoes the wet tracks in place, so their samples are changed afterwards. Both pairs must have
// the same length, since the sums run over the dry one's.
StereoSamples Finish(Stereo& dry, Stereo& wet, float echoSeconds) {
    for (Track* t : {&wet.left, &wet.right}) LoopEcho(t->samples, echoSeconds, 0.35f, 0.6f);
    StereoSamples out{dry.left.samples, dry.right.samples};
    for (size_t i = 0; i < out[0].size(); ++i) {
        out[0][i] += wet.left.samples[i];
        out[1][i] += wet.right.samples[i];
    }
    // Wider than the pans alone make it: the difference of the two sides raised against their sum.
    constexpr float kWidth = 2.2f;
    // Left 0.5 and right 0.3 give mid 0.4 and side 0.22, so 0.62 and 0.18 come out. The sum stays
    // 0.8, which leaves a mono mix unchanged.
    for (size_t i = 0; i < out[0].size(); ++i) {
        const float mid = 0.5f * (out[0][i] + out[1][i]), side = 0.5f * (out[0][i] - out[1][i]) * kWidth;
        out[0][i] = mid + side;
        out[1][i] = mid - side;
    }
    // Levels are evened out before the curve, because how hard tanh bends depends on its input:
    // 1.0 comes out near 0.62, and nothing can pass 0.72.
    for (auto& channel : out) {
        Normalise(channel, 1.0f);
        for (float& v : channel) v = std::tanh(1.3f * v) * 0.72f;  // gentle glue, no hard peaks
    }
    return out;
}

// A minor: Am, F, C, G, two bars each.
const std::array<std::array<float, 3>, 4> kMenuChords{{{57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62}}};
// One bass note per chord, in the same order as the chords above.
const std::array<float, 4> kMenuRoots{45, 41, 48, 43};

const std::array<Bar, 8> kMenuThemeA{{
    {{0, 1.5f, 76}, {1.5f, 0.5f, 74}, {2, 1, 72}, {3, 1, 71}},
    {{0, 3, 72}, {3, 1, 69}},
    {{0, 1.5f, 69}, {1.5f, 0.5f, 72}, {2, 1, 77}, {3, 1, 76}},
    {{0, 3, 72}, {3, 0.5f, 72}, {3.5f, 0.5f, 74}},
    {{0, 1.5f, 76}, {1.5f, 0.5f, 79}, {2, 1, 76}, {3, 1, 74}},
    {{0, 2, 72}, {2, 2, 67}},
    {{0, 1.5f, 71}, {1.5f, 0.5f, 74}, {2, 1, 79}, {3, 1, 74}},
    {{0, 2, 71}, {2, 1, 69}, {3, 1, 71}},
}};
// Stands in for the last four bars of the theme when it comes round the second time.
const std::array<Bar, 4> kMenuThemeBEnd{{
    {{0, 1, 79}, {1, 1, 76}, {2, 1, 72}, {3, 1, 76}},
    {{0, 1, 74}, {1, 1, 72}, {2, 2, 74}},
    {{0, 1.5f, 74}, {1.5f, 0.5f, 71}, {2, 1, 67}, {3, 1, 71}},
    {{0, 4, 69}},
}};

}  // namespace

StereoSamples MenuMusic() {
    const Clock clock{120};
    constexpr int kBars = 32;
    // 32 bars of 4 beats at 0.5 s each fill exactly 64 s.
    Stereo dry(64, true), wet(64, true);
    const int arp[8] = {0, 1, 2, 1, 0, 2, 1, 2};
    for (int bar = 0; bar < kBars; ++bar) {
        // Each chord lasts two bars, so the four of them take 8 bars, the length of a section.
        const int chord = (bar / 2) % 4;
        const int section = bar / 8;  // 0 intro, 1 groove, 2 theme, 3 theme again
        if (bar % 2 == 0)
            for (int v = 0; v < 3; ++v)
                Pad(dry, clock.At(bar, 0), 8 * clock.Beat(), kMenuChords[chord][v], 0.10f, -0.5f + 0.5f * v);
        // Eight half-beat steps pick chord tones through arp, the last four an octave up: step 5
        // over the first chord is 64 + 12 = 76. The pan swaps sides at every step.
        for (int step = 0; step < 8; ++step) {
            const float note = kMenuChords[chord][arp[step]] + (step >= 4 ? 12 : 0);
            Pluck(wet, clock.At(bar, step * 0.5f), note, section == 0 ? 0.10f : 0.13f, step % 2 ? 0.7f : -0.7f);
        }
        if (section >= 1) {
            // The seventh note goes up a fifth, from 45 to 52 on the first chord. Each note is a
            // little shorter than its half-beat slot.
            for (int e = 0; e < 8; ++e)
                Bass(dry, clock.At(bar, e * 0.5f), 0.45f * clock.Beat(), kMenuRoots[chord] + (e == 6 ? 7 : 0), 0.22f,
                     0.4f);
            const bool lastBar = bar == kBars - 1;  // a breath before the loop comes round
            if (!lastBar) {
                Kick(dry, clock.At(bar, 0), 0.55f);
                Kick(dry, clock.At(bar, 2.5f), 0.45f);
                // Off-beat hats are louder and sit on the other side. Eight seeds are set aside
                // per bar, so no two hats share one.
                for (int h = 0; h < 8; ++h)
                    Hat(dry, clock.At(bar, h * 0.5f), h % 2 ? 0.10f : 0.06f, 0.03f, h % 2 ? 0.5f : -0.5f,
                        77u + bar * 8u + h);
                // The snare falls on every second bar until the last section, then on every bar.
                if (section >= 3 || bar % 2 == 1) Snare(dry, clock.At(bar, 3), 0.30f, 900u + bar);
            }
        }
        if (section == 2) PlayMelody(wet, clock, bar, kMenuThemeA[bar % 8], 0.16f, 0.1f);
        if (section == 3) {
            const int b = bar % 8;
            // Bar 29 has b = 5, so it plays entry 1 of the new ending.
            PlayMelody(wet, clock, bar, b < 4 ? kMenuThemeA[b] : kMenuThemeBEnd[b - 4], 0.16f, 0.1f);
        }
    }
    return Finish(dry, wet, 3 * clock.Beat() / 4);
}

namespace {

// D minor: Dm, Bb, F, C, a bar each.
const std::array<std::array<float, 3>, 4> kGameChords{{{62, 65, 69}, {58, 62, 65}, {60, 65, 69}, {60, 64, 67}}};
// Indexed by the same chord number as kGameChords.
const std::array<float, 4> kGameRoots{38, 34, 41, 36};

const std::array<Bar, 4> kGameRiff{{
    {{0, 0.5f, 74}, {0.5f, 0.5f, 77}, {1, 0.5f, 81}, {1.5f, 0.5f, 79}, {2, 1, 77}, {3, 0.5f, 74}, {3.5f, 0.5f, 72}},
    {{0, 0.5f, 74}, {0.5f, 0.5f, 77}, {1, 1, 82}, {2, 0.5f, 81}, {2.5f, 0.5f, 77}, {3, 1, 74}},
    {{0, 0.5f, 72}, {0.5f, 0.5f, 77}, {1, 1, 81}, {2, 1, 84}, {3, 1, 81}},
    {{0, 1, 79}, {1, 0.5f, 76}, {1.5f, 0.5f, 72}, {2, 1, 76}, {3, 0.5f, 79}, {3.5f, 0.5f, 76}},
}};
// Replaces the fourth riff bar every second time round, so the phrase closes differently.
const Bar kGameRiffAnswer{{0, 1.5f, 76}, {1.5f, 0.5f, 74}, {2, 2, 72}};

}  // namespace

StereoSamples GameplayMusic() {
    const Clock clock{128};
    constexpr int kBars = 32;
    // 32 bars of 4 beats at 60/128 s each fill exactly 60 s.
    Stereo dry(60, true), wet(60, true);
    for (int bar = 0; bar < kBars; ++bar) {
        const int chord = bar % 4;
        const bool breakdown = bar >= 28;  // the drums drop out, then the loop crashes back in
        // Pads and plucks join at bar 4, and the breakdown from bar 28 keeps them through its own
        // flag.
        const bool full = bar >= 4 && !breakdown;
        for (int e = 0; e < 8; ++e) {
            // Alternates root and octave, 38 and 50 on the first chord.
            const float note = kGameRoots[chord] + (e % 2 ? 12 : 0);
            Bass(dry, clock.At(bar, e * 0.5f), 0.4f * clock.Beat(), note, breakdown ? 0.12f : 0.17f, 0.8f);
        }
        if (!breakdown) {
            for (int k = 0; k < 4; ++k) Kick(dry, clock.At(bar, static_cast<float>(k)), 0.42f);
            // The two seed bases lie further apart than the bar count, so no two claps share a
            // seed.
            Clap(dry, clock.At(bar, 1), 0.35f, 300u + bar);
            Clap(dry, clock.At(bar, 3), 0.35f, 600u + bar);
            for (int h = 0; h < 8; ++h) {
                const bool open = h % 2 == 1;
                Hat(dry, clock.At(bar, h * 0.5f), open ? 0.12f : 0.07f, open ? 0.08f : 0.025f, open ? 0.5f : -0.5f,
                    11u + bar * 8u + h);
            }
        }
        if (full || breakdown) {
            for (int v = 0; v < 3; ++v)
                Pad(dry, clock.At(bar, 0), 4 * clock.Beat(), kGameChords[chord][v], breakdown ? 0.12f : 0.07f,
                    -0.6f + 0.6f * v);
            // Climbs the chord over two octaves in six steps, 62 65 69 74 77 81 on the first
            // chord, then starts again. Sixteen steps are not a multiple of six, so each bar
            // breaks off partway up.
            for (int s = 0; s < 16; ++s) {
                const float note = kGameChords[chord][s % 3] + 12 * ((s / 3) % 2);
                Pluck(wet, clock.At(bar, s * 0.25f), note, 0.07f, s % 2 ? 0.75f : -0.75f);
            }
        }
        if (bar >= 12 && !breakdown) {
            // Bars 15 and 23 take the answer, while 19 and 27 keep the riff.
            const bool answer = bar % 8 == 7;
            PlayMelody(wet, clock, bar, answer ? kGameRiffAnswer : kGameRiff[chord], 0.14f, 0.15f);
        }
    }
    // The echo comes three quarters of a beat later, about 0.35 s, so repeats land on the pluck
    // grid.
    return Finish(dry, wet, 3 * clock.Beat() / 4);
}

}  // namespace synth
