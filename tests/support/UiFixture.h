// SPDX-License-Identifier: MIT
#pragma once
// An engine with the interface's event system in its frame loop, a UiDriver on it, and
// builders for the small screens the interface tests lay out (1080x1920, origin top-left).
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIElement.h"
#include "support/EngineFixture.h"
#include "support/UiDriver.h"

class UiFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        loop.SetInputRouter(&events);
    }
    void Frame() {
        engine::Input::BeginFrame();
        loop.Frame(1.0f / 60.0f);
    }

    // A panel: a layout rectangle with its group, optionally over a backdrop that takes touches.
    static engine::GameObject& Panel(const std::string& name, engine::Rect r, bool backdrop = true,
                                     engine::GameObject* parent = nullptr) {
        auto& obj = parent ? engine::GameObject::Create(name, *parent) : engine::GameObject::Create(name);
        obj.AddComponent<engine::CanvasGroup>();
        if (backdrop)
            obj.AddComponent<engine::Image>().rect = r;
        else
            obj.AddComponent<engine::UIElement>().rect = r;
        return obj;
    }
    template <class T = engine::Button>
    static T& Control(const std::string& name, engine::GameObject& parent, engine::Rect r) {
        auto& c = engine::GameObject::Create(name, parent).AddComponent<T>();
        c.rect = r;
        return c;
    }

    engine::EventSystem events;
    UiDriver ui{[this] { Frame(); }};
};
