/*
 * Declares the form for creating or editing an alliance, split into controls, logic and a dialog.
 * CorporationSettings holds the widgets and passes clicks on to CreateOrEditAlliancePage, which
 * keeps the values and sends them. EditAllianceDialog wraps a page for editing and hands the
 * alliance through to it.
 */
#pragma once

#include <optional>
#include <string>

#include "Logic/player/alliance/LogicAlliance.h"
#include "client/ui/dialogs/DialogContent.h"

namespace engine {
class Text;
} // namespace engine

class CorporationBadge;
class CreateOrEditAlliancePage;
class GameInputField;

/// The controls of the form that founds or edits a corporation.
class CorporationSettings : public engine::Component {
public:
    engine::Handle<GameInputField> NameInput;
    engine::Handle<engine::Text> FixedName;
    engine::Handle<GameInputField> DescriptionInput;
    engine::Handle<engine::Text> RegionValue;
    engine::Handle<engine::Text> InactivityToleranceValue;
    engine::Handle<engine::Text> ButtonToggleJoinType;
    engine::Handle<engine::Node> CorpBadgePlaceholder;

    void SetPage(CreateOrEditAlliancePage& page);
    void OnJoinTypeClicked();
    void OnRegionClicked();
    void OnInactivityToleranceClicked();
    void OnEmblemClicked();

private:
    engine::Handle<CreateOrEditAlliancePage> m_page;
};

/// The form's values and its request. It founds a corporation, unless it is given one to edit before it starts.
class CreateOrEditAlliancePage : public engine::Component {
public:
    engine::Handle<CorporationSettings> SettingsPage;
    /// Optional.
    engine::Handle<engine::Text> CreatePriceText;
    // Only makes OnStarted set the default badge; whether the form creates or edits depends on
    // m_allianceToEdit.
    bool ForNewAlliance = false;

    static std::string GetAllianceJoinTypeDescription(AllianceJoinType joinType);

    // Call after OnCreated, which makes the badge view this writes to, and before OnStarted, which
    // fills the controls from the copied values.
    void SetAllianceToEdit(const LogicAlliance& alliance);

    void OnToggleJoinTypeClicked();
    void OnSelectRegionClicked();
    void OnInactivityToleranceClicked();
    void OnEditBadgeClicked();
    void OnBadgeEditDoneClicked(const LogicBadge& badge);
    void OnCreateOrEditClicked();

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void SetNewAlliance();
    void RefreshJoinType();
    void RefreshRegion();
    void RefreshInactivityTolerance();
    void ConfirmCreation(const std::string& name, const std::string& description);
    void ConfirmEdit(const std::string& description);

    engine::Handle<CorporationBadge> CurrentBadge;
    // Empty while creating. OnStarted and OnCreateOrEditClicked both branch on it.
    std::optional<LogicAlliance> m_allianceToEdit;
    AllianceJoinType m_joinType = AllianceJoinType::OpenToAll;
    int32_t m_region = 0;
    // No control of the form changes this; an edited alliance's value is sent back as it was.
    int32_t m_minInfluence = 0;
    InactivityToleranceType m_inactivityTolerance = InactivityToleranceType::Any;
    // The tolerance before editing, which ConfirmEdit compares with the new one to decide on a
    // warning.
    InactivityToleranceType m_baseInactivitySetting = InactivityToleranceType::Any;
};

/// The form in a dialog, for a leader or co-leader.
class EditAllianceDialog : public DialogContent {
public:
    // Set on creation so that ConfirmEdit can close the dialog.
    static inline engine::Handle<EditAllianceDialog> Instance;

    engine::Handle<CreateOrEditAlliancePage> EditPage;

    void SetAllianceToEdit(const LogicAlliance& alliance) { EditPage->SetAllianceToEdit(alliance); }

protected:
    void OnCreated() override { Instance = this; }
};
