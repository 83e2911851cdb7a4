// SPDX-License-Identifier: MIT
#pragma once
// A "memory" line in the trace now and then (frame, resident memory, scene objects, CPU time so
// far), so a long automated run can be checked for growth from outside (scripts/soak).
namespace voltrix {

constexpr long kMemoryTraceEvery = 3600;  // frames: a minute of play
void TraceMemory(long frame);

}  // namespace voltrix
