// SPDX-License-Identifier: MIT
#include "game/ui/VolumeLevels.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

#include "engine/Preferences.h"
#include "game/core/PersistenceHelper.h"

// Turns percentages into decibels below a channel's full level and back, and keeps the decibels as
// preferences text. Sound at 50 % is -10 + 20 * log10(0.5), about -16.02 dB.
float VolumeToDb(int percent, const VolumeChannel& channel) {
    if (percent <= 0) return kMutedDb;
    const float dB = channel.fullDb + 20 * std::log10(static_cast<float>(std::min(percent, 100)) / 100);
    return std::max(dB, kMutedDb);
}

int DbToVolume(float dB, const VolumeChannel& channel) {
    if (!std::isfinite(dB) || dB <= kMutedDb) return 0;
    // The inverse: -16.02 dB on the sound channel is 6.02 below full, 10^(-0.301) or about 0.5, so
    // 50.
    const float percent = 100 * std::pow(10.0f, (std::min(dB, channel.fullDb) - channel.fullDb) / 20);
    return std::clamp(static_cast<int>(std::lround(percent)), 0, 100);
}

float StoredVolumeDb(const VolumeChannel& channel) {
    const engine::Preferences* store = PersistenceHelper::Store();
    if (!store) return channel.fullDb;
    // Read in the classic locale: the text was written there, whatever the player's is.
    std::istringstream in(store->GetString(channel.parameter));
    in.imbue(std::locale::classic());
    float dB = 0;
    // The whole text must be one finite number, trailing spaces aside: "-6.02x" gives full volume.
    if (!(in >> dB) || !(in >> std::ws).eof() || !std::isfinite(dB)) return channel.fullDb;
    return std::clamp(dB, kMutedDb, channel.fullDb);
}

void StoreVolumeDb(const VolumeChannel& channel, float dB) {
    engine::Preferences* store = PersistenceHelper::Store();
    if (!store) return;
    std::ostringstream out;
    out.imbue(std::locale::classic());
    // Two decimals are enough to get the percentage back: -6.0206 is kept as -6.02, which still
    // rounds to 50.
    out << std::fixed << std::setprecision(2) << dB;
    store->SetString(channel.parameter, out.str());
}
