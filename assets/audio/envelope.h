#pragma once

#include <vector>

namespace audio {

// Level of a struck sound at time t (seconds): a smooth rise over `attack`
// seconds, then an exponential fall with time constant `decay`.
double AttackDecay(double t, double attack, double decay);

// Raised-cosine fade from silence over the first `fade_in` seconds and back to
// silence over the last `fade_out` seconds, so a sound neither starts nor
// stops with a click.
void ApplyEdgeFades(std::vector<double>& samples, double rate, double fade_in, double fade_out);

}  // namespace audio
