/*
 * Fills a module tile from its data, with the mask chosen by rarity, and lets callers hide the
 * cost area or the icon separately.
 */
#include "client/home/modules/ModuleButton.h"

#include <string>

#include "Logic/data/simulation/LogicModuleData.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ModuleButton, HydroCostText, HydroBackground, IconIMG, Mask, MaskToUseForRare);

// Keeps the picture the mask starts with, so that a tile that has shown a rare module can go back
// to it.
void ModuleButton::OnCreated() {
    m_commonMask = Mask ? Mask->Picture : nullptr;
}

void ModuleButton::InitializeModuleButton(const LogicModuleData& md, const engine::Picture* overrideImage) {
    Mask->Picture = md.Rarity == kRare ? MaskToUseForRare : m_commonMask;
    if (IconIMG) {
        IconIMG->Picture = overrideImage ? overrideImage : engine::Picture::Find("modules/icons/" + md.Icon);
    }
    if (HydroCostText) {
        // A cost of zero hides the text.
        HydroCostText->SetActive(md.HydrogenCost > 0);
        HydroCostText->SetText(std::to_string(md.HydrogenCost));
    }
}

void ModuleButton::SetHydroAreaVisible(bool visible) {
    if (HydroCostText) {
        HydroCostText->SetActive(visible);
    }
    if (HydroBackground) {
        HydroBackground->SetActive(visible);
    }
}

void ModuleButton::SetModuleImageVisible(bool visible) {
    if (IconIMG) {
        IconIMG->SetEnabled(visible);
    }
}
