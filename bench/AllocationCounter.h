// SPDX-License-Identifier: MIT
#pragma once
// Counts the heap allocations the calling thread makes (the benchmarks replace the C allocator),
// so a frame benchmark can report how many a steady-state frame makes.
namespace bench {

long AllocationsSoFar();

}  // namespace bench
