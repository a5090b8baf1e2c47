/*
 * Rewrites the countdown text at every update and lets a press on the area open or close an
 * explanatory popup.
 */
#include "client/home/header/MaintenanceArea.h"

#include "client/shell/Main.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/popups/PopupBase.h"
#include "client_lib/ClientUtils.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(MaintenanceArea, MaintenanceTime, OnMaintenanceInfoClicked);

void MaintenanceArea::Update() {
    const std::string time = ClientUtils::getFormattedTime(Main::GetSecondsUntilMaintenance(), true, false, false);
    MaintenanceTime->SetText(Loc("TID_LABEL_SERVER_MAINTENANCE", time));
}

void MaintenanceArea::OnMaintenanceInfoClicked() {
    // The handle doubles as the open state: a press while the popup exists closes it and returns
    // before another is made.
    if (m_popup) {
        return m_popup->ClosePopup();
    }
    m_popup = engine::Instantiate<PopupBase>(UIAssets::MaintenceInfoPopupPrefab);
    GameUI::Instance->AddPopup(*m_popup, &GetNode());
}
