/*
 * Limits the fill to between 0 and 1 and keeps the marker at its end: at 0.25 of a width of 200 it
 * stands at 50.
 */
#include "client/ui/widgets/Fillbar.h"

#include "engine/Prelude.h"

ENGINE_COMPONENT(Fillbar, Fillimage, PosIndicator);

void Fillbar::SetFillAmount(float amount) {
    Fillimage->FillAmount = engine::Clamp01(amount);
    PlaceIndicator();
}

float Fillbar::GetFillAmount() const {
    return Fillimage->FillAmount;
}

void Fillbar::PlaceIndicator() {
    if (PosIndicator) {
        PosIndicator->SetX(GetNode().Width() * GetFillAmount());
    }
}
