// SPDX-License-Identifier: MIT
#pragma once
// The voltrix executable: command line, window or headless frame loop, and the game.
namespace voltrix {
int RunApp(int argc, char** argv);
}
