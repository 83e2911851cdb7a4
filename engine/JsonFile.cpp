// SPDX-License-Identifier: MIT
#include "engine/JsonFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine::jsonfile {

namespace {

// Loads JSON under limits on file size and nesting, and reports failures in a problem text. Load
// passes the file through ReadSmall and then Parse, which measures the depth before the parser
// runs. A discarded value with an empty problem means there was no file to read; with a problem
// set, the file was there but was refused. The descriptor closes itself, so every early return in
// ReadSmall releases it.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
};

}  // namespace

// On failure `text` may hold the part read so far; on success `problem` is left as it was.
bool ReadSmall(const std::filesystem::path& file, std::size_t maxBytes, std::string& text, std::string& problem) {
    text.clear();
    // O_NONBLOCK: opening a named pipe must not wait for a writer; it is refused below.
    Descriptor d{open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (d.fd < 0) {
        problem = std::string("cannot be opened (") + std::strerror(errno) + ")";
        return false;
    }
    struct stat info {};
    // Asks the open descriptor, not the path, so the checks hold for the very file that is read
    // even if the path is replaced meanwhile.
    if (fstat(d.fd, &info) != 0) {
        problem = std::string("cannot be read (") + std::strerror(errno) + ")";
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        problem = "is a folder, not a file";
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        problem = "is not a regular file";
        return false;
    }
    if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        problem = "is larger than " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    char buffer[16384];
    for (;;) {
        const ssize_t n = read(d.fd, buffer, sizeof buffer);
        if (n == 0) return true;
        // A signal interrupted the read before it took any data, so it is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            problem = std::string("cannot be read (") + std::strerror(errno) + ")";
            return false;
        }
        // A file that grows while it is read is held to the same bound.
        if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
            problem = "is larger than " + std::to_string(maxBytes) + " bytes";
            return false;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

// Counts brackets outside strings: {"a":[1,"]"]} gives 2. The scan stops once the cap is passed,
// so the result is at most cap + 1. Whether the brackets match is left to the parser.
int Depth(std::string_view text, int cap) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && deepest <= cap; ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

nlohmann::json Parse(std::string_view text, int maxDepth, std::string& problem) {
    problem.clear();
    // Text exactly maxDepth levels deep still passes.
    if (Depth(text, maxDepth) > maxDepth) {
        problem = "nests deeper than " + std::to_string(maxDepth) + " levels";
        return nlohmann::json::value_t::discarded;
    }
    // The false turns exceptions off: bad text comes back as a discarded value.
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) problem = "is not JSON";
    return value;
}

nlohmann::json Load(const std::filesystem::path& file, std::string& problem) {
    problem.clear();
    std::error_code ec;
    // With an error code given, a path whose status cannot be read also counts as absent, and
    // `problem` stays empty.
    if (file.empty() || !std::filesystem::exists(file, ec)) return nlohmann::json::value_t::discarded;
    std::string text;
    if (!ReadSmall(file, kMaxFileBytes, text, problem)) return nlohmann::json::value_t::discarded;
    return Parse(text, kMaxDepth, problem);
}

}  // namespace engine::jsonfile
