// SPDX-License-Identifier: MIT
#pragma once
// Makes its toggles exclusive: at most one on (exactly one unless allowSwitchOff).
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
    bool AnyTogglesOn() const;

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    // Switches every other member off, each raising its own change once.
    void SwitchOthersOff(const Toggle& on);
    std::vector<Ref<Toggle>> members_;
};

}  // namespace engine
