// SPDX-License-Identifier: MIT
#include "app/InputSession.h"

#include <ostream>

#include "engine/JsonFile.h"
#include "engine/ui/UIDump.h"

namespace voltrix {

// Opens the optional script and recording before any frame runs, then works around each frame:
// BeforeFrame ahead of it, AfterFrame behind it. An option left empty leaves its member unset, and
// the frame calls skip it. Write errors do not stop the run; they stay in the stream's state or in
// dumpFailed_ until Failure is asked.
std::unique_ptr<InputSession> InputSession::Open(const InputSessionOptions& options, std::string& error) {
    auto session = std::unique_ptr<InputSession>(new InputSession);
    session->options_ = options;
    if (!options.replay.empty()) {
        std::string why;
        session->script_ = engine::InputScript::Load(options.replay, why);
        if (!session->script_) {
            error = "replay " + options.replay.string() + ": " + why;
            return nullptr;
        }
    }
    if (!options.record.empty()) {
        // Opening empties an earlier recording, so the replay is loaded first: a malformed one
        // returns before anything is lost.
        session->recordFile_.open(options.record, std::ios::trunc);
        if (!session->recordFile_) {
            error = "cannot write the recording to " + options.record.string();
            return nullptr;
        }
        session->recorder_ = std::make_unique<engine::InputRecorder>(session->recordFile_);
    }
    return session;
}

InputSession::~InputSession() = default;

void InputSession::BeforeFrame(long frame, std::ostream& log) {
    if (recorder_) recorder_->SetFrame(static_cast<std::uint64_t>(frame));
    if (script_) script_->Feed(static_cast<std::uint64_t>(frame), log);
}

void InputSession::AfterFrame(long frame, std::ostream& out) {
    if (frame != options_.dumpUiFrame) return;
    // endl flushes, so a failed write already shows in `out` at the check below.
    out << engine::jsonfile::Line(engine::UIDump::Tree()) << std::endl;
    if (!out) dumpFailed_ = true;
}

std::string InputSession::Failure() const {
    if (recordFile_.is_open() && recordFile_.fail()) return "cannot write the recording to " + options_.record.string();
    if (dumpFailed_) return "cannot write the interface dump";
    return {};
}

}  // namespace voltrix
