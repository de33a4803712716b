#pragma once

// The mixture calculation on the x87 implementation: the calculation
// benchmark's baseline.

#include "app/Mixture.h"

namespace x87reference {

TMixtureResult CalculateMixture(std::string_view ratio, std::string_view amount,
                                const TMixtureChoice& choice, char separator);

} // namespace x87reference
