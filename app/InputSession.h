// SPDX-License-Identifier: MIT
#pragma once
// The command line's input tools around the frames of a run: --replay feeds scripted input
// before each frame, --record writes the session's input, --dump-ui prints the interface tree
// after one frame.
#include <filesystem>
#include <fstream>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "engine/input/InputScript.h"

namespace voltrix {

struct InputSessionOptions {
    std::filesystem::path replay;
    std::filesystem::path record;
    long dumpUiFrame = 0;  // 0: never
};

class InputSession {
public:
    // Nothing, with the reason in `error`, when the replay file is missing or malformed or the
    // recording cannot be written.
    static std::unique_ptr<InputSession> Open(const InputSessionOptions& options, std::string& error);
    ~InputSession();

    void BeforeFrame(long frame, std::ostream& log);  // frames count from 1
    void AfterFrame(long frame, std::ostream& out);
    // What an output has lost, in words (the recording or the dump met a full disk), or empty.
    std::string Failure() const;

private:
    InputSessionOptions options_;
    std::optional<engine::InputScript> script_;
    std::ofstream recordFile_;
    std::unique_ptr<engine::InputRecorder> recorder_;
    bool dumpFailed_ = false;
};

}  // namespace voltrix
