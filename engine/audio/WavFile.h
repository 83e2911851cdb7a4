// SPDX-License-Identifier: MIT
#pragma once
// 16-bit PCM WAV files: written as a stream of interleaved frames whose length goes into the
// header when the file is closed, and read back whole.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class WavWriter {
public:
    WavWriter() = default;
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    // False, with nothing written, when the file cannot be made.
    bool Open(const std::filesystem::path& path, int rate, int channels);
    bool IsOpen() const { return file_ != nullptr; }
    // Interleaved samples, a whole number of frames.
    void Write(const std::int16_t* samples, std::size_t count);
    // Puts the lengths in the header; false when any write failed.
    bool Close();

private:
    std::FILE* file_ = nullptr;
    std::uint64_t bytes_ = 0;
    int rate_ = 0, channels_ = 0;
    bool failed_ = false;
};

struct WavData {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;  // interleaved
};

// The PCM of a 16-bit WAV file; nothing, with `problem` saying why, for anything else.
std::optional<WavData> ReadWav(const std::filesystem::path& path, std::string& problem);

}  // namespace engine
