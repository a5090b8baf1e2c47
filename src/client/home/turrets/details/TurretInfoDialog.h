#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "client/home/turrets/OwnedTurrets.h"
#include "client/ui/dialogs/DialogContent.h"
#include "client/ui/popups/InfoPopupToggle.h"
#include "engine/scene/Template.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class ChangeTurretNameDialog;
class FusionSlot;
class LogicMessageTurretUpgradeInfo;
class TurretQualityIndicator;
class TurretUpgradeInfoPage;

/// All about one stored or installed turret, and the place where others are fused into it.
///
/// A fusion names its turrets by their places in storage and destroys them. So whenever an update touches the turrets,
/// the dialog forgets what the player had chosen and looks for its own turret again.
class TurretInfoDialog : public DialogContent {
public:
    static inline engine::Handle<TurretInfoDialog> Instance;
    /// The turret of the last fusion request, as it was then.
    static inline TurretRef LastTurretUpgrade;

    /// -1 for an installed turret, which the other two name.
    int TurretInvIdx = -1;
    int ShipDataIdx = -1;
    int TurretSlotIdx = -1;

    engine::Handle<engine::Text> TurretName;
    engine::Handle<engine::Image> Icon;
    engine::Handle<TurretQualityIndicator> QualityIndicator;
    engine::Handle<engine::Text> TypeText;
    engine::Handle<engine::Text> QualityText;
    engine::Handle<engine::Text> FusionLevelText;
    engine::Handle<engine::Node> TurretTypePopupRoot;
    engine::Handle<engine::Node> QualityPopupRoot;
    engine::Handle<engine::Node> FusionLevelPopupRoot;

    engine::Handle<engine::Text> DPSText;
    engine::Handle<engine::Node> VsStealthedDPSArea;
    engine::Handle<engine::Node> VsUnstealthedDPSArea;
    engine::Handle<engine::Text> DPSText_VsStealthed;
    engine::Handle<engine::Text> DPSText_VsUnStealthed;
    engine::Handle<engine::Node> TurretDamageVisualIndicator;

    engine::Handle<engine::Node> PrimaryStatContainer;
    engine::Handle<engine::Node> SecondaryStatContainer;
    engine::Handle<engine::Node> OtherStatContainer;
    engine::Template PrimaryItemPrefab;
    engine::Template SecondaryItemprefab;
    engine::Template RegularItemPrefab;

    engine::Template FusionSlotPrefab;
    engine::Handle<engine::Node> FusionSlotContainer;
    engine::Handle<engine::Node> UpgradeButton;
    engine::Handle<engine::Text> UpgradeButtonText;
    engine::Handle<engine::Text> UpgradePrice;
    /// The price together with its currency's icon.
    engine::Handle<engine::Node> UpgradePriceArea;
    /// Asks for turrets to fill the slots, where there are any to fill.
    engine::Handle<engine::Node> FusionHint;
    engine::Handle<TurretUpgradeInfoPage> UpgradePage;

    void InitializeContent() override;
    /// Null when there is no such turret.
    TurretRef GetTurret() const;
    void RefreshDisplay();

    void ShowFusionLevelText();
    void ShowQualityText();
    void ShowFireTypeText();
    void OnRenameTurretClicked();

    // In TurretInfoFusion.cpp

    void OnLocalPlayerUpdated();
    /// Nothing was used up, so the places in storage hold, and the player may try again.
    static void OnFusionRefused() { s_awaitsFusion = s_fusionDone = false; }
    /// The results of the fusion. The server sends them just before the update that carries the fusion.
    static void OnFusionResultsReceived() { s_fusionDone = s_awaitsFusion; }
    /// After the fusion's own update, what it used up is gone from the places that the player chooses from next, in
    /// this dialog or another. The update of an earlier request can come first, from storage as the fusion found it.
    static void OnTurretsUpdated() {
        if (std::exchange(s_fusionDone, false)) {
            s_awaitsFusion = false;
        }
    }
    /// The whole record comes from the server, with whatever the fusion did, and the connection that would have
    /// brought its answer is gone.
    static void OnLoggedIn() { s_awaitsFusion = s_fusionDone = false; }
    bool AlreadyContainsTurretAtAnyFusionSlot(int idx) const;
    void OnFusionSlotsChanged();
    void OnFusionClicked();
    void OnUpgradeInfoReceived(const LogicMessageTurretUpgradeInfo& m);
    void OnUpgradePageClosed();

protected:
    void OnDestroyed() override { m_popup.Close(); }

private:
    void ShowDPS(const LogicOwnedTurretInfo& turret);
    void ShowUpgradeButton(const LogicOwnedTurretInfo& turret);
    void AddStats(const LogicOwnedTurretInfo& turret);

    void CreateFusionSlots();
    void DropPendingChoices();
    void SendFusion(const std::vector<int32_t>& materials);
    bool FindTurretAgain();
    std::optional<int> FindFusedTurret() const;
    bool WasRenamedInPlace() const;

    std::vector<engine::Handle<engine::Node>> instantiated_stats;
    InfoPopupToggle m_popup;
    engine::Handle<ChangeTurretNameDialog> m_renameDialog;

    std::vector<engine::Handle<FusionSlot>> m_lstFusionSlots;
    /// The turret and the storage that the slots were made for. An update of either replaces the objects.
    TurretRef m_turret;
    std::vector<TurretRef> m_storage;
    /// What the last request used up, so that a dialog opened while it was on its way finds the fused turret too.
    static inline std::vector<int32_t> s_sentMaterials;
    /// Until the fusion's own update, its refusal or a new login, the server's places in storage may differ from ours.
    /// So a dialog opened again in the meantime does not fuse either.
    static inline bool s_awaitsFusion = false;
    /// The fusion's results have come, and its update is next.
    static inline bool s_fusionDone = false;
};
