#pragma once

namespace platform {

// A raw stick axis (-32768 to 32767) as the game reads it: -range to range,
// 0 while the stick stays within the dead zone (in per cent of the travel from
// the middle), and scaled from the edge of the dead zone, so the value grows
// from 0 as the stick leaves it and reaches the range at full deflection.
int ScaleAxis(int raw, int range, int dead_zone_percent);

}  // namespace platform
