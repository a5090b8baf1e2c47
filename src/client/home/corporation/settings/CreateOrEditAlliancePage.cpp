/*
 * Runs the form that creates an alliance or edits an existing one. The controls forward clicks to
 * the page, which keeps the chosen values in its members, the badge in CurrentBadge and the texts
 * in the input fields until the form is submitted. OnCreated must come first, as it makes the
 * badge view; SetAllianceToEdit, if used, follows, and OnStarted then picks the mode and fills the
 * controls. Submitting checks the name's length and goes on to ConfirmCreation or ConfirmEdit.
 */
#include "client/home/corporation/settings/CreateOrEditAlliancePage.h"

#include "Logic/Text.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/messages/AllianceMessages.h"
#include "client/home/corporation/AllianceInfoDialog.h"
#include "client/home/corporation/CorporationBadge.h"
#include "client/home/corporation/CorporationTexts.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/widgets/GameInputField.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(CorporationSettings, NameInput, FixedName, DescriptionInput, RegionValue, InactivityToleranceValue,
                 ButtonToggleJoinType, CorpBadgePlaceholder, OnJoinTypeClicked, OnRegionClicked,
                 OnInactivityToleranceClicked, OnEmblemClicked);
ENGINE_COMPONENT(CreateOrEditAlliancePage, SettingsPage, CreatePriceText, ForNewAlliance, OnCreateOrEditClicked);
ENGINE_COMPONENT(EditAllianceDialog, EditPage);

namespace {

/// The next choice, and the first again after the last or an unknown one.
template <class Choice>
Choice NextChoice(Choice current, Choice last) {
    // Choice() is the zero value, so the choices must run from 0 without gaps. With a last value
    // of 2 the cycle is 0, 1, 2, 0; both -1 and 5 also give 0.
    return current >= Choice() && current < last ? static_cast<Choice>(static_cast<int32_t>(current) + 1) : Choice();
}

} // namespace

// Must run before the first click, since the handlers use m_page without a test.
void CorporationSettings::SetPage(CreateOrEditAlliancePage& page) {
    m_page = page;
}

void CorporationSettings::OnJoinTypeClicked() {
    m_page->OnToggleJoinTypeClicked();
}

void CorporationSettings::OnRegionClicked() {
    m_page->OnSelectRegionClicked();
}

void CorporationSettings::OnInactivityToleranceClicked() {
    m_page->OnInactivityToleranceClicked();
}

void CorporationSettings::OnEmblemClicked() {
    m_page->OnEditBadgeClicked();
}

std::string CreateOrEditAlliancePage::GetAllianceJoinTypeDescription(AllianceJoinType joinType) {
    switch (joinType) {
        case AllianceJoinType::OpenToAll: return Loc("TID_CORP_TYPE_OPEN");
        case AllianceJoinType::ApplyToJoin: return Loc("TID_CORP_TYPE_REQUEST");
        default: return Loc("TID_CORP_TYPE_CLOSED");
    }
}

void CreateOrEditAlliancePage::OnCreated() {
    constexpr float kBadgeScale = 0.75f;
    SettingsPage->SetPage(*this);
    CurrentBadge = ShellUtils::CreateCorporationBadge(*SettingsPage->CorpBadgePlaceholder, kBadgeScale);
}

void CreateOrEditAlliancePage::OnStarted() {
    const LogicGlobals& globals = Tables().Globals;
    CorporationSettings& form = *SettingsPage;
    form.NameInput->SetCharacterLimit(globals.MaxAllianceNameLength);
    form.DescriptionInput->SetCharacterLimit(globals.MaxAllianceDescriptionLength);

    form.NameInput->SetActive(!m_allianceToEdit);
    form.FixedName->SetActive(m_allianceToEdit.has_value());
    if (m_allianceToEdit) {
        const std::string& name = m_allianceToEdit->m_header.value().m_allianceName;
        // The hidden input gets the name too: OnCreateOrEditClicked measures its text in both
        // modes, and an empty one would fail any minimum above zero.
        form.NameInput->SetText(name);
        form.FixedName->SetText(name);
        form.DescriptionInput->SetText(m_allianceToEdit->m_description);
    } else if (CreatePriceText) {
        CreatePriceText->SetText(ShellUtils::FormatPriceForDisplay(globals.CorporationCreationCost, " "));
    }

    RefreshJoinType();
    RefreshRegion();
    RefreshInactivityTolerance();
    if (ForNewAlliance) {
        SetNewAlliance();
    }
}

void CreateOrEditAlliancePage::SetNewAlliance() {
    CurrentBadge->SetBadge(LogicBadge::GetDefaultBadge());
}

void CreateOrEditAlliancePage::SetAllianceToEdit(const LogicAlliance& alliance) {
    m_allianceToEdit = alliance;
    m_joinType = alliance.JoinType;
    m_region = alliance.AllianceRegion;
    m_minInfluence = alliance.MinInfluenceToJoin;
    // A tolerance that comes to zero days is stored as Any. The baseline is taken after that, so
    // saving without a change doesn't count as stricter in ConfirmEdit.
    const bool hasTolerance = CorporationTexts::ToleranceInDays(alliance.InactivityTolerance) != 0;
    m_inactivityTolerance = hasTolerance ? alliance.InactivityTolerance : InactivityToleranceType::Any;
    m_baseInactivitySetting = m_inactivityTolerance;
    CurrentBadge->SetBadge(alliance.m_header.value().m_badge);
}

void CreateOrEditAlliancePage::RefreshJoinType() {
    SettingsPage->ButtonToggleJoinType->SetText(GetAllianceJoinTypeDescription(m_joinType));
}

void CreateOrEditAlliancePage::RefreshRegion() {
    // An id without a row leaves the value blank.
    const LogicRegionData* region = Tables().m_lstRegions.Find(m_region);
    SettingsPage->RegionValue->SetText(region ? region->Name : "");
}

void CreateOrEditAlliancePage::RefreshInactivityTolerance() {
    const int32_t days = CorporationTexts::ToleranceInDays(m_inactivityTolerance);
    // Seven days give "7" followed by the localized day abbreviation; zero gives the text for no
    // tolerance limit.
    SettingsPage->InactivityToleranceValue->SetText(days == 0 ? Loc("TID_INACTIVITY_TOLERANCE_NONE")
                                                              : std::to_string(days) + Loc("TID_DAY_ABBREVIATION"));
}

void CreateOrEditAlliancePage::OnToggleJoinTypeClicked() {
    m_joinType = NextChoice(m_joinType, AllianceJoinType::InviteOnly);
    RefreshJoinType();
}

void CreateOrEditAlliancePage::OnInactivityToleranceClicked() {
    m_inactivityTolerance = NextChoice(m_inactivityTolerance, InactivityToleranceType::Tolerate1d);
    RefreshInactivityTolerance();
}

void CreateOrEditAlliancePage::OnSelectRegionClicked() {
    const auto choose = [this](int region) {
        m_region = region;
        RefreshRegion();
    };
    GameUI::Instance->ShowSelectRegionLanguageDialog(Bind(choose), /*showAnyOption=*/false);
}

void CreateOrEditAlliancePage::OnEditBadgeClicked() {
    // The editor starts from the current badge and hands its result back through
    // OnBadgeEditDoneClicked, which puts it in CurrentBadge, from where both requests take it.
    GameUI::Instance->ShowEditCorpBadgeDialog(*this, CurrentBadge->BadgeToDisplay);
}

void CreateOrEditAlliancePage::OnBadgeEditDoneClicked(const LogicBadge& badge) {
    CurrentBadge->SetBadge(badge);
}

void CreateOrEditAlliancePage::OnCreateOrEditClicked() {
    const std::string& name = SettingsPage->NameInput->GetText();
    const std::string& description = SettingsPage->DescriptionInput->GetText();
    // std::cmp_less compares by value whatever the signedness of the two sides. A name exactly at
    // the minimum passes: with a minimum of 3, length 2 is refused and 3 accepted.
    if (std::cmp_less(Text16::Length(name), Tables().Globals.MinAllianceNameLength)) {
        GameUI::Instance->AddHUDMessage(Loc("TID_HUD_CORP_NAME_TOO_SHORT"), /*isError=*/true);
    } else if (m_allianceToEdit) {
        ConfirmEdit(description);
    } else {
        ConfirmCreation(name, description);
    }
}

void CreateOrEditAlliancePage::ConfirmCreation(const std::string& name, const std::string& description) {
    LogicAllianceHeader header;
    header.m_allianceName = name;
    header.m_badge = CurrentBadge->BadgeToDisplay;
    // Name, badge and description are copied at the click, because the callback may run after this
    // call has returned and must not depend on its references. The other settings are read from
    // the page when the callback runs.
    const auto send = [this, header, description] {
        SendToServer(LogicMessageCreateAlliance(header, description, m_joinType, m_region, m_minInfluence,
                                                m_inactivityTolerance));
    };
    GameUI::Instance->ConfirmCreditsSpend(Tables().Globals.CorporationCreationCost, Bind(send));
}

void CreateOrEditAlliancePage::ConfirmEdit(const std::string& description) {
    LogicMessageEditAlliance request;
    // Starting from the existing header keeps its name and other fields; only the badge is
    // replaced.
    request.AllianceEditInfo = m_allianceToEdit->m_header.value();
    request.AllianceEditInfo.m_badge = CurrentBadge->BadgeToDisplay;
    request.NewDescription = description;
    request.NewJoinType = m_joinType;
    request.Region = m_region;
    request.MinInfluence = m_minInfluence;
    request.InactivityTolerance = m_inactivityTolerance;

    // Holds its own copy of the request and nothing of the page, so it can run later from the
    // confirm dialog as well as directly below.
    const auto send = [request] {
        SendToServer(request);
        DialogContent::CancelIfOpen(AllianceInfoDialog::Instance);
        DialogContent::CancelIfOpen(EditAllianceDialog::Instance);
    };
    // A larger enum value counts as stricter. Keeping or loosening the tolerance sends at once;
    // raising it asks first.
    const bool isStricter = m_inactivityTolerance > m_baseInactivitySetting;
    if (isStricter) {
        GameUI::Instance->ShowConfirmDialog(Loc("TID_INACTIVITY_RESET_WARNING"), send);
    } else {
        send();
    }
}
