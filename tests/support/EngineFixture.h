// SPDX-License-Identifier: MIT
#pragma once
// A clean engine for each test: no scenes, a context of its own, the clock at zero, and a
// frame loop to drive.
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/FrameLoop.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override {
        engine::SceneManager::Shutdown();
        engine::Input::Reset();
    }
    // A clean slate mid-test: no scenes, the clock at zero, no input.
    void Clean() {
        engine::SceneManager::Open(context);
        context.time = {};
        engine::Input::Reset();
    }
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) loop.Frame(dt);
    }
    engine::Context context;
    engine::FrameLoop loop{context};
};
