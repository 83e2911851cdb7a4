// SPDX-License-Identifier: MIT
#include "game/services/OnlineServices.h"

#include "engine/Component.h"
#include "engine/Context.h"

// Falls back to one static empty instance, so callers can use the result without a null check.
const OnlineServices& OnlineServices::Of(const engine::Component& c) {
    static const OnlineServices none;
    const OnlineServices* attached = c.context().Find<OnlineServices>();
    return attached ? *attached : none;
}
