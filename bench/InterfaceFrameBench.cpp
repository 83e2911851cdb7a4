// SPDX-License-Identifier: MIT
// One frame of the interface: the frame loop with the pointer routing and the controls'
// updates, the layout of every text, and the draw list built from the interface tree, with the
// heap allocations a frame makes (`allocs_per_frame`, the first frame's included). On a
// menu laid out like the game's (a screen of buttons with labels, switches, sparks, a paged
// scroll view of eight help pages with long wrapped texts) while a finger drags the pages (the
// game's own main menu is measured in InterfaceBench.cpp).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "engine/Context.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIParticles.h"
#include "engine/ui/UIRenderer.h"

namespace {

using engine::GameObject;

constexpr const char* kHelpText =
    "Touch and hold the screen to fire the jet pack and fly up the shaft; let go to fall. Fly "
    "through the markers to score and keep clear of the lasers.";

// Makes the object that carries a screen: a CanvasGroup and a tinted Image sit on the same
// GameObject, and the object itself is returned so that controls can be created under it. With no
// parent given, the object is created without one, as both screens of the menu are.
GameObject& Panel(const std::string& name, engine::Rect r, GameObject* parent = nullptr) {
    auto& obj = parent ? GameObject::Create(name, *parent) : GameObject::Create(name);
    obj.AddComponent<engine::CanvasGroup>();
    auto& back = obj.AddComponent<engine::Image>();
    back.rect = r;
    back.color = {0.05f, 0.07f, 0.12f, 0.85f};
    return obj;
}

// Creates a child object holding one component of type T and hands back the component, not the
// object. T needs a public `rect`; callers reach the object again through `gameObject()`, as the
// nested labels and pages do.
template <class T>
T& Element(const std::string& name, GameObject& parent, engine::Rect r) {
    auto& e = GameObject::Create(name, parent).AddComponent<T>();
    e.rect = r;
    return e;
}

// The object's name comes from its parent's, so the text on the "Play" button is called
// "PlayLabel".
engine::Text& Label(GameObject& parent, const std::string& text, engine::Rect r, float size) {
    auto& t = Element<engine::Text>(parent.name() + "Label", parent, r);
    t.text = text;
    t.fontSize = size;
    return t;
}

void BuildMenu() {
    auto& menu = Panel("MainMenuPanel", {0, 0, 1080, 1920});
    Label(menu, "VOLTRIX", {0, 120, 1080, 200}, 140);
    const char* names[] = {"Play", "Store", "Help", "Controls", "Credits", "Highscores", "FreeCrystals"};
    float y = 500;
    for (const char* name : names) {
        auto& b = Element<engine::Button>(name, menu, {240, y, 600, 150});
        b.normal.color = {0.1f, 0.5f, 0.9f, 1};
        b.pressed.color = {0.1f, 0.3f, 0.6f, 1};
        Label(b.gameObject(), name, {0, 0, 600, 150}, 64);
        y += 180;
    }
    auto& group = menu.AddComponent<engine::ToggleGroup>();
    for (int i = 0; i < 2; ++i) {
        auto& t = Element<engine::Toggle>(i ? "SFX" : "Music", menu, {60.0f + 860 * i, 1780, 100, 100});
        t.group = i ? nullptr : &group;
        t.graphic = &Element<engine::Image>("Tick", t.gameObject(), {10, 10, 80, 80});
    }
    for (int i = 0; i < 3; ++i) Element<engine::Image>("Slot", menu, {300.0f + 170 * i, 1560, 140, 140});
    for (int i = 0; i < 2; ++i) {
        auto& sparks = Element<engine::UIParticles>("Sparks", menu, {200.0f + 500 * i, 660, 180, 180});
        sparks.Play();
    }
    auto& help = Panel("HelpPanel", {0, 0, 1080, 1920});
    auto& pages = Element<engine::ScrollRect>("Pages", help, {0, 200, 1080, 1400});
    pages.vertical = false;
    auto& content = Element<engine::UIElement>("Content", pages.gameObject(), {0, 0, 8 * 1080, 1400});
    pages.content = &content;
    for (int i = 0; i < 8; ++i) {
        auto& page =
            Element<engine::Image>("Page" + std::to_string(i), content.gameObject(), {1080.0f * i, 0, 1080, 1400});
        page.color = {0.1f, 0.1f, 0.2f, 1};
        Label(page.gameObject(), kHelpText, {90, 900, 900, 400}, 56);
        Element<engine::Image>("Picture", page.gameObject(), {290, 200, 500, 500});
    }
}

// The menu screens under a finger that drags the help pages back and forth.
void BM_InterfaceFrameWhileDragging(benchmark::State& state) {
    engine::Context context;
    engine::SceneManager::Open(context);
    engine::Input::Reset();
    engine::FrameLoop loop(context);
    engine::EventSystem events;
    loop.SetInputRouter(&events);
    BuildMenu();
    engine::DrawList list;
    auto frame = [&] {
        engine::Input::BeginFrame();
        loop.Frame(1.0f / 60.0f);
        list.Clear();
        engine::SceneRenderer::Render(list);
        engine::UIRenderer::Draw(list);
    };
    engine::Input::PointerDown(1, {540, 1000});
    frame();
    float x = 540;
    float step = 23;
    const long before = bench::AllocationsSoFar();
    for (auto _ : state) {
        x += step;
        if (x < 100 || x > 980) step = -step;
        engine::Input::PointerMove(1, {x, 1000});
        frame();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationsSoFar() - before) / static_cast<double>(state.iterations());
    state.counters["commands"] = static_cast<double>(list.Commands().size());
    engine::SceneManager::Shutdown();
    engine::Input::Reset();
}
BENCHMARK(BM_InterfaceFrameWhileDragging)->Unit(benchmark::kMicrosecond);

}  // namespace
