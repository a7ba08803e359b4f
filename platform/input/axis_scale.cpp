/*
 * Turns a raw stick axis into the game's value, cutting out a dead zone and rescaling what lies
 * beyond it.
 */
#include "platform/input/axis_scale.h"

#include <algorithm>
#include <cmath>

namespace platform {

int ScaleAxis(int raw, int range, int dead_zone_percent) {
    // Dividing negatives by 32768 lets both ends reach exactly 1.
    const double travel = raw < 0 ? raw / 32768.0 : raw / 32767.0;
    const double dead = std::clamp(dead_zone_percent, 0, 100) / 100.0;
    const double magnitude = std::min(std::fabs(travel), 1.0);
    if (magnitude <= dead || dead >= 1.0) return 0;
    // With raw 16384, range 100 and dead zone 10, the magnitude is 0.5 and (0.5 - 0.1) / 0.9 * 100
    // = 44.4, which rounds to 44.
    const double scaled = (magnitude - dead) / (1.0 - dead) * range;
    const int value = static_cast<int>(std::lround(scaled));
    return travel < 0 ? -value : value;
}

}  // namespace platform
