// SPDX-License-Identifier: MIT
#include "engine/ui/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/FontLocator.h"
#include "engine/ui/FontFiles.h"

namespace engine {

namespace {

// Used when a family has no font file: close to a sans face's average advance and line skip.
constexpr float kEstimatedAdvance = 0.55f;
constexpr float kEstimatedLineSkip = 1.17f;
// Slack for rounding between the measure and the rectangle.
constexpr float kFitSlack = 0.5f;

// A few open faces per family, each kept at the size it was last set to; a size none of them has
// resizes the one used longest ago. Setting a face's size empties its glyph cache, so a text
// shrinking to fit, or texts of a few sizes laid out in turn, would otherwise load and hint the
// same glyphs again at every change; opening a face costs more than a resize, so there are few.
// They live as long as the process: opening a face reads its file, and every text asks again
// whenever it changes. Never destroyed, so the faces stay held to the very end (a leak checker
// sees them kept, not lost).
constexpr std::size_t kFacesPerFamily = 3;

struct Face {
    std::string path;
    int style = TTF_STYLE_NORMAL;  // emboldened for a family drawn so
    struct Sized {
        TTF_Font* font = nullptr;
        int px = 0;
        unsigned long lastUse = 0;
    };
    std::array<Sized, kFacesPerFamily> sized;  // the first opened with the family, the others when first needed
    bool HasFont() const { return sized[0].font != nullptr; }
};

TTF_Font* OpenStyled(const Face& face, int px) {
    TTF_Font* font = OpenFontInMemory(face.path, px);
    if (font) TTF_SetFontStyle(font, face.style);
    return font;
}

Face& FaceFor(const std::string& family) {
    static auto& faces = *new std::map<std::string, Face>;
    auto it = faces.find(family);
    if (it != faces.end()) return it->second;
    Face face;
    if (TTF_WasInit() > 0 || TTF_Init() == 0) {
        face.path = FontLocator::FindOrLatin(family);  // measured as it is drawn
        face.style = FontLocator::Emboldened(family) ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
        if (!face.path.empty()) face.sized[0] = {OpenStyled(face, 16), 16, 0};
    }
    return faces.emplace(family, std::move(face)).first->second;
}

TTF_Font* SizedFace(Face& face, int px) {
    static unsigned long uses = 0;
    ++uses;
    Face::Sized* oldest = &face.sized[0];
    for (auto& s : face.sized) {
        if (s.font && s.px == px) {
            s.lastUse = uses;
            return s.font;
        }
        if (s.lastUse < oldest->lastUse) oldest = &s;
    }
    if (!oldest->font) {
        if (TTF_Font* opened = OpenStyled(face, px)) {
            *oldest = {opened, px, uses};
            return opened;
        }
        oldest = &face.sized[0];  // no other face opens: the first one is resized instead
    }
    if (oldest->px != px) {
        if (TTF_SetFontSize(oldest->font, px) != 0) return nullptr;
        oldest->px = px;
    }
    oldest->lastUse = uses;
    return oldest->font;
}

// Lines and line skips already measured, so that the same words at a size measured before (a
// text made again, the sizes a shrinking text tries, the same label on many buttons) cost no
// measure: each change of the face's size empties its glyph cache, and every glyph measured after
// it is loaded and hinted again. A face at a size measures a line the same every time, so a kept
// size is the size measured. Slots are fixed and overwritten, so the table never allocates after
// its first use; a line longer than a slot is measured every time.
class MeasureMemo {
public:
    const Vec2* Find(const Face& face, int px, std::string_view line) const {
        const Slot& s = slots_[SlotOf(face, px, line)];
        return s.face == &face && s.px == px && std::string_view(s.text, s.length) == line ? &s.size : nullptr;
    }
    void Keep(const Face& face, int px, std::string_view line, Vec2 size) {
        if (line.size() > kMaxLine) return;
        Slot& s = slots_[SlotOf(face, px, line)];
        s = {&face, px, static_cast<unsigned char>(line.size()), {}, size};
        std::copy(line.begin(), line.end(), s.text);
    }
    const float* FindSkip(const Face& face, int px) const {
        for (const SizeSkip& k : skips_)
            if (k.face == &face && k.px == px) return &k.skip;
        return nullptr;
    }
    void KeepSkip(const Face& face, int px, float skip) {
        if (skips_.size() < kMaxSkips) skips_.push_back({&face, px, skip});
    }
    MeasureMemo() { skips_.reserve(kMaxSkips); }

private:
    static constexpr std::size_t kSlots = 2048;
    static constexpr std::size_t kMaxLine = 46;
    static constexpr std::size_t kMaxSkips = 128;
    struct Slot {
        const Face* face = nullptr;
        int px = 0;
        unsigned char length = 0;
        char text[kMaxLine] = {};
        Vec2 size;
    };
    struct SizeSkip {
        const Face* face;
        int px;
        float skip;
    };
    static std::size_t SlotOf(const Face& face, int px, std::string_view line) {
        const std::size_t h =
            std::hash<std::string_view>{}(line) ^
            (std::hash<const void*>{}(&face) * 31u + static_cast<std::size_t>(px)) * 0x9E3779B97F4A7C15ull;
        return h % kSlots;
    }
    std::vector<Slot> slots_ = std::vector<Slot>(kSlots);
    std::vector<SizeSkip> skips_;
};

MeasureMemo& Memo() {
    static auto& memo = *new MeasureMemo;
    return memo;
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t CodepointCount(std::string_view s) {
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return !IsContinuation(c); }));
}

struct Measurer {
    const std::string& family;
    int px;
    float Width(std::string_view s) const { return TextLayout::MeasureLine(family, px, s).x; }
};

// Writes a block's lines over the strings it held before, so laying a text out again reuses
// their room instead of making new ones.
class LineWriter {
public:
    explicit LineWriter(std::vector<std::string>& lines) : lines_(lines) {}
    void Put(std::string_view line) {
        if (count_ < lines_.size())
            lines_[count_].assign(line);
        else
            lines_.emplace_back(line);
        ++count_;
    }
    void Finish() { lines_.resize(count_); }

private:
    std::vector<std::string>& lines_;
    std::size_t count_ = 0;
};

// A word wider than the line is cut at character boundaries (also how unspaced scripts wrap);
// its last piece is returned for the next words to join.
std::string_view BreakWord(const Measurer& m, std::string_view word, float maxW, LineWriter& out) {
    std::size_t pieceStart = 0, start = 0;  // the piece is word[pieceStart, start)
    for (std::size_t i = 1; i <= word.size(); ++i) {
        if (i < word.size() && IsContinuation(word[i])) continue;
        if (start > pieceStart && m.Width(word.substr(pieceStart, i - pieceStart)) > maxW) {
            out.Put(word.substr(pieceStart, start - pieceStart));
            pieceStart = start;
        }
        start = i;
    }
    return word.substr(pieceStart);
}

// Every line is a stretch of the paragraph (words keep the single spaces between them), so the
// lines are built as views of it and copied only into the block.
void WrapParagraph(const Measurer& m, std::string_view para, float maxW, LineWriter& out) {
    std::string_view line;
    std::size_t pos = 0;
    while (pos <= para.size()) {
        std::size_t space = para.find(' ', pos);
        if (space == std::string_view::npos) space = para.size();
        const std::string_view word = para.substr(pos, space - pos);
        const auto lineStart = static_cast<std::size_t>(line.data() - para.data());
        const std::string_view joined = line.empty() ? word : para.substr(lineStart, space - lineStart);
        if (m.Width(joined) <= maxW) {
            line = joined;
        } else {
            if (!line.empty()) out.Put(line);
            line = BreakWord(m, word, maxW, out);
        }
        pos = space + 1;
    }
    out.Put(line);
}

void LayoutAt(const Text& t, int px, TextBlock& block) {
    block.fontSize = static_cast<float>(px);
    block.lineHeight = TextLayout::LineHeight(t.font, px);
    const Measurer m{t.font, px};
    LineWriter out(block.lines);
    std::string_view all = t.text;
    std::size_t pos = 0;
    while (pos <= all.size()) {
        std::size_t nl = all.find('\n', pos);
        if (nl == std::string_view::npos) nl = all.size();
        std::string_view para = all.substr(pos, nl - pos);
        if (t.wrap)
            WrapParagraph(m, para, t.rect.w, out);
        else
            out.Put(para);
        pos = nl + 1;
    }
    out.Finish();
    block.size = {};
    for (const auto& line : block.lines) block.size.x = std::max(block.size.x, m.Width(line));
    block.size.y = block.lineHeight * static_cast<float>(block.lines.size());
    block.fits = block.size.x <= t.rect.w + kFitSlack && block.size.y <= t.rect.h + kFitSlack;
}

// Where the largest size that fits probably lies, from how far the block at `px` overflows its
// rectangle: a line's width goes with the size, and a wrapped block's area with its square.
int FittingGuess(const Text& t, const TextBlock& at, int px) {
    float ratio = 1;
    if (at.size.x > t.rect.w && at.size.x > 0) ratio = std::min(ratio, t.rect.w / at.size.x);
    if (at.size.y > t.rect.h && at.size.y > 0) {
        const float tall = t.rect.h / at.size.y;
        ratio = std::min(ratio, t.wrap ? std::sqrt(tall) : tall);
    }
    return static_cast<int>(std::floor(static_cast<float>(px) * ratio));
}

}  // namespace

Vec2 TextLayout::MeasureLine(const std::string& family, int px, std::string_view line) {
    Face& face = FaceFor(family);
    if (face.HasFont()) {
        if (const Vec2* kept = Memo().Find(face, px, line)) return *kept;
        if (TTF_Font* font = SizedFace(face, px)) {
            int w = 0, h = 0;
            // SDL_ttf wants the line ended by a '\0': copied into a buffer kept from one measure to the next.
            thread_local std::string terminated;
            terminated.assign(line);
            if (line.empty() || TTF_SizeUTF8(font, terminated.c_str(), &w, &h) == 0) {
                const Vec2 size{static_cast<float>(w), static_cast<float>(TTF_FontHeight(font))};
                Memo().Keep(face, px, line, size);
                return size;
            }
        }
    }
    return {kEstimatedAdvance * static_cast<float>(px * CodepointCount(line)),
            kEstimatedLineSkip * static_cast<float>(px)};
}

float TextLayout::LineHeight(const std::string& family, int px) {
    Face& face = FaceFor(family);
    if (face.HasFont()) {
        if (const float* kept = Memo().FindSkip(face, px)) return *kept;
        if (TTF_Font* font = SizedFace(face, px)) {
            const auto skip = static_cast<float>(TTF_FontLineSkip(font));
            Memo().KeepSkip(face, px, skip);
            return skip;
        }
    }
    return kEstimatedLineSkip * static_cast<float>(px);
}

TextBlock TextLayout::Layout(const Text& t) {
    TextBlock best, trial;
    Layout(t, best, trial);
    return best;
}

void TextLayout::Layout(const Text& t, TextBlock& best, TextBlock& trial) {
    const int largest = std::max(1, static_cast<int>(std::lround(t.fontSize)));
    const int smallest = std::clamp(static_cast<int>(std::ceil(t.minFontSize)), 1, largest);
    LayoutAt(t, largest, best);
    if (best.fits || smallest == largest) return;
    // The largest size that fits (a smaller size never needs more room): first where the overflow
    // says it lies and beside it, which is most often all it takes, then by bisection. Each size
    // tried measures its lines afresh, so the fewer the better.
    int lo = smallest - 1, hi = largest;  // lo fits (or lies below the smallest size), hi does not
    int size = std::clamp(FittingGuess(t, best, largest), smallest, largest - 1);
    bool besideTheGuess = true;
    while (hi - lo > 1) {
        LayoutAt(t, size, trial);
        const bool fits = trial.fits;
        if (fits) {
            lo = size;
            std::swap(best, trial);
        } else {
            hi = size;
        }
        if (hi - lo <= 1) break;
        size = besideTheGuess ? (fits ? lo + 1 : hi - 1) : lo + (hi - lo) / 2;
        besideTheGuess = false;
    }
    if (lo < smallest) std::swap(best, trial);  // none fits: the smallest size's layout, tried last
}

}  // namespace engine
