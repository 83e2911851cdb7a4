// SPDX-License-Identifier: MIT
#include "engine/render/Drawable.h"

namespace engine {

void Drawable::OnEnable() { membership_.Join(); }

void Drawable::OnDisable() { membership_.Leave(); }

}  // namespace engine
