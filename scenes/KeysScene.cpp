// SPDX-License-Identifier: MIT
#include "scenes/KeysScene.h"

#include <string>

#include "scenes/UiBuilders.h"

namespace {

using Keys = KeysScreen;
using Sounds = InterfaceSounds;

// What each device does for one action, by text key; none where the device has no way.
struct KeyRow {
    const char* action;
    // The position is the device's number, in the same order as kDevices and the columns. A fourth
    // device would need this size, kDevices and both loops over 3 changed together.
    const char* ways[3];  // mouse or finger, keyboard, gamepad
};

// Rows appear in this order. The action key also begins the names of the row's rule and dashes, so
// it must differ from row to row; a way's key may repeat, as keysTxtEscape does.
const KeyRow kRows[] = {
    {"keysTxtThrust", {"keysTxtThrustMouse", "keysTxtThrustKeyboard", "keysTxtThrustGamepad"}},
    {"keysTxtShoot", {"keysTxtShootMouse", "keysTxtShootKeyboard", nullptr}},
    {"keysTxtPause", {"keysTxtPauseMouse", "keysTxtEscape", "keysTxtPauseGamepad"}},
    {"keysTxtBack", {"keysTxtBackMouse", "keysTxtEscape", "keysTxtBackGamepad"}},
    {"keysTxtNavigate", {"keysTxtNavigateMouse", "keysTxtNavigateKeyboard", "keysTxtNavigateGamepad"}},
    {"keysTxtFullScreen", {"keysTxtFullScreenMouse", "keysTxtFullScreenKeyboard", nullptr}},
};

const char* const kDevices[] = {"keysTxtMouse", "keysTxtKeyboard", "keysTxtGamepad"};

// The columns: the action, then one a device.
constexpr float kActionX = 30, kActionWidth = 210;
// The pitch is the width plus a gap of 10, so the columns start at 250, 520 and 790, and the last
// ends at 1050.
constexpr float kWayX = 250, kWayWidth = 260, kWayPitch = 270;
constexpr float kHeaderY = 270, kHeaderHeight = 90;
// Six rows start at 380 to 1380 and the last ends at 1560, above the button at 1660. A seventh
// would run from 1580 to 1760 and cover the button.
constexpr float kFirstRowY = 380, kRowPitch = 200, kRowHeight = 180;

engine::Rect WayCell(int device, float y, float h) {
    return {kWayX + kWayPitch * static_cast<float>(device), y, kWayWidth, h};
}

}  // namespace

// Lays the table out from the constants above: one header for each device, then a pass over kRows
// that moves y down by the row pitch. A new action therefore needs just a new entry in kRows, as
// long as the rows still fit.
void AddKeys(GUIManager& gui, engine::GameObject& canvas) {
    auto& panel = ui::FullScreenPanel("KeysPanel", canvas, false, style::kBackdrop);
    gui.keys.keysPanel = &panel;
    auto& screen = panel.gameObject();
    ui::TableText("keysTxtLogo", screen, {90, 60, 900, 180}, {style::kTitleSize, style::kAccent, style::kBoldFont});

    const ui::TextStyle header{style::kSmallSize, style::kAccent, style::kBoldFont};
    for (int device = 0; device < 3; ++device)
        ui::TableText(kDevices[device], screen, WayCell(device, kHeaderY, kHeaderHeight), header);

    const ui::TextStyle action{style::kSmallSize, style::kText, style::kBoldFont, engine::TextAlign::Left};
    const ui::TextStyle way{36, style::kMutedText, style::kFont};
    float y = kFirstRowY;
    for (const KeyRow& row : kRows) {
        // The line lies in the 20 units left between rows, 12 above this one. For the first row
        // that is 368, just under the header, which ends at 360.
        ui::Box(std::string(row.action) + "Rule", screen, {kActionX, y - 12, 1020, 2}, style::kTrack).raycastTarget =
            false;
        ui::TableText(row.action, screen, {kActionX, y, kActionWidth, kRowHeight}, action);
        for (int device = 0; device < 3; ++device) {
            const engine::Rect cell = WayCell(device, y, kRowHeight);
            // A null must not reach TableText as a key. Such a cell gets a plain dash instead, and
            // the device number in its name tells two dashes of one row apart.
            if (row.ways[device])
                ui::TableText(row.ways[device], screen, cell, way);
            else
                ui::Label(std::string(row.action) + "None" + std::to_string(device), screen, cell, "\u2014", way);
        }
        y += kRowPitch;
    }

    auto& back =
        ui::Button("KeysBackButton", screen, {290, 1660, 500, 150}, {&Sounds::MenuSelectSfx, &Keys::KeysBackAction});
    // The text keeps 24 units from both sides of the button: 24 + 452 + 24 = 500.
    ui::TableText("keysTxtReturn", back.gameObject(), {24, 0, 452, 150},
                  {style::kButtonTextSize, style::kText, style::kBoldFont});
}
