#pragma once

#include <cstdint>
#include <string>

#include "Logic/player/PlayerEnums.h"

/// How the screens of corporations word what they have in common. The values come from other players, and may be
/// out of range.
namespace CorporationTexts {

/// Such as "12 / 30".
std::string MemberCount(size_t members);
/// 0 when members may stay away for any time.
int32_t ToleranceInDays(InactivityToleranceType tolerance);

} // namespace CorporationTexts
