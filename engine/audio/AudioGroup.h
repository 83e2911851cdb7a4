// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>

namespace engine {

// The mixer group a sound plays into; each group has its own level.
enum class AudioGroup : std::uint8_t { Music, Effects };
constexpr int kAudioGroupCount = 2;

}  // namespace engine
