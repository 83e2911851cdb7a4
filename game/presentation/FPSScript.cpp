// SPDX-License-Identifier: MIT
#include "game/presentation/FPSScript.h"

#include <cmath>

#include "engine/Context.h"

// nearbyint rounds in the default mode: to nearest, ties to even.
long long FPSScript::Rounded(float rate) { return static_cast<long long>(std::nearbyint(rate)); }

std::string FPSScript::Shown(float smoothedDelta) {
    return smoothedDelta > 0 ? std::to_string(Rounded(1.0f / smoothedDelta)) : "0";
}

void FPSScript::Update() {
    deltaTime += (context().time.unscaledDeltaTime - deltaTime) * 0.1f;
    if (fpsText) fpsText->text = Shown(deltaTime);
}
