// SPDX-License-Identifier: MIT
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

// Keeps weak track of member toggles and, when one goes on, switches off those still assigned to
// this group.
bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(members_.begin(), members_.end(), [](const Ref<Toggle>& t) { return t && t->IsOn(); });
}

void ToggleGroup::Register(Toggle& toggle) {
    std::erase_if(members_, [](const Ref<Toggle>& t) { return !t; });
    const Ref<Toggle> ref = toggle.SelfRef<Toggle>();
    if (std::find(members_.begin(), members_.end(), ref) == members_.end()) members_.push_back(ref);
}

void ToggleGroup::SwitchOthersOff(const Toggle& on) {
    const std::vector<Ref<Toggle>> members = members_;  // an action may add or drop members
    // A toggle given another group stays listed here, so its present `group` decides whether it is
    // switched off.
    for (const auto& t : members)
        if (t && t.get() != &on && t->group == this) t->SwitchOffForGroup();
}

}  // namespace engine
