// SPDX-License-Identifier: MIT
#include "game/core/BinaryBoolean.h"

#include <string_view>

namespace {

// Record types of the format that a boxed boolean uses.
constexpr std::uint8_t kSerializedStreamHeader = 0;
constexpr std::uint8_t kSystemClassWithMembersAndTypes = 4;
constexpr std::uint8_t kMessageEnd = 11;
constexpr std::uint8_t kBinaryTypePrimitive = 0;
constexpr std::uint8_t kPrimitiveBoolean = 1;

// The names must match byte for byte. Their lengths, 14 and 7, are the prefixes 0x0E and 0x07 that
// Serialize writes.
constexpr std::string_view kClassName = "System.Boolean";
constexpr std::string_view kMemberName = "m_value";

// A forward-only cursor over the stream. A read that runs out of bytes returns nullopt, and pos_
// never passes the end, which keeps the size subtractions below from wrapping.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool AtEnd() const { return pos_ == bytes_.size(); }

    std::optional<std::uint8_t> Byte() {
        if (pos_ >= bytes_.size()) return std::nullopt;
        return bytes_[pos_++];
    }

    // Takes the low byte first whatever the machine's own byte order: 01 00 00 00 gives 1 and FF
    // FF FF FF gives -1. With fewer than four bytes left it does not move, so a following Int32
    // fails too.
    std::optional<std::int32_t> Int32() {
        if (bytes_.size() - pos_ < 4) return std::nullopt;
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= std::uint32_t{bytes_[pos_ + i]} << (8 * i);
        pos_ += 4;
        return static_cast<std::int32_t>(v);
    }

    // A length-prefixed string: the byte length in 7-bit groups, low group first, at most
    // five groups, then the UTF-8 bytes.
    std::optional<std::string_view> String() {
        // Five groups carry up to 35 bits, more than a 32-bit length could hold. The single byte
        // 0E gives 14; the pair 80 01 gives 0 | (1 << 7) = 128.
        std::uint64_t length = 0;
        for (int group = 0;; ++group) {
            const auto b = Byte();
            if (!b || group == 5) return std::nullopt;
            length |= std::uint64_t{*b & 0x7Fu} << (7 * group);
            if (!(*b & 0x80)) break;
        }
        if (length > bytes_.size() - pos_) return std::nullopt;
        // A view into the caller's bytes, not a copy, so it is valid only as long as they are.
        const std::string_view text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        return text;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

}  // namespace

// Only the byte at offset 51 depends on `value`. The parts add up to kStreamSize: 17 for the
// header, 5 for the record start, 15 and 4 for class name and member count, 8 for the member name,
// 2 types, value and end. An entry left out would still compile, with a zero filling the end of
// the array.
std::array<std::uint8_t, BinaryBoolean::kStreamSize> BinaryBoolean::Serialize(bool value) {
    return {
        0x00,
        0x01,
        0x00,
        0x00,
        0x00,
        0xFF,
        0xFF,
        0xFF,
        0xFF,
        0x01,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,  // header
        0x04,
        0x01,
        0x00,
        0x00,
        0x00,  // class record, id 1
        0x0E,
        'S',
        'y',
        's',
        't',
        'e',
        'm',
        '.',
        'B',
        'o',
        'o',
        'l',
        'e',
        'a',
        'n',  // class name
        0x01,
        0x00,
        0x00,
        0x00,  // one member
        0x07,
        'm',
        '_',
        'v',
        'a',
        'l',
        'u',
        'e',  // its name
        0x00,
        0x01,                                            // primitive, boolean
        static_cast<std::uint8_t>(value ? 0x01 : 0x00),  // the value
        0x0B,                                            // message end
    };
}

std::optional<bool> BinaryBoolean::Deserialize(std::span<const std::uint8_t> stream) {
    Reader in(stream);

    // An optional without a value compares unequal to any plain value, so here and below a stream
    // that ends early fails the same test as a wrong byte.
    if (in.Byte() != kSerializedStreamHeader) return std::nullopt;
    const auto rootId = in.Int32();
    const auto headerId = in.Int32();
    const auto major = in.Int32();
    const auto minor = in.Int32();
    // The header id only has to be present, whatever its value; the root id is kept to be matched
    // with the object's id below.
    if (!rootId || !headerId || major != 1 || minor != 0) return std::nullopt;

    if (in.Byte() != kSystemClassWithMembersAndTypes) return std::nullopt;
    const auto objectId = in.Int32();
    if (!objectId || *objectId <= 0 || *objectId != *rootId) return std::nullopt;
    if (in.String() != kClassName) return std::nullopt;
    if (in.Int32() != 1) return std::nullopt;
    if (in.String() != kMemberName) return std::nullopt;
    if (in.Byte() != kBinaryTypePrimitive) return std::nullopt;
    if (in.Byte() != kPrimitiveBoolean) return std::nullopt;
    const auto value = in.Byte();
    if (!value || *value > 1) return std::nullopt;

    if (in.Byte() != kMessageEnd || !in.AtEnd()) return std::nullopt;
    return *value == 1;
}
