// SPDX-License-Identifier: MIT
#include "game/store/ConfigurationManager.h"

// Copies over the member, so references from Configuration() see the new values.
void ConfigurationManager::SetConfiguration(const ::Configuration& value) { configuration = value; }
