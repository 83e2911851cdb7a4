// SPDX-License-Identifier: MIT
#pragma once
// Decodes an Ogg Vorbis file to interleaved 16-bit stereo (a mono file's one channel on both
// sides), in slices of a given length of time if need be: a long file can be decoded a little
// each frame instead of in one long frame.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class OggDecoder {
public:
    // Opens `file`, which must be at `rate` Hz; problem() says why when it cannot be decoded.
    OggDecoder(const std::string& file, int rate);
    ~OggDecoder();
    OggDecoder(const OggDecoder&) = delete;
    OggDecoder& operator=(const OggDecoder&) = delete;

    // Decodes on until the end of the file or until `until` has passed, and never less than one
    // block; true when the file is done with (decoded whole, or found unusable).
    bool DecodeUntil(std::chrono::steady_clock::time_point until);
    bool DecodeAll() { return DecodeUntil(std::chrono::steady_clock::time_point::max()); }

    // Empty while the file decodes well.
    const std::string& problem() const { return problem_; }
    // The samples decoded so far (all of them once DecodeUntil returned true without a problem).
    std::vector<std::int16_t>& samples() { return samples_; }

private:
    bool Fail(std::string problem);
    struct File;
    File* file_ = nullptr;
    int channels_ = 0;
    std::vector<std::int16_t> samples_;
    std::vector<char> buffer_;
    std::string problem_;
    bool done_ = false;
};

}  // namespace engine
