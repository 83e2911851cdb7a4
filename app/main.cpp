// SPDX-License-Identifier: MIT
#include "app/App.h"

// Hands the command line to RunApp, whose result becomes the exit status.
int main(int argc, char** argv) { return voltrix::RunApp(argc, argv); }
