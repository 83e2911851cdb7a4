// SPDX-License-Identifier: MIT
#include "engine/audio/WavFile.h"

#include <array>
#include <cstring>
#include <fstream>
#include <limits>

namespace engine {

namespace {

// Writes and reads 16-bit PCM WAV files. The writer starts with a header that claims no data,
// appends raw samples while counting bytes, and on closing goes back to write the header again
// with the real size. A write error is kept in failed_ and comes out as the result of Close. The
// reader loads the whole file, then walks its chunks until it has a format and the data after it.
constexpr std::size_t kHeaderBytes = 44;

void Put16(std::uint8_t* at, std::uint16_t v) {
    at[0] = static_cast<std::uint8_t>(v);
    at[1] = static_cast<std::uint8_t>(v >> 8);
}
void Put32(std::uint8_t* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
std::uint32_t Get32(const std::uint8_t* at) {
    // The top byte is widened first, since shifting it as an int could run into the sign bit.
    return at[0] | (at[1] << 8) | (at[2] << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}
std::uint16_t Get16(const std::uint8_t* at) { return static_cast<std::uint16_t>(at[0] | (at[1] << 8)); }

std::array<std::uint8_t, kHeaderBytes> Header(int rate, int channels, std::uint32_t dataBytes) {
    std::array<std::uint8_t, kHeaderBytes> h{};
    std::memcpy(h.data(), "RIFF", 4);
    // The RIFF size leaves out its own 8 leading bytes: 44 - 8 = 36, plus the data.
    Put32(h.data() + 4, 36 + dataBytes);
    std::memcpy(h.data() + 8, "WAVEfmt ", 8);
    Put32(h.data() + 16, 16);
    Put16(h.data() + 20, 1);  // PCM
    Put16(h.data() + 22, static_cast<std::uint16_t>(channels));
    Put32(h.data() + 24, static_cast<std::uint32_t>(rate));
    // Bytes per second: 44100 Hz stereo gives 44100 * 2 * 2 = 176400.
    Put32(h.data() + 28, static_cast<std::uint32_t>(rate * channels * 2));
    Put16(h.data() + 32, static_cast<std::uint16_t>(channels * 2));
    Put16(h.data() + 34, 16);
    std::memcpy(h.data() + 36, "data", 4);
    Put32(h.data() + 40, dataBytes);
    return h;
}

}  // namespace

WavWriter::~WavWriter() { Close(); }

bool WavWriter::Open(const std::filesystem::path& path, int rate, int channels) {
    Close();
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) return false;
    bytes_ = 0;
    const auto header = Header(rate, channels, 0);
    // A failed header write still lets Open return true; Write then does nothing and Close returns
    // false.
    failed_ = std::fwrite(header.data(), 1, header.size(), file_) != header.size();
    rate_ = rate;
    channels_ = channels;
    return true;
}

void WavWriter::Write(const std::int16_t* samples, std::size_t count) {
    if (!file_ || failed_) return;
    // Little-endian on disk, as the machines the game runs on are.
    failed_ = std::fwrite(samples, sizeof(std::int16_t), count, file_) != count;
    bytes_ += count * sizeof(std::int16_t);
}

bool WavWriter::Close() {
    if (!file_) return !failed_;
    // The largest data size whose RIFF size, 36 more, still fits in 32 bits. A longer recording
    // gets this size in its header and counts as failed.
    const std::uint64_t limit = std::numeric_limits<std::uint32_t>::max() - 36;
    const auto header = Header(rate_, channels_, static_cast<std::uint32_t>(std::min(bytes_, limit)));
    failed_ = failed_ || bytes_ > limit || std::fseek(file_, 0, SEEK_SET) != 0 ||
              std::fwrite(header.data(), 1, header.size(), file_) != header.size();
    // fclose stands first so that it runs even after an earlier failure; it can also fail itself
    // when flushing the last bytes.
    failed_ = std::fclose(file_) != 0 || failed_;
    file_ = nullptr;
    return !failed_;
}

std::optional<WavData> ReadWav(const std::filesystem::path& path, std::string& problem) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = "cannot be opened";
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        problem = "not a WAV file";
        return std::nullopt;
    }
    WavData wav;
    bool format = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = Get32(bytes.data() + at + 4);
        const std::uint8_t* body = bytes.data() + at + 8;
        // A chunk cut short by the end of the file yields only the bytes that are there.
        const std::size_t available = std::min<std::size_t>(size, bytes.size() - at - 8);
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && available >= 16) {
            if (Get16(body) != 1 || Get16(body + 14) != 16) {
                problem = "not 16-bit PCM";
                return std::nullopt;
            }
            wav.channels = Get16(body + 2);
            wav.rate = static_cast<int>(Get32(body + 4));
            format = wav.channels > 0 && wav.rate > 0;
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0 && format) {
            wav.samples.resize(available / 2);
            for (std::size_t i = 0; i < wav.samples.size(); ++i)
                wav.samples[i] = static_cast<std::int16_t>(Get16(body + 2 * i));
            return wav;
        }
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    problem = format ? "no sound data" : "no format";
    return std::nullopt;
}

}  // namespace engine
