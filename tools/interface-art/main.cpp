// SPDX-License-Identifier: MIT
// Draws the interface's own pictures that no language changes (the title logo, the pilot beside
// it, the help pager's page dots, the equipped bar's empty slots, the store's item icons and their
// equipped frame, the store bubbles' plain balloon, the sound switches' speakers) into the
// build's resource folder:
//   voltrix-interface-art OUTPUT_FOLDER
// writes OUTPUT_FOLDER/Interface/<name>.png. The names are those scenes/InterfaceArt.h uses.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include "engine/render/FontLocator.h"
#include "scenes/SceneStyle.h"
#include "tools/language-images/Canvas.h"
#include "tools/language-images/LitLogo.h"
#include "tools/language-images/Pictograms.h"

namespace {

constexpr engine::Color kSlot{0.08f, 0.10f, 0.20f, 0.92f};
constexpr engine::Color kMark{0.92f, 0.95f, 1.00f, 0.55f};

struct Picture {
    const char* name;
    int width, height;
    std::function<void(Canvas&)> draw;
};

// An empty slot of the equipped bar with a faint sign of its category.
void Slot(Canvas& c, const std::function<void(Canvas&)>& sign) {
    c.FramedPanel({0, 0, c.Width(), c.Height()}, style::kSmallFrameRadius, kSlot);
    sign(c);
}

constexpr engine::Color kItem{0.10f, 0.22f, 0.40f, 1};

// A store item: a lit slot with the item's sign in the accent colours.
void Item(Canvas& c, const std::function<void(Canvas&)>& sign) {
    c.FramedPanel({0, 0, c.Width(), c.Height()}, style::kSmallFrameRadius, kItem);
    sign(c);
}

// `count` shots side by side, upwards.
void Shots(Canvas& c, int count) {
    const float width = 150.0f / static_cast<float>(count + 1);
    for (int i = 0; i < count; ++i) {
        const float x = 40 + width * static_cast<float>(i) + (count == 2 ? width / 2 : 0);
        c.FillConvex({{x, 160}, {x + width * 0.45f, 60}, {x + width * 0.9f, 160}}, style::kLaserRed);
    }
}

// `count` shield rings, one inside the other.
void Shields(Canvas& c, int count) {
    for (int i = 0; i < count; ++i) {
        const float outer = 70 - 16 * static_cast<float>(i);
        c.FillCircle({115, 115}, outer, style::kAccent);
        c.FillCircle({115, 115}, outer - 8, kItem);
    }
}

// `count` chevrons pointing up: a head start.
void Chevrons(Canvas& c, int count) {
    for (int i = 0; i < count; ++i) {
        const float y = 150 - 45 * static_cast<float>(i) - (count == 1 ? 20 : 0);
        c.FillConvex({{55, y}, {115, y - 50}, {115, y - 28}, {55, y + 22}}, style::kCrystalYellow);
        c.FillConvex({{115, y - 50}, {175, y}, {175, y + 22}, {115, y - 28}}, style::kCrystalYellow);
    }
}

// A speaker facing right, its cone opening at x 66.
void Speaker(Canvas& c, engine::Color color) {
    c.FillRoundedRect({14, 44, 26, 32}, 4, color);
    c.FillConvex({{38, 44}, {66, 20}, {66, 100}, {38, 76}}, color);
}

// A sound wave: a band of a ring about the speaker's mouth, a quarter turn wide.
void Wave(Canvas& c, float radius, engine::Color color) {
    constexpr float kHalfTurn = 3.14159265f / 4, kWidth = 9;
    constexpr int kSteps = 12;
    const Point centre{62, 60};
    auto at = [&](float r, float angle) {
        return Point{centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)};
    };
    for (int i = 0; i < kSteps; ++i) {
        const float a0 = -kHalfTurn + 2 * kHalfTurn * static_cast<float>(i) / kSteps;
        const float a1 = -kHalfTurn + 2 * kHalfTurn * static_cast<float>(i + 1) / kSteps;
        c.FillConvex({at(radius, a0), at(radius + kWidth, a0), at(radius + kWidth, a1), at(radius, a1)}, color);
    }
}

// A stroke `width` wide from `a` to `b`.
void Stroke(Canvas& c, Point a, Point b, float width, engine::Color color) {
    const float dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    const float nx = -dy / length * width / 2, ny = dx / length * width / 2;
    c.FillConvex({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, color);
}

// A store bubble's balloon without words, the shape of the lettered ones.
void PlainBalloon(Canvas& c) {
    c.FramedPanel({0, 0, c.Width(), c.Height()}, style::kFrameRadius,
                  {style::kPanel.r, style::kPanel.g, style::kPanel.b, 1});
}

constexpr engine::Color kOutline{0.02f, 0.05f, 0.14f, 1};
constexpr engine::Color kSuit{0.86f, 0.91f, 1.00f, 1};
constexpr engine::Color kSuitShade{0.62f, 0.70f, 0.84f, 1};
constexpr engine::Color kPack{0.34f, 0.39f, 0.50f, 1};
constexpr engine::Color kVisor{0.08f, 0.50f, 0.82f, 1};

struct Part {
    PixelRect r;
    float radius;
    engine::Color color;
};

// The pilot hovering, turned towards the title on its left: helmet and visor, suit, the jet
// pack on its back, each part over a dark outline so the figure reads against the shaft.
void Pilot(Canvas& c) {
    const Part parts[] = {
        {{128, 110, 62, 110}, 16, kPack},                   // the jet pack
        {{138, 212, 42, 22}, 6, {0.20f, 0.23f, 0.30f, 1}},  // its nozzle
        {{122, 205, 26, 70}, 12, kSuitShade},               // the far leg
        {{92, 205, 28, 72}, 12, kSuit},                     // the near leg
        {{118, 266, 34, 22}, 9, kPack},                     // boots
        {{86, 268, 36, 22}, 9, kPack},
        {{84, 112, 74, 106}, 26, kSuit},          // the body
        {{84, 150, 74, 12}, 4, style::kAccent},   // the suit's stripe
        {{66, 124, 26, 78}, 13, kSuitShade},      // the near arm
        {{70, 32, 92, 92}, 46, kSuit},            // the helmet
        {{66, 56, 66, 42}, 20, kVisor},           // the visor
        {{76, 62, 28, 10}, 5, {1, 1, 1, 0.75f}},  // light on the visor
    };
    constexpr int kLine = 4;
    for (const Part& p : parts)
        if (p.color.a >= 1)
            c.FillRoundedRect({p.r.x - kLine, p.r.y - kLine, p.r.w + 2 * kLine, p.r.h + 2 * kLine}, p.radius + kLine,
                              kOutline);
    for (const Part& p : parts) c.FillRoundedRect(p.r, p.radius, p.color);
}

// The jet's flame, its root at the top: orange, then yellow, then a white core.
void Flame(Canvas& c) {
    c.FillConvex({{6, 0}, {56, 0}, {31, 100}}, {1.00f, 0.50f, 0.12f, 0.85f});
    c.FillConvex({{16, 0}, {46, 0}, {31, 66}}, {1.00f, 0.86f, 0.35f, 1});
    c.FillConvex({{24, 0}, {38, 0}, {31, 32}}, {1, 1, 0.95f, 1});
}

const Picture kPictures[] = {
    {"menu-pilot", 240, 320, Pilot},
    {"menu-pilot-flame", 62, 100, Flame},
    {"speaker-on", 120, 120,
     [](Canvas& c) {  // playing: the speaker and two waves
         Speaker(c, style::kText);
         Wave(c, 16, style::kAccent);
         Wave(c, 34, style::kAccent);
     }},
    {"speaker-off", 120, 120,
     [](Canvas& c) {  // muted: the speaker, dimmed, and a cross where the waves would be
         Speaker(c, style::kMutedText);
         Stroke(c, {78, 44}, {106, 76}, 9, style::kMutedText);
         Stroke(c, {106, 44}, {78, 76}, 9, style::kMutedText);
     }},

    {"item-power-shot", 230, 230, [](Canvas& c) { Item(c, [](Canvas& s) { Shots(s, 2); }); }},
    {"item-super-shot", 230, 230, [](Canvas& c) { Item(c, [](Canvas& s) { Shots(s, 3); }); }},
    {"item-power-shield", 230, 230, [](Canvas& c) { Item(c, [](Canvas& s) { Shields(s, 1); }); }},
    {"item-mega-shield", 230, 230, [](Canvas& c) { Item(c, [](Canvas& s) { Shields(s, 2); }); }},
    {"item-ultra-shield", 230, 230, [](Canvas& c) { Item(c, [](Canvas& s) { Shields(s, 3); }); }},
    {"item-fast-start", 230, 230, [](Canvas& c) { Item(c, [](Canvas& s) { Chevrons(s, 1); }); }},
    {"item-turbo-start", 230, 230, [](Canvas& c) { Item(c, [](Canvas& s) { Chevrons(s, 2); }); }},
    {"item-one-crystal-shot", 230, 230,
     [](Canvas& c) {
         Item(c, [](Canvas& s) {  // a crystal and its shot
             s.FillConvex({{85, 70}, {120, 115}, {85, 160}, {50, 115}}, style::kCrystalYellow);
             s.FillConvex({{140, 160}, {160, 60}, {180, 160}}, style::kLaserRed);
         });
     }},
    {"item-equipped", 254, 254,
     [](Canvas& c) {  // laid around an equipped item's icon: a lit frame and a check in its corner
         c.Frame({0, 0, 254, 254}, 46, 12, style::kCrystalYellow);
         c.FillCircle({212, 42}, 36, style::kCrystalYellow);
         Stroke(c, {192, 42}, {207, 58}, 10, kItem);
         Stroke(c, {205, 58}, {233, 28}, 10, kItem);
     }},
    {"balloon", 900, 880, [](Canvas& c) { PlainBalloon(c); }},
    {"balloon-yellow-crystal", 900, 880,
     [](Canvas& c) {  // the crystal bubble's, its picture where the lettered one has it
         PlainBalloon(c);
         DrawPictogram(c, Pictogram::YellowCrystal, {50, 40, 800, 160});
     }},
    {"page-dot", 34, 34,
     [](Canvas& c) {
         c.FillCircle({17, 17}, 12, {1, 1, 1, 0.35f});
     }},
    {"page-dot-selected", 44, 44,
     [](Canvas& c) {
         c.FillCircle({22, 22}, 20, style::kAccent);
     }},
    {"slot-attack", 150, 150,
     [](Canvas& c) {
         Slot(c, [](Canvas& s) {  // two shots side by side
             s.FillConvex({{40, 105}, {55, 45}, {70, 105}}, kMark);
             s.FillConvex({{80, 105}, {95, 45}, {110, 105}}, kMark);
         });
     }},
    {"slot-defense", 150, 150,
     [](Canvas& c) {
         Slot(c, [](Canvas& s) {  // a shield ring
             s.FillCircle({75, 75}, 38, kMark);
             s.FillCircle({75, 75}, 28, kSlot);
         });
     }},
    {"slot-misc", 150, 150,
     [](Canvas& c) {
         Slot(c, [](Canvas& s) {  // a crystal
             s.FillConvex({{75, 35}, {108, 75}, {75, 115}, {42, 75}}, kMark);
         });
     }},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: voltrix-interface-art OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "Interface";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "voltrix-interface-art: cannot make " << folder << ": " << error.message() << "\n";
        return 1;
    }
    if (TTF_Init() != 0) {
        std::cerr << "voltrix-interface-art: " << TTF_GetError() << "\n";
        return 1;
    }
    const std::string titleFont = engine::FontLocator::Find("sans-bold");
    auto logo = titleFont.empty() ? nullptr : LitLogo(titleFont, "VOLTRIX", 200);
    TTF_Quit();
    if (!logo) {
        std::cerr << "voltrix-interface-art: cannot letter the title: needs "
                  << engine::FontLocator::Describe("sans-bold") << "\n";
        return 1;
    }
    if (!logo->SavePng((folder / "title-logo.png").string())) {
        std::cerr << "voltrix-interface-art: cannot write " << folder / "title-logo.png"
                  << "\n";
        return 1;
    }
    for (const Picture& picture : kPictures) {
        Canvas canvas(picture.width, picture.height);
        picture.draw(canvas);
        const std::filesystem::path file = folder / (std::string(picture.name) + ".png");
        if (!canvas.SavePng(file.string())) {
            std::cerr << "voltrix-interface-art: cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}
