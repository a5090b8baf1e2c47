/*
 * Plays the hangar side of the home screen as a player would: installing, boosting, fusing,
 * renaming and sorting turrets, then upgrading, selecting and unlocking ships. The Armoury fixture
 * taps nodes through its TestClient, while requests sent straight from a test change the player
 * behind an open dialog, which must then follow its turret or close. Several tests restart the
 * client before their last checks, so that these read what was stored and not what a screen still
 * held. Turrets are addressed by their index in storage, which shifts whenever an earlier one
 * leaves; the names T0 to T9 show which turret an index meant. The last two tests open no screen
 * and check only how stats are worded and listed.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/messages/EquipmentMessages.h"
#include "Logic/messages/RewardMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/battle/view/ClientLevel.h"
#include "client/home/HomeUI.h"
#include "client/home/combat/EquippedTurretsArea.h"
#include "client/home/combat/PageCombat.h"
#include "client/home/combat/pickers/PickBattleshipDialog.h"
#include "client/home/combat/pickers/PickBattleshipItem.h"
#include "client/home/ships/BattleshipInfoDialog.h"
#include "client/home/ships/ShipOverlays.h"
#include "client/home/ships/ShipStatLines.h"
#include "client/home/ships/ShipXPIndicator.h"
#include "client/home/turrets/OwnedTurrets.h"
#include "client/home/turrets/TurretButtonOnShip.h"
#include "client/home/turrets/TurretInfoPopup.h"
#include "client/home/turrets/TurretInstalledItem.h"
#include "client/home/turrets/details/ChangeTurretNameDialog.h"
#include "client/home/turrets/details/FusionSlot.h"
#include "client/home/turrets/details/TurretInfoDialog.h"
#include "client/home/turrets/details/TurretStats.h"
#include "client/home/turrets/details/TurretUpgradeInfoPage.h"
#include "client/home/turrets/storage/BoostInventoryItem.h"
#include "client/home/turrets/storage/TurretInventoryDialog.h"
#include "client/home/turrets/storage/TurretInventoryItem.h"
#include "client/home/turrets/storage/TurretInventoryTab.h"
#include "client/shell/ShellUtils.h"
#include "client/ui/GameUI.h"
#include "client/ui/NotificationItem.h"
#include "client/ui/aids/TapShield.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "client/ui/widgets/GameInputField.h"
#include "client/ui/widgets/LocalizedLabel.h"
#include "local_server/player/Records.h"
#include "support/client/TestClient.h"
#include "support/logic/ShippedTables.h"
#include "support/network/Requests.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kStarterShip = 0;
constexpr int kSecondShip = 1;
// The step of the influence track whose reward is a ship. The test that collects it marks the step
// before, 1, as already claimed, so that this one is next.
constexpr int32_t kFirstShipOnTrack = 2;

/// A veteran stores two turrets of each quality, the worst first. This names them "T0" to "T9".
void NumberTheTurrets(PlayerRecord& player) {
    int number = 0;
    for (const auto& turret : player.TurretManager->OwnedTurrets) {
        turret->CustomName = "T" + std::to_string(number++);
    }
}

// Joins the names in inventory order, so one comparison shows both which turrets are left and how
// their indices have shifted.
std::string StoredNames() {
    std::string names;
    for (const TurretRef& turret : StoredTurrets()) {
        names += (names.empty() ? "" : " ") + turret->GetDisplayName();
    }
    return names;
}

// An empty mount still holds a turret, the default weak one, so emptiness is read from the stats
// and not from a missing turret.
bool IsMountEmpty(int slot) {
    return InstalledTurret(kStarterShip, slot)->m_stats.IsDefaultWeakTurret();
}

// Searches the whole current scene anew at each call. The handles are a snapshot: a list taken
// before a press may name items that the press removed.
template <class T>
std::vector<engine::Handle<T>> AllShown() {
    return engine::Scene::Current().Root().GetAllInChildren<T>();
}

// Holds the client and the moves that the tests share. Cards, mounts and slots are looked up
// afresh at each use, because a player update or a new dialog may have changed what is on screen.
class Armoury : public testing::Test {
protected:
    // Settles after the tap, so that the next line can read its outcome. Tests that need a passing
    // state, such as a notice that is still up, call client.Tap instead.
    void Press(const engine::Driver::Target& target) {
        client.Tap(target);
        client.Settle();
    }
    // Takes the last frame in the scene, which is the question when one lies over the details or
    // the picker.
    void Confirm() { Press(AllShown<DialogFrame>().back()->OKButton); }
    void Close() { Press(AllShown<DialogFrame>().back()->CloseButtonRoot); }
    void Pay() { Press("ConfirmCreditsSpendDialog/confirm"); }

    /// Had the request been sent all the same, the server's refusal would be a second message.
    void ExpectRefusal(const engine::Driver::Target& target, const std::string& message) {
        Press(target);
        EXPECT_TRUE(client.Shows(message)) << message;
        // The message must be the only one, so earlier notifications would spoil the count. That
        // is why they are removed below once checked, with a step to let them go, and why a test
        // can expect several refusals in a row.
        EXPECT_EQ(AllShown<NotificationItem>().size(), 1u) << message;
        for (const auto& item : AllShown<NotificationItem>()) {
            GameUI::Instance->RemoveItem(*item);
        }
        client.Step();
    }
    // Compares the screen in portrait and then in landscape, the latter under the name with
    // "_wide" added. It ends in portrait whatever the size was before, so a test that wants
    // landscape must resize again afterwards.
    void CheckBothWays(const std::string& name) {
        client.CheckScreen(name);
        client.Resize(TestClient::kLandscape);
        client.Settle();
        client.CheckScreen(name + "_wide");
        client.Resize(TestClient::kPortrait);
        client.Settle();
    }
    /// Brings a player update that leaves the turrets alone.
    void UpgradeAModule() { client.Request(LogicMessageUpgradeModule(m_nextModule++)); }

    void OpenStorage() {
        Press("researchTab");
        // The turrets tab may already be open from an earlier visit, and then needs no press.
        if (!TurretInventoryTab::Instance->IsActive()) {
            Press("turretsTab");
        }
    }
    template <class Card>
    engine::Node& CardIn(const engine::Component& list, int inventoryIdx) {
        // Matches by inventory index and not by place in the list, since sorting moves the cards
        // and the fusion picker leaves some out. If no card has the index, found is the end, and
        // at() throws instead of handing back a wrong card.
        const auto cards = list.GetAllInChildren<Card>();
        const auto found = std::ranges::find(cards, inventoryIdx, [](auto& card) { return card->InventoryIndex(); });
        return cards.at(static_cast<size_t>(found - cards.begin()))->GetNode();
    }
    /// Selects a card in storage and presses one of the buttons that unfold.
    template <class Card>
    void PressOnCard(int inventoryIdx, const char* button) {
        OpenStorage();
        engine::Node& card = CardIn<Card>(*TurretInventoryTab::Instance, inventoryIdx);
        // A card that is already selected has its buttons out, so it isn't pressed a second time.
        if (!card.Find("selection")->IsActive()) {
            Press(card);
        }
        Press(card.Find(button));
        client.Settle();
    }
    // The index counts through the player's whole storage, not through the cards on offer: with
    // the turret at 2 already chosen for fusion, the one at 1 is still Offered(1).
    engine::Node& Offered(int inventoryIdx) {
        return CardIn<TurretInventoryItem>(*TurretInventoryDialog::Instance, inventoryIdx);
    }
    TurretButtonOnShip& Mount(size_t slot) {
        return *HomeUI::Instance->CombatPage->EquipTurretsContainer->Buttons().at(slot);
    }
    // Slots are numbered in scene order, and at() throws when the turret asks for fewer of them.
    FusionSlot& Slot(size_t index) { return *AllShown<FusionSlot>().at(index); }
    TurretInfoDialog& Details() { return *TurretInfoDialog::Instance; }
    void TapThroughResults() {
        for (int taps = 0; Details().UpgradePage->IsActive(); ++taps) {
            // Ends the loop if the results refuse to close. A failed ASSERT leaves only this
            // helper; the calling test goes on, so its later checks may fail as well.
            ASSERT_LT(taps, 10);
            client.Tap(Details().UpgradePage);
        }
        // The dialog beneath takes taps again once the one that closed the results can no longer reach it.
        client.Run(TapShield::Seconds);
    }

    TestClient client;

private:
    // The fixture is built anew for each test, so each one starts again at module 0.
    int32_t m_nextModule = 0;
};

// Follows turrets from storage to the ship and back, with a boost and a removal between, and
// restarts once at the end to see that all of it was kept.
TEST_F(Armoury, InstallsBoostsAndRemovesTurretsForGood) {
    client.StartAtHome(Progress::Veteran, NumberTheTurrets);
    Press(Mount(0));
    client.CheckScreen("turret_popup_weak");
    Press(client.Find<TurretInfoPopup>().ReplaceButton);
    CheckBothWays("turret_picker");
    Press(Offered(9));
    // The turret that was tapped moves up in storage while the question is open.
    client.Request(RequestOf<LogicMessageInstallTurretOnSlot>(kSecondShip, 0, 0));
    // T0 has gone to the other ship, so T9 has slipped from index 9 to 8. The question must still
    // mean T9, and not whatever the old index now names.
    Confirm();
    EXPECT_EQ(InstalledTurret(kStarterShip, 0)->CustomName, "T9");
    EXPECT_THAT(AllShown<DialogFrame>(), IsEmpty());

    // T0 and T9 are gone and storage runs from T1 to T8, so index 3 is T4.
    PressOnCard<TurretInventoryItem>(3, "use");
    CheckBothWays("turret_choose_mount");
    ExpectRefusal(Mount(0), Loc("TID_BIND_TURRET_ERR_MUST_UNBIND"));
    Press(Mount(1));
    Confirm();
    EXPECT_EQ(InstalledTurret(kStarterShip, 1)->CustomName, "T4");
    // Once the turret is in place the page must stop waiting for a mount, or the next tap on one
    // would install again.
    EXPECT_EQ(HomeUI::Instance->CombatPage->BindingTurretIdx(), PageCombat::kOff);

    // Taken before the boost, to be compared with the stored turret after the restart.
    const int32_t damage = InstalledTurret(kStarterShip, 0)->m_stats.DamageFP;
    PressOnCard<BoostInventoryItem>(0, "info");
    // A player update arrives while the boost's details are open, and again below while its
    // question is. Neither may close the dialog or lose the boost that was picked.
    UpgradeAModule();
    CheckBothWays("boost_details");
    Press("BoostInfoDialog/use");
    client.Settle();
    // Mount 2 is still empty, and the weak turret that stands in an empty mount takes no boost.
    ExpectRefusal(Mount(2), Loc("TID_BOOST_ERROR_WEAK_BATTERY"));
    Press(Mount(0));
    UpgradeAModule();
    Confirm();
    EXPECT_EQ(HomeUI::Instance->CombatPage->ApplyBoostIdx(), PageCombat::kOff);

    // Worked out before the removal, while the turret is still there to give its price. Nothing
    // after it may cost credits, or the check after the restart fails.
    const int32_t creditsAfter = LocalPlayer().StoredCredits() - InstalledTurret(kStarterShip, 1)->UnbindPrice;
    client.Resize(TestClient::kLandscape);
    client.Settle();
    Press(Mount(1));
    client.CheckScreen("turret_popup_wide");
    Press(client.Find<TurretInfoPopup>().UnbindButton);
    Pay();
    client.Resize(TestClient::kPortrait);
    client.Settle();

    // The ship's own list of turrets has no mount in mind, and so asks for one.
    Press("shipButtons/turrets");
    Press(Offered(0));
    Press(Mount(2));
    Confirm();

    client.Restart();
    // T0 went to the second ship, T9 to mount 0 and T1 to mount 2. T4 is last because a turret
    // taken off a mount joins the end of storage.
    EXPECT_EQ(StoredNames(), "T2 T3 T5 T6 T7 T8 T4");
    EXPECT_GT(InstalledTurret(kStarterShip, 0)->m_stats.DamageFP, damage);
    EXPECT_TRUE(IsMountEmpty(1));
    EXPECT_EQ(InstalledTurret(kStarterShip, 2)->CustomName, "T1");
    EXPECT_EQ(LocalPlayer().StoredCredits(), creditsAfter);

    // This row is shown by itself, outside its usual list, and its click handler is called
    // directly. The popup must then name the turret that the row was given.
    auto& row = client.Find<TurretInstalledItem>(client.Show("home/turrets/TurretInstalledItem"));
    row.SetTurret(*InstalledTurret(kStarterShip, 2), *LocalPlayer().ShipManager->GetOwnedShip(kStarterShip), 2);
    row.OnItemClicked();
    EXPECT_EQ(client.Find<TurretInfoPopup>().TurretName->Value, "T1");
}

// Fuses T8 twice while storage changes around the open dialogs. What is spent must be the turrets
// that were picked, and the details must stay with T8 wherever it moves.
TEST_F(Armoury, FusesOnlyTheTurretsThatWereChosen) {
    client.StartAtHome(Progress::Veteran, NumberTheTurrets);
    PressOnCard<TurretInventoryItem>(8, "info");
    CheckBothWays("turret_details");
    ExpectRefusal(Details().UpgradeButton, Loc("TID_TURRET_UPGRADE_NOT_ENOUGH_MATERIALS"));

    Press(Slot(0));
    UpgradeAModule();
    // The update before this press must leave the picker open, and the one after it must leave the
    // choice in its slot.
    Press(Offered(1));
    UpgradeAModule();
    EXPECT_EQ(Slot(0).IndexOnPlayerInventory, 1);
    CheckBothWays("turret_ready_to_fuse");
    Press(Details().UpgradeButton);
    Pay();
    // Short enough to catch the flash; the longer run below lets the first result finish.
    client.Run(0.3);
    client.CheckScreen("fusion_flash");
    client.Run(5);
    CheckBothWays("fusion_first_result");
    for (int i = 0; i < 3; ++i) {
        Press(Details().UpgradePage);
    }
    client.CheckScreen("fusion_results");
    TapThroughResults();
    // Only T1, the one put into the slot, was used up. T8 has moved from index 8 to 7, and the
    // details still show it.
    EXPECT_EQ(StoredNames(), "T0 T2 T3 T4 T5 T6 T7 T8 T9");
    EXPECT_EQ(Details().TurretName->Value, "T8");
    EXPECT_EQ(Details().FusionLevelText->Value, "1 / 10");
    ExpectRefusal(Details().UpgradeButton, Loc("TID_TURRET_UPGRADE_NOT_ENOUGH_MATERIALS"));

    // Storage shifts under the price, under the picker and under the question about a better turret.
    const auto takeFirstStored = [this](int mount) {
        // Takes whatever is first in storage to a mount of the second ship that is still free,
        // hence a different mount at each call. Every later turret moves down by one, so an index
        // that was chosen earlier no longer fits: whatever lay over the details must close and the
        // slot must be empty, with T8 still shown.
        client.Request(RequestOf<LogicMessageInstallTurretOnSlot>(kSecondShip, mount, 0));
        EXPECT_EQ(AllShown<DialogFrame>().size(), 1u);
        EXPECT_TRUE(Slot(0).IsEmpty());
        EXPECT_EQ(Details().GetTurret()->CustomName, "T8");
    };
    Press(Slot(0));
    Press(Offered(0));
    Press(Details().UpgradeButton);
    takeFirstStored(0);
    Press(Slot(0));
    takeFirstStored(1);
    Press(Slot(0));
    // T0 and T2 have left by now, so storage starts with T3 and index 1 is T4, which is better
    // than the slot asks for and brings up a question.
    Press(Offered(1));
    client.WaitForText(Loc("TID_TURRET_FUSION_TOO_HIGH_QUALITY", 1));
    takeFirstStored(2);

    Press(Slot(0));
    // After T3 has gone too, storage is T4 to T9 and index 5 is T9. It is also too good for the
    // slot, and this time the question is answered with yes.
    Press(Offered(5));
    Confirm();
    Press(Details().UpgradeButton);
    Pay();
    TapThroughResults();

    // T8 itself leaves storage here, at the index that the dialog holds now, so there is nothing
    // left for the details to show.
    client.Request(RequestOf<LogicMessageInstallTurretOnSlot>(kStarterShip, 0, Details().TurretInvIdx));
    EXPECT_THAT(AllShown<DialogFrame>(), IsEmpty()) << "Its turret has left storage";
    client.Restart();
    EXPECT_EQ(StoredNames(), "T4 T5 T6 T7");
    // Two fusions leave the level at 1, as the field counts from zero: after the first of them the
    // text read "1 / 10".
    EXPECT_EQ(InstalledTurret(kStarterShip, 0)->FusionLevel, 1);
}

// Hands fusion results straight to the home screen and counts the taps that it takes to get
// through them.
TEST_F(Armoury, PlaysAFusionBackAChangeATap) {
    using Change = LogicMessageTurretUpgradeInfo::LogicTurretStatUpgradeInfo;
    client.StartAtHome(Progress::Veteran);
    PressOnCard<TurretInventoryItem>(0, "info");
    // No fusion is paid for in this test, so the turret that the results belong to is set by hand.
    TurretInfoDialog::LastTurretUpgrade = Details().GetTurret();

    // The last number, 12'000, is the one that the indicator must show in the end, whether the
    // player waited or tapped ahead.
    const Change change{TurretStats::Damage, 1000, 5000, 2000, 10'000, 12'000};
    LogicMessageTurretUpgradeInfo bare;
    bare.PrimaryStat = change;
    LogicMessageTurretUpgradeInfo full = bare;
    full.NewSecondaryStat = change;
    // With the primary and the new stat this makes four changes, against one in the bare message.
    full.SecondaryStats = {change, change};
    const std::string primary = Loc("TID_TURRET_UPGRADE_POPUP_PRIMARY_STAT");
    const std::string added = Loc("TID_TURRET_UPGRADE_POPUP_SECONDARY_STAT_NEW");
    const std::string raised = Loc("TID_TURRET_UPGRADE_POPUP_SECONDARY_STAT_EXISTING");

    // A tap completes the change on show and brings the next; once all are there, a tap on a finished one closes.
    const struct {
        const LogicMessageTurretUpgradeInfo& message;
        bool waitsForEachChange;
        // Without waiting, each change takes a tap to complete it and the last one a further tap
        // to close: 4 + 1 = 5 for the full message, 1 + 1 = 2 for the bare one. When each has
        // finished by itself the further tap falls away, which leaves 4 and 1.
        int tapsToClose;
        std::vector<std::string> headings;
    } rounds[] = {
        {full, false, 5, {primary, added, raised, raised}},
        {bare, false, 2, {primary}},
        {bare, true, 1, {primary}},
        {full, true, 4, {primary, added, raised, raised}},
    };
    for (const auto& round : rounds) {
        HomeUI::Instance->OnTurretUpgradeInfoReceived(round.message);
        client.Run(0.5);
        int taps = 0;
        // The limit of ten ends the loop if the page stays open; the count below then fails.
        while (Details().UpgradePage->IsActive() && taps < 10) {
            if (round.waitsForEachChange) {
                // Long enough for the change on show to finish by itself.
                client.Run(6);
            }
            client.Tap(Details().UpgradePage);
            ++taps;
        }
        EXPECT_EQ(taps, round.tapsToClose);
        std::vector<std::string> headings;
        // The page is closed by now, so its labels are found only with inactive nodes included.
        // The exact list also shows that a round leaves no rows behind for the next: a bare
        // message after a full one must give one heading, not five.
        for (const auto& label :
             Details().UpgradePage->StatContainer->GetAllInChildren<LocalizedLabel>(engine::Search::IncludeInactive)) {
            headings.push_back(label->TMField->Value);
        }
        EXPECT_EQ(headings, round.headings);
        const auto shown = Details().UpgradePage->StatContainer->GetAllInChildren<TurretStatUpgradeIndicator>(
            engine::Search::IncludeInactive);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back()->StatCurrentValue->Value, TurretStats::GetStatDisplayValue(change.Stat, 12'000));
    }
}

TEST_F(Armoury, FusesAndRenamesAnInstalledTurret) {
    client.StartAtHome(Progress::Veteran, [](PlayerRecord& player) {
        NumberTheTurrets(player);
        auto& turrets = player.TurretManager->OwnedTurrets;
        // One step below the top: the fusion in this test takes the level to 9, where no more is
        // asked for.
        turrets[9]->FusionLevel = 8;
        // One entry for each slot, with qualities counted from one: the first slot wants the
        // second quality, the other two the lowest.
        turrets[9]->NextFusionUpgradeReq = {2, 1, 1};
        turrets[9]->Stats->DamageVsStealthedMod = 150;
        // Drops T3 to T8 and keeps T0, T1, T2 and T9. T9 is then at index 3, which the request
        // below installs.
        turrets.erase(turrets.begin() + 3, turrets.end() - 1);
    });
    client.Request(RequestOf<LogicMessageInstallTurretOnSlot>(kStarterShip, 0, 3));
    Press(Mount(0));
    client.CheckScreen("turret_popup");
    Press(client.Find<TurretInfoPopup>().InfoButton);
    EXPECT_FALSE(Details().DPSText->IsActive());

    Press(Slot(0));
    client.CheckScreen("fusion_picker");
    // T0 has the lowest quality, and the first slot wants the second.
    ExpectRefusal(Offered(0), Loc("TID_TURRET_FUSION_TOO_LOW_QUALITY", 2));
    for (const int slot : {0, 1, 2}) {
        Press(Slot(static_cast<size_t>(slot)));
        // Turrets that already lie in a slot are left out of the picker, so it offers 3, then 2,
        // then 1. The choices go from T2 down to T0, which gives the first slot the only turret
        // good enough for it.
        EXPECT_EQ(TurretInventoryDialog::Instance->TurretContainer->ChildCount(), 3 - slot);
        Press(Offered(2 - slot));
    }
    // All three stored turrets are in slots now, so there is none left to offer.
    ExpectRefusal(Slot(0), Loc("TID_NO_TURRETS_FOR_FUSION_SLOT"));
    client.CheckScreen("turret_three_slots");
    Press(Details().UpgradeButton);
    Pay();
    TapThroughResults();
    EXPECT_EQ(Details().UpgradeButtonText->Value, Loc("TID_TURRET_MAX_LEVEL"));
    EXPECT_THAT(AllShown<FusionSlot>(), IsEmpty()) << "Nothing is asked for at the top";
    Press(Details().TurretTypePopupRoot);
    client.CheckScreen("turret_at_top");
    Press(Details().TurretTypePopupRoot);

    // A name of blanks alone must bring no notification, and a leading blank must survive both the
    // dialog and the restart. The update that arrives while the name is being changed must leave
    // the dialog open.
    for (const std::string name : {"  ", " Old Faithful"}) {
        Press("TurretInfoDialog/rename");
        UpgradeAModule();
        const auto field = client.Find<ChangeTurretNameDialog>().InputField;
        field->SetText("");
        client.Tap(field);
        client.Type(name);
        client.CheckScreen("turret_rename");
        Confirm();
        EXPECT_THAT(AllShown<NotificationItem>(), IsEmpty());
    }
    EXPECT_EQ(Details().TurretName->Value, " Old Faithful");

    client.Restart();
    EXPECT_EQ(InstalledTurret(kStarterShip, 0)->CustomName, " Old Faithful");
    EXPECT_EQ(InstalledTurret(kStarterShip, 0)->FusionLevel, 9);
    Press("shipButtons/turrets");
    // The fusion used up the last three stored turrets, so both the picker and the storage tab
    // show their empty state, with only boosts left.
    client.CheckScreen("turret_picker_empty");
    Close();
    OpenStorage();
    EXPECT_TRUE(client.Shows(Loc("TID_NO_TURRETS_IN_STORAGE")));
    CheckBothWays("storage_boosts_only");
}

TEST_F(Armoury, SortsStorageAndFollowsARenamedTurret) {
    client.StartAtHome();
    OpenStorage();
    const TurretInventoryTab& tab = *TurretInventoryTab::Instance;
    // Compares the cards in the order shown, each by a key read from its stored turret. Equal
    // neighbours count as sorted, which matters for quality, where turrets may tie.
    const auto isSortedBy = [&tab](auto order, auto key) {
        return std::ranges::is_sorted(tab.GetAllInChildren<TurretInventoryItem>(), order,
                                      [&key](const auto& card) { return key(*StoredTurret(card->InventoryIndex())); });
    };
    // Expects the order on show to be ascending by the key, and taps twice: once to turn it round
    // and once to go on to the next key. The calls below must therefore keep the button's own
    // order: name, quality, damage per second.
    const auto expectBothDirections = [&](auto key) {
        EXPECT_TRUE(isSortedBy(std::less{}, key));
        client.Tap(tab.TurretSortButton);
        EXPECT_TRUE(isSortedBy(std::greater{}, key));
        client.Tap(tab.TurretSortButton);
    };
    expectBothDirections([](const LogicOwnedTurretInfo& turret) { return turret.GetDisplayName(); });
    expectBothDirections([](const LogicOwnedTurretInfo& turret) { return turret.Quality; });
    expectBothDirections([](const auto& turret) { return ShellUtils::GetAverageTurretDPS(turret.m_stats); });

    Press(tab.TurretContainer->Child(1));
    CheckBothWays("storage");
    PressOnCard<TurretInventoryItem>(5, "info");
    Press("TurretInfoDialog/rename");
    // The first stored turret leaves while the name is being typed, so the turret being renamed
    // moves from index 5 to 4. The name must go to it, not to the one that is now at 5.
    client.Request(RequestOf<LogicMessageInstallTurretOnSlot>(kStarterShip, 0, 0));
    client.Find<ChangeTurretNameDialog>().InputField->SetText("Spare");
    Confirm();
    EXPECT_EQ(StoredTurret(4)->CustomName, "Spare");
    EXPECT_EQ(Details().TurretName->Value, "Spare");
}

TEST_F(Armoury, UpgradesAndSelectsAShipForGood) {
    client.StartAtHome(Progress::Veteran, [](PlayerRecord& player) {
        // Levels count from zero, so the highest is one less than their number. The second ship
        // starts there, to be refused an upgrade later on.
        const int32_t top = Tables().GetShipByIndex(kSecondShip).NumLevels() - 1;
        player.ShipManager->OwnedShips.at(kSecondShip)->UpgradeLevel = top;
    });
    const auto dialog = [this]() -> BattleshipInfoDialog& { return client.Find<BattleshipInfoDialog>(); };
    // The level that each round reaches, counted from zero. The question counts from one, so the
    // first upgrade, from 0 to 1, asks about level 2.
    for (const int32_t level : {1, 2}) {
        Press("shipButtons/shipInfo");
        // The starter ship is already the selected one, so there is nothing to select.
        EXPECT_FALSE(dialog().SelectArea->IsActive());
        UpgradeAModule();
        client.CheckScreen("ship_upgradable");
        Press(dialog().UpgradeButton);
        client.WaitForText(Loc("TID_CONFIRM_BS_UPGRADE", Loc(Tables().GetShipByIndex(kStarterShip).TID), level + 1));
        Pay();
        EXPECT_THAT(AllShown<DialogFrame>(), IsEmpty());
    }
    Press("shipButtons/shipInfo");
    // Two upgrades have used up what the ship's experience allows, so the third is refused before
    // any price is asked.
    ExpectRefusal(dialog().UpgradeButton, Loc("TID_CANT_UPGRADE_NOT_ENOUGH_XP"));
    CheckBothWays("ship_needs_xp");
    Close();

    for (const LogicOwnedShipInfo& ship : LocalPlayer().ShipManager->OwnedShips) {
        GameUI::Instance->ShowBattleshipInfo(ship.ShipDataIdx);
        client.Run(1);
        client.CheckScreen("ship_" + std::to_string(ship.ShipDataIdx));
        Close();
    }

    Press("fleet");
    Press(PickBattleshipDialog::Instance->UnlockedContainer->Child(kSecondShip));
    ExpectRefusal(dialog().UpgradeButton, Loc("TID_CANT_UPGRADE_BS_MAX"));
    Press(dialog().SelectArea);
    EXPECT_THAT(AllShown<DialogFrame>(), IsEmpty());

    client.Restart();
    EXPECT_EQ(LocalPlayer().ShipManager->GetOwnedShip(kStarterShip)->ShipUpgradeLevel, 2);
    EXPECT_EQ(LocalPlayer().ShipManager->CurrentlySelectedShipDataIdx, kSecondShip);
}

// The picker stays open behind the ship's dialog, and after an upgrade shows the ship as it is now.
TEST_F(Armoury, AnOpenShipPickerFollowsAnUpgrade) {
    client.StartAtHome();
    const LogicBattleshipData& row = Tables().GetShipByIndex(kStarterShip);
    // The loop upgrades once in each of the two layouts, which takes a ship from its first level
    // to its third.
    ASSERT_GE(row.NumLevels(), 3);
    // Reads the ship anew at each call, so that the checks after an upgrade see its new level.
    const auto ship = [] { return *LocalPlayer().ShipManager->GetOwnedShip(kStarterShip); };
    Press("fleet");
    // Kept across both upgrades, so the picker must update this card in place and not build a new
    // one.
    const auto& card =
        *PickBattleshipDialog::Instance->UnlockedContainer->Child(kStarterShip).Get<PickBattleshipItem>();
    for (const glm::ivec2 size : {TestClient::kPortrait, TestClient::kLandscape}) {
        SCOPED_TRACE(size.x);
        client.Resize(size);
        client.Settle();
        const int32_t level = ship().ShipUpgradeLevel;
        ASSERT_GE(ship().ShipXP, row.UnlockXP.at(static_cast<size_t>(level + 1)));
        EXPECT_TRUE(card.UpgradeArea->IsActive());
        Press(card.GetNode());
        Press(client.Find<BattleshipInfoDialog>().UpgradeButton);
        Pay();
        ASSERT_EQ(ship().ShipUpgradeLevel, level + 1);
        ASSERT_TRUE(PickBattleshipDialog::Instance);

        EXPECT_EQ(client.TextOf(card.LevelText), Loc("TID_LEVEL_INDICATOR", level + 2));
        // The level has just gone up by one and counts from zero, so the card shows level + 2.
        // With three levels, the round that starts at 0 gives 2 and goes on, and the one that
        // starts at 1 gives 3 and is at the top.
        const bool isAtTop = level + 2 >= row.NumLevels();
        // The top is ruled out first, so that no experience is looked up for a level beyond the
        // last.
        const bool needsXP = !isAtTop && ship().ShipXP < row.UnlockXP.at(static_cast<size_t>(level + 2));
        // Just one of the three areas may show: at the top, ready to upgrade, or short of
        // experience.
        EXPECT_EQ(card.MaxLevelArea->IsActive(), isAtTop);
        EXPECT_EQ(card.UpgradeArea->IsActive(), !isAtTop && !needsXP);
        EXPECT_EQ(card.ShipXP->IsActive(), needsXP);
    }
    EXPECT_EQ(AllShown<PickBattleshipItem>().size(),
              std::ranges::count(Tables().m_lstBattleshipData, true, &LogicBattleshipData::IsPlayerShip))
        << "A card for each ship, as before";
}

TEST_F(Armoury, CelebratesANewShipAndItsExperience) {
    client.StartAtHome(Progress::Graduate, [](PlayerRecord& player) {
        // Enough influence for the step on the track, with the steps before it marked as claimed,
        // so that the ship's reward can be collected below.
        player.ShipManager->OwnedShips.front()->ShipInfluence = 100;
        player.InfluenceRewardClaimed = kFirstShipOnTrack - 1;
    });
    OpenStorage();
    EXPECT_TRUE(client.Shows(Loc("TID_TURRETS_LOCKED")));
    EXPECT_FALSE(TurretInventoryTab::Instance->BoostsHeader->IsActive());
    CheckBothWays("storage_locked");

    GameUI::Instance->ShowBattleshipInfo(kSecondShip);
    client.Run(1);
    EXPECT_TRUE(client.Shows(Loc("TID_BATTLESHIP_COMMON_LOCKED")));
    EXPECT_FALSE(client.Find<BattleshipInfoDialog>().UpgradeButton->IsActive());
    CheckBothWays("ship_locked");
    Press("abilityBackground");
    EXPECT_EQ(GameUI::Instance->Popups.size(), 1u);

    // The preview starts over after a while.
    const auto previewTick = [this] {
        return client.Find<BattleshipInfoDialog>().GetPreviewLevel()->GetLogicLevel()->CurrentTick;
    };
    // Moves the clock of the preview far ahead, so that a tick below 10 can only mean that it has
    // started over. The tick is read through the dialog each time, which works whether the same
    // level is reset or a new one takes its place.
    client.Find<BattleshipInfoDialog>().GetPreviewLevel()->GetLogicLevel()->CurrentTick = 1000;
    client.WaitUntil([&] { return previewTick() < 10; }, 4);
    Close();

    client.Request(RequestOf<LogicMessageCollectZoneProgressionReward>(kFirstShipOnTrack, -1));
    ASSERT_TRUE(BattleshipUnlockedOverlay::Instance);
    client.Run(0.4);
    CheckBothWays("ship_unlocked");

    // Experience waits for that notice, and then comes a ship at a time.
    LogicMessageArtifactRewards rewards;
    // The two lists go together by position: 30 for the starter ship and 45 for the second.
    rewards.ShipXpAwardDataIdx = {kStarterShip, kSecondShip};
    rewards.ShipXPAmounts = {30, 45};
    GameUI::Instance->OnArtifactRewardsReceived(rewards);
    client.Step(2);
    // The notice of the new ship is still up, so the experience has to wait for its turn.
    EXPECT_FALSE(ShipXPGainedOverlay::Instance);
    client.WaitForText("+30");
    client.Run(1);
    CheckBothWays("ship_xp");
    // A tap ends the first ship's turn, and the second ship's must follow within a second.
    client.Tap(ShipXPGainedOverlay::Instance);
    client.WaitForText("+45", 1);
}

TEST(TurretStats, AreWordedByKindAndFireType) {
    LoadShippedTables();
    // One raw number in each wording. As thousandths it is 12.75, shown as 12.8 for damage. As
    // ticks, at twenty to the second, it is 637.5 s. A damage modifier is a percentage in which
    // 100 changes nothing, so 12750 reads as +12650%.
    const std::pair<TurretStats::StatValues, const char*> cases[] = {
        {TurretStats::MaxFiringRange, "12 750"},
        {TurretStats::FiringArc, "12750°"},
        {TurretStats::Damage, "12.8"},
        {TurretStats::CriticalChanceFP, "12.8%"},
        {TurretStats::CriticalDamageExtraPctFP, "+12.0%"},
        {TurretStats::StunDurationTicks, "637.5s"},
        {TurretStats::DamageModVsStealthed, "+12650%"},
        {TurretStats::AreaDamage, "12.0"},
        {TurretStats::STAT_MAX, ""},
    };
    for (const auto& [stat, text] : cases) {
        EXPECT_EQ(TurretStats::GetStatDisplayValue(stat, 12750), text);
    }

    LogicTurretValues beam;
    beam.FireType = LogicTurretValues::TurretFireType::Beam;
    beam.CriticalChanceFP = 5000;
    std::vector<int32_t> shown;
    for (int32_t stat = 0; stat < TurretStats::STAT_MAX; ++stat) {
        // Starts at false for each stat, so that one without a value can't hide the next.
        bool noValue = false;
        TurretStats::GetStatDisplayValue(stat, beam, noValue);
        if (!noValue) {
            shown.push_back(stat);
        }
    }
    // These are positions in the stat enum, so a stat added before any of them shifts the numbers
    // expected here.
    EXPECT_THAT(shown, ElementsAre(0, 2, 3, 13, 14, 15));
}

TEST(ShipStatLines, ShowAnAbilitysPeriodOnce) {
    LoadShippedTables();
    LogicPassiveAbilityData ability;
    // Collects only the names of the lines, in order, and drops their values. It refers to the
    // ability itself, so each call sees the changes made since the last.
    const auto names = [&ability] {
        std::vector<std::string> lines;
        ShipStatLines(0, false, [&lines](const std::string& name, const std::string&) {
            lines.push_back(name);
        }).AddPassiveAbilityStats(ability);
        return lines;
    };
    ability.PeriodTicks = 100;
    ability.PassiveActivationLengthTicks = 40;
    EXPECT_THAT(names(), ElementsAre(Loc("TID_BS_ABILITY_ACTIVATION_TIME"), Loc("TID_BS_ABILITY_COOLDOWN")));
    // A launch offset makes the ability a hangar bay, whose own line already gives the period. The
    // cooldown line must then be gone, or the period would be shown twice.
    ability.WaspLaunchOffsets.resize(1);
    EXPECT_THAT(names(), ElementsAre(Loc("TID_BS_HANGAR_BAY_PERIOD"), Loc("TID_BS_HANGAR_BAY_LEVEL"),
                                     Loc("TID_BS_ABILITY_ACTIVATION_TIME")));
}

} // namespace
