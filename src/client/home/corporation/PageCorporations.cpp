/*
 * Switches the corporation page between an area for members and one for everyone else, by whether
 * the local player's AllianceId is 0. OnCreated hides both areas, OnStarted picks the first, and
 * OnLocalPlayerRefreshed picks again when the id changes. SetActivePage fades between them and
 * then tells the new area that it is active, which starts the chat page or asks for
 * recommendations. The lock that depends on the player's level is worked out separately and also
 * passed to the footer.
 */
#include "client/home/corporation/PageCorporations.h"

#include "Logic/data/LogicDataTables.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/HomeUI.h"
#include "client/home/HomeUINavFooter.h"
#include "client/home/corporation/CorpRecommendations.h"
#include "client/home/corporation/chat/ChatCache.h"
#include "client/home/corporation/chat/CorporationChat.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/Fader.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(PageCorporations, NotInCorporationArea, InCorporationArea, PageLockedObject, PageLockedText);
ENGINE_COMPONENT(InCorporationPage, Chat, MyTransform, offsetY_Portrait, offsetY_Landscape, OnPageActivated);
ENGINE_COMPONENT(NotInCorporationPage, Recommendations, OnPageActivated);

void PageCorporations::OnCreated() {
    Instance = this;
    AllFaders = {NotInCorporationArea, InCorporationArea};
    for (const auto& fader : AllFaders) {
        fader->SetActive(false);
        fader->SetSceneAlpha(0);
    }
}

void PageCorporations::OnStarted() {
    // Remembered so that the first refresh does not take the current corporation for a new one.
    m_oldAllianceId = LocalPlayer().AllianceId;
    // This also drops the stream of a corporation that the player was thrown out of during a battle.
    GoToDefaultPageForCurrentPlayerCorporation();
    RefreshLockStatus();
}

void PageCorporations::OnEnabled() {
    // Nothing fades while matchmaking hides the pages, and the player may have joined or left meanwhile.
    for (const auto& fader : AllFaders) {
        // Puts each area straight into its final state. If no page has been chosen yet,
        // m_activePage matches neither and both stay hidden.
        fader->SetActive(fader == m_activePage);
        fader->SetSceneAlpha(fader == m_activePage ? 1 : 0);
    }
}

void PageCorporations::OnLocalPlayerRefreshed() {
    const int64_t allianceId = LocalPlayer().AllianceId;
    // Player data is also refreshed for other reasons. Without this test each refresh would
    // restart the fade and activate the page again.
    if (allianceId != m_oldAllianceId) {
        m_oldAllianceId = allianceId;
        GoToDefaultPageForCurrentPlayerCorporation();
    }
    RefreshLockStatus();
    if (allianceId != 0 && CorporationChat::Instance) {
        CorporationChat::Instance->OnLocalPlayerRefreshed();
    }
}

/// Corporations are founded and fill up while the player is logged in, and the suggestions follow them.
void PageCorporations::OnPageSelected() {
    // The test for the active page spares a member the request, as he does not see the
    // suggestions.
    if (m_activePage == NotInCorporationArea && CorpRecommendations::Instance) {
        CorpRecommendations::Instance->Refresh();
    }
}

void PageCorporations::GoToDefaultPageForCurrentPlayerCorporation() {
    if (LocalPlayer().AllianceId != 0) {
        SetActivePage(*InCorporationArea);
    } else {
        SetActivePage(*NotInCorporationArea);
        // Messages of the corporation just left must not turn up in the chat of the next one.
        ChatCache::ClearAllMessages();
    }
}

void PageCorporations::SetActivePage(Fader& page) {
    for (const auto& fader : AllFaders) {
        if (fader == &page) {
            fader->SetActive(true);
            fader->StartFadeIn();
        } else if (fader->IsActive()) {
            // The area is switched off in the callback, as doing it at once would cut the fade
            // short. The lambda holds its own copy of the handle, so it does not depend on the
            // loop variable.
            fader->StartFadeOut([fader] { fader->SetActive(false); });
        }
    }
    m_activePage = page;
    // Called by name because the two areas carry unrelated components, each with its own
    // OnPageActivated. It comes last, when the area is already active.
    m_activePage->GetNode().Call("OnPageActivated");
}

void PageCorporations::RefreshLockStatus() {
    const int32_t unlockLevel = Tables().Globals.AlliancesUnlockLevel;
    // The unlock level itself is open: if it is 5, level 4 is locked and level 5 is not.
    const bool isLocked = LogicHumanPlayer::GetOneBasedXPLevel(LocalPlayer().XP) < unlockLevel;
    PageLockedObject->SetActive(isLocked);
    PageLockedText->SetText(Loc("TID_CORPS_LOCKED", unlockLevel));
    HomeUI::Instance->Footer->SetPageLocked(HomeUI::kCorporationsPage, isLocked);
}

void InCorporationPage::OnPageActivated() {
    Chat->OnPageActivated();
    // Sets the offset for the current orientation on each activation.
    OnScreenOrientationChanged();
}

void InCorporationPage::OnScreenOrientationChanged() {
    // Only the portrait value is negated: 176.41 gives a y of -176.41, which moves the top edge
    // down, while the landscape value is used as it is.
    const float y = engine::Screen::IsLandscape() ? offsetY_Landscape : -offsetY_Portrait;
    MyTransform->SetOffsetMax({MyTransform->OffsetMax().x, y});
}

void NotInCorporationPage::OnPageActivated() {
    Recommendations->OnPageActivated();
}
