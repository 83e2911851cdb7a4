// SPDX-License-Identifier: MIT
#include "engine/audio/OggDecoder.h"

#include <SDL_endian.h>
#include <vorbis/vorbisfile.h>

#include <utility>

namespace engine {

namespace {
// Pulls 16-bit PCM out of libvorbisfile block by block and appends it to samples_ as stereo. The
// constructor opens and checks the file. Any failure there sets done_, so DecodeUntil returns at
// once and never reads through a null file_.
constexpr std::size_t kReadBytes = 8192;
}

struct OggDecoder::File {
    OggVorbis_File vf;
};

OggDecoder::OggDecoder(const std::string& file, int rate) : buffer_(kReadBytes) {
    auto* opened = new File;
    if (ov_fopen(file.c_str(), &opened->vf) != 0) {
        // ov_clear is only for a file that opened, so a failed one is just deleted and file_ stays
        // null for the destructor.
        delete opened;
        Fail("not an Ogg Vorbis file");
        return;
    }
    file_ = opened;
    const vorbis_info* info = ov_info(&file_->vf, -1);
    channels_ = info ? info->channels : 0;
    if (!info || info->rate != rate || channels_ < 1) {
        Fail("needs " + std::to_string(rate) + " Hz");
        return;
    }
    // The whole length up front, so the samples are not copied again and again as they grow.
    const ogg_int64_t frames = ov_pcm_total(&file_->vf, -1);
    if (frames > 0) samples_.reserve(static_cast<std::size_t>(frames) * 2);
}

OggDecoder::~OggDecoder() {
    if (file_) ov_clear(&file_->vf);
    delete file_;
}

// Drops what was decoded so far and returns true, so DecodeUntil can report failure as finished.
bool OggDecoder::Fail(std::string problem) {
    problem_ = std::move(problem);
    samples_.clear();
    done_ = true;
    return true;
}

bool OggDecoder::DecodeUntil(std::chrono::steady_clock::time_point until) {
    const int bigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
    int section = 0;
    while (!done_) {
        const long got =
            ov_read(&file_->vf, buffer_.data(), static_cast<int>(buffer_.size()), bigEndian, 2, 1, &section);
        if (got < 0) return Fail("damaged data");
        if (got == 0) {
            if (samples_.empty()) return Fail("no sound in it");
            done_ = true;
            break;
        }
        const auto* read = reinterpret_cast<const std::int16_t*>(buffer_.data());
        // Bytes to frames: 4096 bytes of stereo are 2048 samples, so 1024 frames.
        const long frames = got / 2 / channels_;
        for (long f = 0; f < frames; ++f) {
            const std::int16_t left = read[f * channels_];
            samples_.push_back(left);
            // Channels past the second are left out.
            samples_.push_back(channels_ > 1 ? read[f * channels_ + 1] : left);
        }
        if (std::chrono::steady_clock::now() >= until) break;
    }
    return done_;
}

}  // namespace engine
