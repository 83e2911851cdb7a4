// SPDX-License-Identifier: MIT
#include "engine/render/Light.h"

namespace engine {

void Light::OnEnable() { membership_.Join(); }

void Light::OnDisable() { membership_.Leave(); }

}  // namespace engine
