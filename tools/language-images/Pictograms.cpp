// SPDX-License-Identifier: MIT
#include "tools/language-images/Pictograms.h"

#include <algorithm>

#include "scenes/SceneStyle.h"

namespace {

using engine::Color;

// Small scenes are composed from a few shared figures, such as crystals, arrows, pilots and beams,
// in a square of 100 by 100 units whose v grows downwards. DrawPictogram fits that square into the
// given area once, and the figures turn units into pixels through the resulting Frame before
// calling the Canvas. What is painted later lies on top, so the order of calls within a scene
// matters.
constexpr Color kCrystalBlue{0.30f, 0.55f, 1.00f, 1};
constexpr Color kCrystalRed{1.00f, 0.25f, 0.30f, 1};
constexpr Color kLaser{1.0f, 0.15f, 0.2f, 1};
constexpr Color kFaint{0.92f, 0.95f, 1.00f, 0.35f};

// The drawing's own square of 100 units, placed in the middle of the area.
struct Frame {
    float x, y, unit;
    Point At(float u, float v) const { return {x + u * unit, y + v * unit}; }
    float Size(float u) const { return u * unit; }
};

// The square takes the area's shorter side and is centred along the longer one. A Tutorial's area
// of 680 by 360 at (60, 40) gives side 360, origin (220, 40) and 3.6 pixels to a unit.
Frame FrameIn(PixelRect area) {
    float side = static_cast<float>(std::min(area.w, area.h));
    return {area.x + (area.w - side) / 2, area.y + (area.h - side) / 2, side / 100};
}

// A diamond around (u, v): size is half its height, and its width is 0.6 of its height.
void Crystal(Canvas& c, const Frame& f, float u, float v, float size, Color color) {
    c.FillConvex({f.At(u, v - size), f.At(u + size * 0.6f, v), f.At(u, v + size), f.At(u - size * 0.6f, v)}, color);
}

// An arrow along the vertical, its head at `tipV`.
void Arrow(Canvas& c, const Frame& f, float u, float tailV, float tipV, Color color) {
    float dir = tipV < tailV ? 1.0f : -1.0f;  // +1: pointing up
    // The head takes the last 14 units, so tail and tip must be further apart than that. From 40
    // to 8 the neck is at 22; from 52 down to 92 it is at 78. The corners then turn the other way,
    // which FillConvex accepts.
    float neck = tipV + dir * 14;
    c.FillConvex({f.At(u - 5, tailV), f.At(u + 5, tailV), f.At(u + 5, neck), f.At(u - 5, neck)}, color);
    c.FillConvex({f.At(u - 13, neck), f.At(u + 13, neck), f.At(u, tipV)}, color);
}

// The figure reaches from v - 15, the top of the head, to v + 14, the foot of the body, and 7
// units to either side of u.
void Pilot(Canvas& c, const Frame& f, float u, float v) {
    c.FillCircle(f.At(u, v - 9), f.Size(6), style::kText);
    c.FillRoundedRect({static_cast<int>(f.At(u - 7, v - 2).x), static_cast<int>(f.At(u - 7, v - 2).y),
                       static_cast<int>(f.Size(14)), static_cast<int>(f.Size(16))},
                      f.Size(4), style::kAccent);
}

void Beam(Canvas& c, const Frame& f, float fromU, float toU, float v, Color color) {
    c.FillRoundedRect({static_cast<int>(f.At(fromU, v - 2).x), static_cast<int>(f.At(fromU, v - 2).y),
                       static_cast<int>(f.Size(toU - fromU)), static_cast<int>(f.Size(4))},
                      f.Size(2), color);
}

void Touch(Canvas& c, const Frame& f, float u, float v, Color color) {
    c.FillCircle(f.At(u, v), f.Size(10), color);
    // Laid over the larger disc and under the dot, so that a ring shows around a point; the three
    // calls must keep this order.
    c.FillCircle(f.At(u, v), f.Size(6), style::kPanel);
    c.FillCircle(f.At(u, v), f.Size(4), color);
}

}  // namespace

void DrawPictogram(Canvas& c, Pictogram pictogram, PixelRect area) {
    Frame f = FrameIn(area);
    switch (pictogram) {
        // Draws nothing, so PaintImage can call this for images without a pictogram too.
        case Pictogram::None: break;
        case Pictogram::TapToFly:
            Touch(c, f, 30, 78, style::kText);
            Pilot(c, f, 62, 62);
            Arrow(c, f, 62, 40, 8, style::kAccent);
            break;
        case Pictogram::ReleaseToFall:
            // The same spot as in TapToFly, but faint, for a finger that has let go.
            Touch(c, f, 30, 78, kFaint);
            Pilot(c, f, 62, 30);
            Arrow(c, f, 62, 52, 92, style::kAccent);
            break;
        case Pictogram::ScoreFly:
            // The lines come first, so the pilot and the arrow pass in front of them.
            for (float v : {20.0f, 50.0f, 80.0f}) Beam(c, f, 10, 90, v, style::kCrystalYellow);
            Pilot(c, f, 50, 66);
            Arrow(c, f, 50, 44, 6, style::kAccent);
            break;
        case Pictogram::AvoidLasers:
            c.FillRoundedRect({static_cast<int>(f.At(0, 56).x), static_cast<int>(f.At(0, 56).y),
                               static_cast<int>(f.Size(8)), static_cast<int>(f.Size(16))},
                              f.Size(2), kFaint);
            c.FillRoundedRect({static_cast<int>(f.At(92, 56).x), static_cast<int>(f.At(92, 56).y),
                               static_cast<int>(f.Size(8)), static_cast<int>(f.Size(16))},
                              f.Size(2), kFaint);
            // Runs from 8 to 92, exactly between the two blocks, at the middle of their height (56
            // to 72). The pilot above ends at 48, clear of it.
            Beam(c, f, 8, 92, 64, kLaser);
            Pilot(c, f, 50, 34);
            break;
        case Pictogram::BlueCrystal:
            // Each is 21.6 units wide, which leaves gaps of 6.4 between them.
            for (float u : {22.0f, 50.0f, 78.0f}) Crystal(c, f, u, 50, 18, kCrystalBlue);
            break;
        case Pictogram::ShootingAction:
            // The two beams leave 40 to 60 free for the pilot, who spans 43 to 57.
            Beam(c, f, 4, 40, 50, style::kAccent);
            Beam(c, f, 60, 96, 50, style::kAccent);
            Pilot(c, f, 50, 56);
            break;
        case Pictogram::YellowCrystal: Crystal(c, f, 50, 50, 40, style::kCrystalYellow); break;
        case Pictogram::InvertedGravity:
            Crystal(c, f, 30, 50, 30, kCrystalRed);
            Arrow(c, f, 72, 88, 12, kCrystalRed);
            break;
    }
}
