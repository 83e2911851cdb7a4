// SPDX-License-Identifier: MIT
#pragma once
// Reading and writing the JSON the game keeps in files, safely whatever the file or the text
// holds: a text that is not valid UTF-8 is written with U+FFFD in place of its bad bytes
// (nlohmann's dump would throw), and a file is read only when it is a regular file of a
// bounded size whose brackets nest no deeper than a bound (a named pipe would block the
// start, /dev/zero or a flood of brackets would eat the memory).
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::jsonfile {

// Enough for every settings or placement file by a wide margin.
constexpr std::size_t kMaxFileBytes = 1 << 20;
constexpr int kMaxDepth = 64;

// One line of JSON, bad UTF-8 replaced.
template <class Json>
std::string Line(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The whole of `file` into `text`. False with `problem` in words ("is a folder, not a file",
// "is larger than 1048576 bytes", "cannot be read (...)") when it will not do.
bool ReadSmall(const std::filesystem::path& file, std::size_t maxBytes, std::string& text, std::string& problem);

// How deeply the arrays and objects of `text` nest, strings skipped; stops counting past `cap`.
int Depth(std::string_view text, int cap);

// `text` parsed, or a discarded value with `problem` set (not JSON, or nested too deeply).
nlohmann::json Parse(std::string_view text, int maxDepth, std::string& problem);

// ReadSmall then Parse; a missing file is a discarded value with `problem` empty.
nlohmann::json Load(const std::filesystem::path& file, std::string& problem);

}  // namespace engine::jsonfile
