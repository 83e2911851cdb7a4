// SPDX-License-Identifier: MIT
#pragma once
// The pilot's scene with the whole interface as the game lays it out, a mixer to hear the
// switches, an inventory in memory and the interface's event system in the frame loop.
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/inventory/Inventory.h"
#include "engine/ui/EventSystem.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/OnlineServices.h"
#include "game/store/StoreAssets.h"
#include "scenes/AudioScene.h"
#include "scenes/InterfaceScene.h"
#include "support/PilotFixture.h"
#include "support/UiDriver.h"

class InterfaceFixture : public PilotFixture {
protected:
    void SetUp() override {
        engine::Inventory::ResetForTesting();
        ASSERT_TRUE(engine::Inventory::Instance().Initialize(StoreAssets(), ":memory:", inventoryLog));
        context.Attach(mixer);
        ConfigureMixer(mixer);
        loop.SetInputRouter(&events);
        PilotFixture::SetUp();
    }
    void TearDown() override {
        PilotFixture::TearDown();
        engine::Inventory::ResetForTesting();
    }
    void AddToScene() override {
        InterfacePlatform platform;
        platform.quit = [this] { ++quits; };
        platform.openUrl = [this](const std::string& address) { opened = address; };
        AddInterface(*gui, platform);
        engine::GameObject::Create("AnalyticsManager").AddComponent<AnalyticsManager>();
    }

    float Level(const char* parameter) const {
        float dB = 0;
        mixer.GetFloat(parameter, dB);
        return dB;
    }
    std::string Panel() const { return gui->GetNameCurrentPanel(); }
    // The value of the last one-entry analytics record of `key` ("Ads", "Control"), found by
    // its index in the trace; empty when none was written.
    std::string LastLogged(const std::string& key) const {
        std::istringstream lines(trace.str());
        std::string line, value;
        for (std::string l; std::getline(lines, l);) {
            auto j = nlohmann::json::parse(l);
            if (j["event"] == "analytics_write" && store->HasKey(key + std::to_string(j["index"].get<int>())))
                value = store->GetString(key + std::to_string(j["index"].get<int>()));
        }
        return value;
    }
    static bool Present(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
    static bool Shown(const engine::CanvasGroup* g) { return g && g->alpha == 1 && g->blocksRaycasts; }

    engine::AudioMixer mixer{std::make_unique<engine::SilentAudioBackend>()};  // the context's
    engine::EventSystem events;
    UiDriver ui{[this] { Frame(); }};
    std::ostringstream inventoryLog;
    int quits = 0;
    std::string opened;
};
