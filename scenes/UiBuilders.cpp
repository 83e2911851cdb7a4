// SPDX-License-Identifier: MIT
#include "scenes/UiBuilders.h"

#include <vector>

#include "engine/ui/CanvasScaler.h"
#include "game/core/GameTrace.h"
#include "game/localisation/LanguageEnglish.h"
#include "game/ui/SaveNotice.h"
#include "scenes/ButtonStyle.h"

namespace ui {

namespace {

// The interface is laid out in English; another language swaps this table and the font.
const LanguageMaster& Table() {
    // Built on the first call and kept until the program ends, so references to it stay good.
    static const LanguageEnglish table;
    return table;
}
// No trailing slash: the paths joined to it start with one.
constexpr std::string_view kLanguageFolder = "Language-English";

engine::GameObject& Child(const std::string& name, engine::GameObject& parent) {
    return engine::GameObject::Create(name, parent);
}

}  // namespace

// Returns the object and not the element, ready to be a parent. A caller that needs to resize it
// later fetches the UIElement back, as the store list does.
engine::GameObject& Node(const std::string& name, engine::GameObject& parent, engine::Rect rect) {
    auto& obj = Child(name, parent);
    obj.AddComponent<engine::UIElement>().rect = rect;
    return obj;
}

engine::CanvasGroup& Panel(const std::string& name, engine::GameObject& parent, engine::Rect rect, bool shown,
                           engine::Color backdrop) {
    auto& obj = Child(name, parent);
    // An invisible backdrop gets a bare element instead of an image, so an empty panel has nothing
    // that would catch touches meant for what lies behind it.
    if (backdrop.a > 0) {
        auto& image = obj.AddComponent<engine::Image>();
        image.rect = rect;
        image.color = backdrop;
    } else {
        obj.AddComponent<engine::UIElement>().rect = rect;
    }
    auto& group = obj.AddComponent<engine::CanvasGroup>();
    // The three settings move together here. A caller that wants a mixture, such as an invisible
    // but interactable bubble, changes them afterwards.
    group.alpha = shown ? 1 : 0;
    group.interactable = shown;
    group.blocksRaycasts = shown;
    return group;
}

engine::GameObject& Canvas(const std::string& name) {
    auto& canvas = engine::GameObject::Create(name);
    canvas.AddComponent<engine::CanvasScaler>().rect = {0, 0, style::kScreenWidth, style::kScreenHeight};
    return canvas;
}

engine::CanvasGroup& FullScreenPanel(const std::string& name, engine::GameObject& canvas, bool shown,
                                     engine::Color backdrop) {
    auto& group = Panel(name, canvas, {0, 0, style::kScreenWidth, style::kScreenHeight}, shown, backdrop);
    // The lookup is used without a null check because Panel puts an element on the object in both
    // of its branches, an Image or a plain UIElement.
    group.gameObject().GetComponent<engine::UIElement>()->anchors = engine::Anchors::Stretch();
    return group;
}

// Leaves raycastTarget at the engine's default, so callers that lay a box over a control turn it
// off themselves.
engine::Image& Box(const std::string& name, engine::GameObject& parent, engine::Rect rect, engine::Color color) {
    auto& image = Child(name, parent).AddComponent<engine::Image>();
    image.rect = rect;
    image.color = color;
    return image;
}

engine::Image& Frame(const std::string& name, engine::GameObject& parent, engine::Rect rect, float radius,
                     engine::Color fill) {
    auto& frame = Box(name, parent, rect, fill);
    frame.shape = {radius, style::kFrameRim, style::kFrameRimWidth, {1, 1, 1, style::kFrameLight}};
    frame.raycastTarget = false;
    return frame;
}

// "/StorePanel/store_logo" becomes "Language-English/StorePanel/store_logo.png". Callers give the
// leading slash and leave out the extension.
std::string LanguageImagePath(std::string_view path) {
    return std::string(kLanguageFolder) + std::string(path) + ".png";
}

engine::Image& LanguageImage(const std::string& name, engine::GameObject& parent, engine::Rect rect,
                             std::string_view path) {
    auto& image = Box(name, parent, rect, {1, 1, 1, 1});
    image.sprite = LanguageImagePath(path);
    image.pictureOnly = true;
    image.raycastTarget = false;
    return image;
}

engine::Text& Label(const std::string& name, engine::GameObject& parent, engine::Rect rect, std::string text,
                    const TextStyle& look) {
    return LabelOn(Child(name, parent), rect, std::move(text), look);
}

// Adds the text to an existing object, which is how a control can carry its own words. Label is
// the same thing on a fresh child.
engine::Text& LabelOn(engine::GameObject& obj, engine::Rect rect, std::string text, const TextStyle& look) {
    auto& t = obj.AddComponent<engine::Text>();
    t.rect = rect;
    t.text = std::move(text);
    t.fontSize = look.size;
    t.minFontSize = style::kMinTextSize;
    t.color = look.color;
    t.font = look.font;
    t.alignment = look.align;
    return t;
}

std::string TableString(std::string_view key) {
    // A linear search by name; each key carries a pointer to the table member with its text. A key
    // that exists but has no text in this table gives an empty string, just as an unknown key
    // does.
    for (const LanguageMaster::Key& k : LanguageMaster::Keys())
        if (k.name == key) return (Table().*k.text).value_or(std::string());
    return {};
}

engine::Text& TableText(const std::string& name, std::string_view key, engine::GameObject& parent, engine::Rect rect,
                        const TextStyle& look) {
    return Label(name, parent, rect, TableString(key), look);
}

// Stacks the alternative messages in one rectangle, each disabled, and gives a SaveNotice
// component the pointers to them. Since they overlap, showing two at once would make both
// unreadable.
void SaveNoticeLines(engine::GameObject& parent, engine::Rect rect) {
    const TextStyle look{style::kBodySize, style::kCrystalYellow, style::kFont};
    auto line = [&](const char* key) {
        engine::Text& text = TableText(key, parent, rect, look);
        text.SetEnabled(false);
        return &text;
    };
    engine::Text* waiting = line("saveTxtWaiting");
    // The component shares the object of the waiting line. The line is hidden by disabling its
    // text and not the object, which leaves the object itself active.
    auto& notice = waiting->gameObject().AddComponent<SaveNotice>();
    notice.waiting = waiting;
    notice.unreadable = line("saveTxtUnreadable");
    notice.readOnly = line("saveTxtReadOnly");
    notice.setAside = line("saveTxtSetAside");
    notice.unsaved = line("saveTxtUnsaved");
}

void Bind(engine::Button& button, std::initializer_list<Action> actions) {
    // Name and actions are copied into the handler because it outlives this call, while the array
    // behind an initializer_list does not.
    button.onClick.Subscribe([name = button.gameObject().name(), list = std::vector<Action>(actions)] {
        GameTrace::Emit("click", {{"control", name}});
        // The manager is looked up again before each action, so if one action leaves no instance,
        // the rest are skipped and no stale pointer is used.
        for (const Action& action : list)
            if (GUIManager* gui = GUIManager::Instance()) action(*gui);
    });
}

engine::Button& Button(const std::string& name, engine::GameObject& parent, engine::Rect rect,
                       std::initializer_list<Action> actions, engine::Color color) {
    auto& button = Child(name, parent).AddComponent<engine::Button>();
    button.rect = rect;
    // The colour is also the switch between two looks: passing exactly style::kButton, the
    // default, selects the full button style, and any other value a flat face.
    if (color == style::kButton) {
        style::StyleButton(button, style::ButtonSizeOf(rect));
    } else {  // a face of its own: see-through over a picture, or the HUD's tinted squares
        button.normal.color = color;
        button.pressed.color = style::kButtonPressed;
        button.disabled.color = style::kButtonDisabled;
    }
    Bind(button, actions);
    return button;
}

engine::Button& ImageButton(const std::string& name, engine::GameObject& parent, engine::Rect rect,
                            std::initializer_list<Action> actions, const std::string& imageName,
                            std::string_view imagePath, std::string_view textKey) {
    auto& button = Button(name, parent, rect, actions);
    const engine::Rect inside{0, 0, rect.w, rect.h};
    // Placed in the button's own coordinates, as is the image after it, so both cover the face
    // from corner to corner.
    TableText(textKey, button.gameObject(), inside, {style::kButtonTextSize, style::kText, style::kBoldFont})
        .SetEnabled(false);
    LanguageImage(imageName, button.gameObject(), inside, imagePath);
    return button;
}

engine::Toggle& Toggle(const std::string& name, engine::GameObject& parent, engine::Rect rect, const Action& action) {
    auto& toggle = Child(name, parent).AddComponent<engine::Toggle>();
    toggle.rect = rect;
    // Tracing hangs on the click and the action on the change of value. A change that comes
    // without a click therefore runs the action and leaves no click in the trace.
    toggle.onPointerClick.Subscribe([name] { GameTrace::Emit("click", {{"control", name}}); });
    // The action is captured by copy, since callers pass temporaries. The new value is dropped: an
    // action gets just the arguments bound when it was made.
    toggle.onValueChanged.Subscribe([action](bool) {
        if (GUIManager* gui = GUIManager::Instance()) action(*gui);
    });
    return toggle;
}

engine::Toggle& Switch(const std::string& name, engine::GameObject& parent, engine::Rect rect, const Action& action,
                       SwitchReads reads, std::optional<engine::Rect> words) {
    auto& toggle = Toggle(name, parent, rect, action);
    style::StyleButton(toggle, style::ButtonSizeOf(rect));
    // Relative to the switch, so the default starts at 0, 0 and not at the position of `rect`.
    const engine::Rect area = words.value_or(engine::Rect{0, 0, rect.w, rect.h});
    const TextStyle look{style::kSmallSize, style::kText, style::kBoldFont, engine::TextAlign::Center};
    engine::Text& on = TableText("menuTxtSwitchOn", toggle.gameObject(), area, look);
    engine::Text& off = TableText("menuTxtSwitchOff", toggle.gameObject(), area, look);
    on.color = style::kAccent;
    off.color = style::kMutedText;
    on.wrap = off.wrap = false;  // a long word shrinks rather than breaks
    // For a switch that mutes something, on means silent, so the two words trade lists: while the
    // toggle is on it reads "off".
    const bool inverted = reads == SwitchReads::Inverted;
    toggle.shownWhileOn.push_back(inverted ? &off : &on);
    toggle.shownWhileOff.push_back(inverted ? &on : &off);
    // Goes through the list and not `on` directly, so an inverted switch correctly starts with the
    // word "on" showing.
    for (engine::UIElement* e : toggle.shownWhileOn) e->SetEnabled(false);  // as the switch starts: off
    return toggle;
}

engine::Slider& Slider(const std::string& name, engine::GameObject& parent, engine::Rect rect, const Action& action,
                       float step) {
    auto& slider = Child(name, parent).AddComponent<engine::Slider>();
    slider.rect = rect;
    slider.maxValue = 100;
    slider.wholeNumbers = true;
    slider.step = step;
    // All parts scale with the height. At 100 the track is 20 high and starts at y 40, and the
    // handle is 40 wide and 70 high, starting at y 15.
    const float trackHeight = rect.h * 0.2f, trackY = (rect.h - trackHeight) * 0.5f;
    const float handleWidth = rect.h * 0.4f, handleHeight = rect.h * 0.7f;
    // Rounded as the buttons are: the track and its fill pills, the handle a rounded tile, the
    // focus ring a pill round the whole.
    for (engine::Look* look : {&slider.normal, &slider.pressed, &slider.disabled}) look->shape.radius = rect.h / 2;
    auto& track = Box(name + "Track", slider.gameObject(), {0, trackY, rect.w, trackHeight}, style::kButton);
    // Track, fill and handle all give up touches so that they reach the slider, which owns the
    // whole rectangle.
    track.raycastTarget = false;
    track.shape.radius = trackHeight / 2;
    // Width 0 is the look of value 0; the slider gets the pointer below to widen it.
    auto& fill = Box(name + "Fill", slider.gameObject(), {0, trackY, 0, trackHeight}, style::kAccent);
    fill.raycastTarget = false;
    fill.shape.radius = trackHeight / 2;
    // Half a handle's width to the left of the track, so the handle's middle marks the value: at
    // height 100 it spans x -20 to 20 when the value is 0.
    auto& handle = Box(name + "Handle", slider.gameObject(),
                       {-handleWidth * 0.5f, (rect.h - handleHeight) * 0.5f, handleWidth, handleHeight}, style::kText);
    handle.raycastTarget = false;
    handle.shape.radius = handleWidth / 2;
    slider.fill = &fill;
    slider.handle = &handle;
    // As with Toggle, the handler keeps its own copy of the action and ignores the value passed to
    // it.
    slider.onValueChanged.Subscribe([action](float) {
        if (GUIManager* gui = GUIManager::Instance()) action(*gui);
    });
    return slider;
}

engine::UIParticles& Sparks(const std::string& name, engine::GameObject& parent, engine::Rect rect,
                            engine::Color color) {
    auto& sparks = Child(name, parent).AddComponent<engine::UIParticles>();
    sparks.rect = rect;
    sparks.color = color;
    return sparks;
}

}  // namespace ui
