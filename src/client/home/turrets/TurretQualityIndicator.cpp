/*
 * Switches on the pips up to and including the quality: quality 2 lights pips 0, 1 and 2 and turns
 * off the rest.
 */
#include "client/home/turrets/TurretQualityIndicator.h"

#include "engine/Prelude.h"

ENGINE_COMPONENT(TurretQualityIndicator, QualityIndicators);

void TurretQualityIndicator::SetQuality(int quality) {
    for (size_t pip = 0; pip < QualityIndicators.size(); ++pip) {
        QualityIndicators[pip]->SetActive(quality >= static_cast<int>(pip));
    }
}
