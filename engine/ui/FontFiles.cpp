// SPDX-License-Identifier: MIT
#include "engine/ui/FontFiles.h"

#include <SDL_ttf.h>

#include <fstream>
#include <iterator>
#include <map>
#include <vector>

namespace engine {

TTF_Font* OpenFontInMemory(const std::string& path, int px) {
    // Kept to the very end of the process: faces opened on them may be closed as it exits.
    static auto& files = *new std::map<std::string, std::vector<char>>;
    auto it = files.find(path);
    if (it == files.end()) {
        std::ifstream in(path, std::ios::binary);
        std::vector<char> bytes;
        if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (bytes.empty()) {
            TTF_SetError("cannot read %s", path.c_str());
            return nullptr;  // not kept: a file put back later opens then
        }
        it = files.emplace(path, std::move(bytes)).first;
    }
    const std::vector<char>& bytes = it->second;
    return TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, px);
}

}  // namespace engine
