// SPDX-License-Identifier: MIT
#include "engine/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(Base64, KnownVectorsRoundTrip) {
    // RFC 4648, section 10, plus bytes that use the last two alphabet characters.
    const std::vector<std::pair<std::vector<std::uint8_t>, std::string>> cases = {
        {Bytes(""), ""},
        {Bytes("f"), "Zg=="},
        {Bytes("fo"), "Zm8="},
        {Bytes("foo"), "Zm9v"},
        {Bytes("foob"), "Zm9vYg=="},
        {Bytes("fooba"), "Zm9vYmE="},
        {Bytes("foobar"), "Zm9vYmFy"},
        {{0xFB, 0xFF, 0xBF}, "+/+/"},
        {{0x00}, "AA=="},
    };
    for (const auto& [bytes, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(engine::Base64Encode(bytes), text);
        EXPECT_EQ(engine::Base64Decode(text), bytes);
    }
}

TEST(Base64, RejectsAnythingNotStrictlyEncoded) {
    const char* cases[] = {
        "Zg",      // padding left out
        "Zg=",     // length not a multiple of 4
        "Zm9v\n",  // line break
        "Zm 9v",   // space
        "Zm9-",    // URL-safe alphabet
        "Z===",    // too much padding
        "====",
        "Zg==Zm9v",  // padding in the middle
        "Zm=v",
        "Zh==",  // unused bits set: would also decode to "f"
        "Zm9=",
    };
    for (const char* text : cases) EXPECT_EQ(engine::Base64Decode(text), std::nullopt) << text;
}

}  // namespace
