// SPDX-License-Identifier: MIT
#pragma once

// The five cannon kinds a wave is made of, in the order the pools are created
// and pre-warmed. The top laser is summoned by the top boundary, never by a
// wave, so it has no place here.
enum class CannonKind : int {
    Static,         // S
    StaticDouble,   // SD
    Dynamic,        // D
    DynamicDouble,  // DD
    Chasing,        // C
};
