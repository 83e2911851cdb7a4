// SPDX-License-Identifier: MIT
#pragma once
// The small builders the interface's scene files share: a panel, a box, a text from the
// language table, an image with words from the language folder, a button or toggle bound to
// the actions of the interface's parts. Rectangles are layout pixels (the 1080 x 1920 area
// the canvas fits to the screen) relative to the parent element.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIParticles.h"
#include "game/ui/GUIManager.h"
#include "scenes/SceneStyle.h"

namespace ui {

// What a control runs: a member of the interface part that owns the action, with the arguments
// bound here (a store row's power-up), run on that part of the scene's GUIManager.
class Action {
public:
    template <class Part, class... Args>
    Action(void (Part::*member)(Args...), std::type_identity_t<Args>... args)
        : run_([member, args...](GUIManager& gui) { (gui.PartOf<Part>().*member)(args...); }) {}
    void operator()(GUIManager& gui) const { run_(gui); }

private:
    std::function<void(GUIManager&)> run_;
};

// A layout rectangle that takes no touches.
engine::GameObject& Node(const std::string& name, engine::GameObject& parent, engine::Rect rect);
// A panel: its group (shown or hidden) over a backdrop of `color` that takes touches when the
// colour shows.
engine::CanvasGroup& Panel(const std::string& name, engine::GameObject& parent, engine::Rect rect, bool shown,
                           engine::Color backdrop = {0, 0, 0, 0});
// The root of the interface: laid out at the style's screen size and fitted to the screen.
engine::GameObject& Canvas(const std::string& name);
// A panel over the whole screen, stretched with the canvas whatever the screen's shape; what
// lies inside stays centred unless its anchors say otherwise.
engine::CanvasGroup& FullScreenPanel(const std::string& name, engine::GameObject& canvas, bool shown,
                                     engine::Color backdrop = {0, 0, 0, 0});
engine::Image& Box(const std::string& name, engine::GameObject& parent, engine::Rect rect, engine::Color color);
// The interface's one frame for a panel, a bubble or a card (style::kFrame...), drawn by the
// engine: a rounded box with the accent rim and light over its top, taking no touches.
engine::Image& Frame(const std::string& name, engine::GameObject& parent, engine::Rect rect,
                     float radius = style::kFrameRadius, engine::Color fill = style::kFrameFill);
// The image with words `path` ("/PausePanel/game_paused_logo") from the language folder.
engine::Image& LanguageImage(const std::string& name, engine::GameObject& parent, engine::Rect rect,
                             std::string_view path);
std::string LanguageImagePath(std::string_view path);

struct TextStyle {
    float size = style::kBodySize;
    engine::Color color = style::kText;
    const char* font = style::kFont;
    engine::TextAlign align = engine::TextAlign::Center;
};
engine::Text& Label(const std::string& name, engine::GameObject& parent, engine::Rect rect, std::string text,
                    const TextStyle& look = {});
// The same text on an object that has other elements (a control whose own text it is).
engine::Text& LabelOn(engine::GameObject& obj, engine::Rect rect, std::string text, const TextStyle& look = {});
// A text element named `name` showing the language table's text of `key`.
engine::Text& TableText(const std::string& name, std::string_view key, engine::GameObject& parent, engine::Rect rect,
                        const TextStyle& look = {});
inline engine::Text& TableText(std::string_view key, engine::GameObject& parent, engine::Rect rect,
                               const TextStyle& look = {}) {
    return TableText(std::string(key), key, parent, rect, look);
}
// The line that tells the player progress waits to be saved (or cannot be read), hidden
// until it is so.
void SaveNoticeLines(engine::GameObject& parent, engine::Rect rect);
// The table's text of `key`; empty for a key the table lacks.
std::string TableString(std::string_view key);

// Every click is traced with the control's name, then runs the actions in order.
void Bind(engine::Button& button, std::initializer_list<Action> actions);
// In the button colour a button takes the interface's button style (scenes/ButtonStyle.h) at
// the size its rectangle suits; in another colour it is a flat box of that colour.
engine::Button& Button(const std::string& name, engine::GameObject& parent, engine::Rect rect,
                       std::initializer_list<Action> actions, engine::Color color = style::kButton);
// A styled button whose words are an image and whose text (the same words) waits under it
// for a language without images.
engine::Button& ImageButton(const std::string& name, engine::GameObject& parent, engine::Rect rect,
                            std::initializer_list<Action> actions, const std::string& imageName,
                            std::string_view imagePath, std::string_view textKey);
// A toggle that draws nothing of its own; every change runs `action`.
engine::Toggle& Toggle(const std::string& name, engine::GameObject& parent, engine::Rect rect, const Action& action);
// A switch: a button-coloured box whose words (inside `words`, by default the whole box) read
// "on" while it is on and "off" while it is off, or the other way round for a switch that
// mutes what it names.
enum class SwitchReads { AsIs, Inverted };
engine::Toggle& Switch(const std::string& name, engine::GameObject& parent, engine::Rect rect, const Action& action,
                       SwitchReads reads = SwitchReads::AsIs, std::optional<engine::Rect> words = {});
// A slider from 0 to 100 in whole steps of `step` by key: a track across the middle of its
// rectangle, lit up to the value, with a handle on it; every change runs `action`.
engine::Slider& Slider(const std::string& name, engine::GameObject& parent, engine::Rect rect, const Action& action,
                       float step = 10);
engine::UIParticles& Sparks(const std::string& name, engine::GameObject& parent, engine::Rect rect,
                            engine::Color color = style::kCrystalYellow);

}  // namespace ui
