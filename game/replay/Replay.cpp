// SPDX-License-Identifier: MIT
#include "game/replay/Replay.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/JsonFile.h"

namespace {

using Json = nlohmann::json;
// Turns a recorded run into bytes and back, and moves those bytes to and from disk. Encode writes
// the magic, the format, the JSON header with its length, then the frames with their events;
// Decode walks the same order through one Reader, whose position and `ok` flag the reading helpers
// share. Each Put function has a reading twin that must change with it, since nothing in the bytes
// names the fields of a frame. Save and Load wrap the two for files, while LoadSummary stops after
// the header.
constexpr char kMagic[] = "VXREPLAY";
// sizeof counts the closing zero too, so this is 9 - 1 = 8; the zero is not written to the file.
constexpr std::size_t kMagicBytes = sizeof(kMagic) - 1;
// A frame's header: its event count above two flags.
constexpr std::uint64_t kSameLength = 1;
constexpr std::uint64_t kOwnRealTime = 2;
// A file larger than this is not one of ours (a day of frames with input in most of them).
constexpr std::uintmax_t kMaxFileBytes = 256u << 20;

// Seven bits to a byte, lowest first, with the high bit set while more follow: 300 becomes 0xAC
// 0x02. Zero still takes one byte.
void PutVarint(std::string& out, std::uint64_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<char>((v & 0x7f) | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<char>(v));
}

// Moves the sign to the lowest bit so that small negative numbers stay short as varints: 0, -1, 1,
// -2 become 0, 1, 2, 3. The right shift gives all ones for a negative number and zero otherwise.
std::uint64_t ZigZag(std::int64_t v) {
    return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63);
}
std::int64_t UnZigZag(std::uint64_t v) { return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1); }

template <class T>
void PutRaw(std::string& out, T value) {
    // The value's bytes go out in the machine's own order, and Reader::Raw takes them back the
    // same way.
    const auto bits = std::bit_cast<std::array<char, sizeof(T)>>(value);
    out.append(bits.data(), bits.size());
}

// Reads what Encode wrote; any read past the end or out of bounds leaves `ok` false.
struct Reader {
    const std::string& bytes;
    std::size_t at = 0;
    bool ok = true;

    // Ten bytes of seven bits cover 64 bits; a number still unfinished after the tenth, or at the
    // end of the bytes, fails. A failure returns 0 and `ok` is not set back to true, so a caller
    // may read several values and test once.
    std::uint64_t Varint() {
        std::uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (at >= bytes.size()) break;
            const auto byte = static_cast<unsigned char>(bytes[at++]);
            v |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
            if (!(byte & 0x80)) return v;
        }
        ok = false;
        return 0;
    }
    template <class T>
    T Raw() {
        std::array<char, sizeof(T)> bits{};
        // The position is compared first so that the subtraction cannot wrap below zero.
        if (at > bytes.size() || bytes.size() - at < bits.size()) {
            ok = false;
            return T{};
        }
        std::memcpy(bits.data(), bytes.data() + at, bits.size());
        at += bits.size();
        return std::bit_cast<T>(bits);
    }
};

// Relies on the four pointer kinds standing first in Kind. The kinds' numbers are also what the
// file holds, so reordering them changes the meaning of saved replays.
bool IsPointer(ReplayEvent::Kind kind) { return kind <= ReplayEvent::Kind::PointerCancel; }

// A pointer event at the place of the one before it (a thumb held still) is one byte or two.
constexpr std::uint8_t kSamePlace = 0x80;

void PutEvent(std::string& out, const ReplayEvent& e, engine::Vec2& lastPlace) {
    // Kinds go up to 7, which leaves the top bit of the byte free for the flag. A pointer with id
    // 0 that has not moved is thus two bytes: its kind with 0x80 set, then 0.
    const bool samePlace = IsPointer(e.kind) && e.at.x == lastPlace.x && e.at.y == lastPlace.y;
    out.push_back(static_cast<char>(static_cast<std::uint8_t>(e.kind) | (samePlace ? kSamePlace : 0)));
    if (e.kind == ReplayEvent::Kind::KeysReleased) return;
    PutVarint(out, ZigZag(e.code));
    if (!IsPointer(e.kind) || samePlace) return;
    PutRaw(out, e.at.x);
    PutRaw(out, e.at.y);
    // ReadEvent moves its own lastPlace at the same point; if the two drifted apart, later events
    // with the flag would land at the wrong place.
    lastPlace = e.at;
}

bool ReadEvent(Reader& in, ReplayEvent& e, engine::Vec2& lastPlace) {
    const auto byte = in.Raw<std::uint8_t>();
    const auto kind = static_cast<std::uint8_t>(byte & ~kSamePlace);
    // The kind is checked before the cast, so a byte that matches no enumerator is refused.
    if (!in.ok || kind > static_cast<std::uint8_t>(ReplayEvent::Kind::ControlScheme)) return false;
    e.kind = static_cast<ReplayEvent::Kind>(kind);
    if ((byte & kSamePlace) && !IsPointer(e.kind)) return false;
    if (e.kind == ReplayEvent::Kind::KeysReleased) return true;
    const std::int64_t code = UnZigZag(in.Varint());
    // Keeps the cast to int within range. A failed varint passes here as 0 and is caught by `ok`
    // below.
    if (code < -(1 << 30) || code > (1 << 30)) return false;
    e.code = static_cast<int>(code);
    if (!IsPointer(e.kind)) return in.ok;
    // Values inside braces are read left to right, so x comes before y, as they were written.
    if (!(byte & kSamePlace)) lastPlace = {in.Raw<float>(), in.Raw<float>()};
    e.at = lastPlace;
    return in.ok;
}

// Each frame is a header varint, then its length if it changed, its real time if that differs, and
// its events. Two events, the same length and an own real time give the header (2 << 2) | 1 | 2 =
// 11. With no events, the same length and no own real time, the whole frame is the single byte 1.
void PutFrames(std::string& out, const Replay& replay) {
    PutVarint(out, replay.frames.size());
    std::uint32_t last = 0;
    engine::Vec2 lastPlace;
    for (const ReplayFrame& f : replay.frames) {
        const auto bits = std::bit_cast<std::uint32_t>(f.unscaled);
        const bool same = bits == last;
        const bool ownReal = f.real != static_cast<double>(f.unscaled);
        PutVarint(out, (std::uint64_t{f.eventCount} << 2) | (same ? kSameLength : 0) | (ownReal ? kOwnRealTime : 0));
        // The difference is taken between the floats' bit patterns, which restores them exactly
        // and is small for lengths close together: from 1.0f to the next float above is 1, stored
        // as 2 in one byte.
        if (!same) PutVarint(out, ZigZag(static_cast<std::int64_t>(bits) - static_cast<std::int64_t>(last)));
        if (ownReal) PutRaw(out, f.real);
        last = bits;
        for (std::uint32_t i = 0; i < f.eventCount; ++i) PutEvent(out, replay.events[f.firstEvent + i], lastPlace);
    }
}

bool ReadFrames(Reader& in, Replay& replay, std::string& problem) {
    const std::uint64_t count = in.Varint();
    // A frame takes at least one byte, so a count above the bytes left must be wrong. Testing it
    // here also bounds the reserve below.
    if (!in.ok || count > replayfile::kMaxFrames || count > in.bytes.size() - in.at) {
        problem = "its frames are damaged";
        return false;
    }
    replay.frames.reserve(count);
    std::uint32_t last = 0;
    engine::Vec2 lastPlace;
    for (std::uint64_t n = 0; n < count; ++n) {
        const std::uint64_t header = in.Varint();
        const std::uint64_t events = header >> 2;
        ReplayFrame f;
        // Adds the step to the previous bit pattern, not to the previous length; without a step,
        // `last` still holds the length to repeat.
        if (!(header & kSameLength)) last = static_cast<std::uint32_t>(last + UnZigZag(in.Varint()));
        f.unscaled = std::bit_cast<float>(last);
        f.real = header & kOwnRealTime ? in.Raw<double>() : static_cast<double>(f.unscaled);
        // One test covers the reads above, and the event count is bounded before the loop relies
        // on it. Infinite and NaN lengths are refused, as they would spoil the clocks.
        if (!in.ok || events > replayfile::kMaxEventsPerFrame || !std::isfinite(f.unscaled) || !std::isfinite(f.real)) {
            problem = "frame " + std::to_string(n + 1) + " is damaged";
            return false;
        }
        // Taken before the events are appended, so it is the index of this frame's first one.
        f.firstEvent = static_cast<std::uint32_t>(replay.events.size());
        f.eventCount = static_cast<std::uint32_t>(events);
        for (std::uint64_t i = 0; i < events; ++i) {
            ReplayEvent e;
            if (!ReadEvent(in, e, lastPlace)) {
                problem = "frame " + std::to_string(n + 1) + " has a damaged event";
                return false;
            }
            replay.events.push_back(e);
        }
        replay.frames.push_back(f);
    }
    return true;
}

Json HeaderOf(const Replay& r) {
    const ReplayStart& s = r.start;
    // SummaryOf and StartOf look these names up and throw when one is absent, so a name has to
    // change on both sides. Preferences that were never filled are null and go out as an empty
    // object.
    return {{"version", r.summary.version},
            {"score", r.summary.score},
            {"gameOverFrame", r.summary.gameOverFrame},
            {"date", r.summary.date},
            {"powerups", r.summary.powerups},
            {"controlScheme", r.summary.controlScheme},
            {"start",
             {{"time", s.time},
              {"unscaledTime", s.unscaledTime},
              {"realtime", s.realtime},
              {"frameCount", s.frameCount},
              {"timeScale", s.timeScale},
              {"stepRemainder", s.stepRemainder},
              {"random", s.random},
              {"preferences", s.preferences.is_object() ? s.preferences : Json::object()},
              {"balances", s.balances},
              {"equipped", s.equipped},
              {"screen", {s.screenWidth, s.screenHeight}},
              {"autostart", s.autostart},
              {"invincible", s.invincible}}}};
}

// Throws for a member missing or of the wrong type.
ReplaySummary SummaryOf(const Json& j) {
    // Does not look at "start", so a run can be listed by its summary even when Decode would
    // refuse its start.
    ReplaySummary s;
    s.version = j.at("version").get<std::string>();
    s.score = j.at("score").get<int>();
    s.gameOverFrame = j.at("gameOverFrame").get<std::uint64_t>();
    s.date = j.at("date").get<std::string>();
    s.powerups = j.at("powerups").get<std::vector<std::string>>();
    s.controlScheme = j.at("controlScheme").get<std::string>();
    return s;
}

ReplayStart StartOf(const Json& j) {
    ReplayStart s;
    s.time = j.at("time").get<double>();
    s.unscaledTime = j.at("unscaledTime").get<double>();
    s.realtime = j.at("realtime").get<double>();
    s.frameCount = j.at("frameCount").get<std::uint64_t>();
    s.timeScale = j.at("timeScale").get<float>();
    s.stepRemainder = j.at("stepRemainder").get<double>();
    s.random = j.at("random").get<std::string>();
    s.preferences = j.at("preferences");
    // ResumeAt can only set integers and strings, so another type is refused here instead of being
    // dropped later.
    for (const auto& [key, value] : s.preferences.items())
        if (!value.is_number_integer() && !value.is_string()) throw std::runtime_error("preference");
    s.balances = j.at("balances").get<std::map<std::string, int>>();
    s.equipped = j.at("equipped").get<std::vector<std::string>>();
    const auto screen = j.at("screen").get<std::vector<int>>();
    // Exactly two sides, each from 1 to 16384: [1080, 1920] passes, [0, 1920] throws.
    if (screen.size() != 2 || screen[0] < 1 || screen[1] < 1 || screen[0] > 16384 || screen[1] > 16384)
        throw std::runtime_error("screen");
    s.screenWidth = screen[0];
    s.screenHeight = screen[1];
    s.autostart = j.at("autostart").get<bool>();
    s.invincible = j.at("invincible").get<bool>();
    return s;
}

// The header's JSON, after the magic and the format; `in` left at the frames.
std::optional<Json> ReadHeader(Reader& in, std::string& problem) {
    // compare cuts its range at the end of the bytes, so a file shorter than the magic simply
    // differs.
    if (in.bytes.compare(0, kMagicBytes, kMagic) != 0) {
        problem = "is not a replay";
        return std::nullopt;
    }
    in.at = kMagicBytes;
    const std::uint64_t format = in.Varint();
    // A format that could not be read falls through to the next test and is reported as cut short.
    // With format 1 in one byte, the JSON starts at 8 + 1 + 4 = 13.
    if (in.ok && format != replayfile::kFormat) {
        problem = "is a replay of another format (" + std::to_string(format) + ")";
        return std::nullopt;
    }
    const auto length = in.Raw<std::uint32_t>();
    // The length is checked against the limit and the bytes left before the text is cut out and
    // parsed.
    if (!in.ok || length > replayfile::kMaxHeaderBytes || length > in.bytes.size() - in.at) {
        problem = "is cut short";
        return std::nullopt;
    }
    std::string why;
    Json j =
        engine::jsonfile::Parse(std::string_view(in.bytes).substr(in.at, length), engine::jsonfile::kMaxDepth, why);
    in.at += length;
    if (j.is_discarded() || !j.is_object()) {
        problem = "has a damaged header";
        return std::nullopt;
    }
    return j;
}

bool IsRegularFile(const std::filesystem::path& file, std::string& problem) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status))
        problem = "cannot be found";
    else if (!std::filesystem::is_regular_file(status))
        problem = "is not a file";
    else if (std::filesystem::file_size(file, ec) > kMaxFileBytes || ec)
        problem = "is too large to be a replay";
    // The answer is whether any test left words in `problem`, so the string must be empty on
    // entry; old words in it would make a good file fail.
    return problem.empty();
}

// The first `limit` bytes of `file`, at most.
std::optional<std::string> ReadBytes(const std::filesystem::path& file, std::uintmax_t limit, std::string& problem) {
    if (!IsRegularFile(file, problem)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(std::min(limit, std::filesystem::file_size(file))), '\0');
    // A read that gets fewer bytes than the size asked for sets the stream's fail bit, so a
    // partial result is not passed on.
    if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        problem = "cannot be read";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

void Replay::AddFrame(float unscaled, double real, const std::vector<ReplayEvent>& input) {
    // The frame goes in first because its firstEvent is the size of `events` before its input is
    // added: with 5 events stored and 2 new ones it holds 5 and 2.
    frames.push_back(
        {unscaled, real, static_cast<std::uint32_t>(events.size()), static_cast<std::uint32_t>(input.size())});
    events.insert(events.end(), input.begin(), input.end());
}

namespace replayfile {

std::string Encode(const Replay& replay) {
    std::string out(kMagic, kMagicBytes);
    PutVarint(out, kFormat);
    const std::string header = engine::jsonfile::Line(HeaderOf(replay));
    // A fixed four bytes, so a reader knows where the JSON ends and the frames begin.
    PutRaw(out, static_cast<std::uint32_t>(header.size()));
    out += header;
    PutFrames(out, replay);
    return out;
}

std::optional<Replay> Decode(const std::string& bytes, std::string& problem) {
    Reader in{bytes};
    const std::optional<Json> header = ReadHeader(in, problem);
    if (!header) return std::nullopt;
    Replay replay;
    try {
        replay.summary = SummaryOf(*header);
        // A missing "start" throws as well, so it must be looked up inside the try.
        replay.start = StartOf(header->at("start"));
    } catch (const std::exception&) {
        problem = "has a damaged header";
        return std::nullopt;
    }
    if (!ReadFrames(in, replay, problem)) return std::nullopt;
    return replay;
}

bool Save(const Replay& replay, const std::filesystem::path& file, std::string& problem) {
    const std::string bytes = Encode(replay);
    // The neighbour is in the same folder, hence normally on the same file system, which rename
    // needs to replace the file in one step.
    const auto part = std::filesystem::path(file).concat(".part");
    const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool written = fd >= 0;
    // write may take only part of what it is given, so each turn goes on from `done`.
    for (std::size_t done = 0; written && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        written = n > 0;
        if (written) done += static_cast<std::size_t>(n);
    }
    // Synced before the rename, so that the final name is not given to contents still waiting to
    // reach the disk.
    written = written && ::fsync(fd) == 0;
    // close stands first in the condition so that it runs even after a failed write; its own
    // failure counts too.
    if (fd >= 0) written = ::close(fd) == 0 && written;
    std::error_code ec;
    if (written) std::filesystem::rename(part, file, ec);
    if (!written || ec) {
        problem = "cannot write " + file.string() +
                  (ec ? " (" + ec.message() + ")" : std::string(" (") + std::strerror(errno) + ")");
        std::filesystem::remove(part, ec);
        return false;
    }
    return true;
}

std::optional<Replay> Load(const std::filesystem::path& file, std::string& problem) {
    const std::optional<std::string> bytes = ReadBytes(file, kMaxFileBytes, problem);
    if (!bytes) return std::nullopt;
    return Decode(*bytes, problem);
}

std::optional<ReplaySummary> LoadSummary(const std::filesystem::path& file, std::string& problem) {
    // The longest header there can be: 8 bytes of magic, up to 10 for the format's varint, 4 for
    // the length, then the JSON. Frames may be cut off here, which does no harm since ReadHeader
    // stops before them.
    const std::optional<std::string> bytes = ReadBytes(file, kMagicBytes + 10 + 4 + kMaxHeaderBytes, problem);
    if (!bytes) return std::nullopt;
    Reader in{*bytes};
    const std::optional<Json> header = ReadHeader(in, problem);
    if (!header) return std::nullopt;
    try {
        return SummaryOf(*header);
    } catch (const std::exception&) {
        problem = "has a damaged header";
        return std::nullopt;
    }
}

}  // namespace replayfile
