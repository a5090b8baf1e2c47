#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/messages/EquipmentMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "Logic/save/SaveRecordObjects_generated.h"
#include "client/battle/ships/BattleshipModel.h"
#include "client/home/HomeUI.h"
#include "client/home/combat/CombatCampaignNode.h"
#include "client/home/combat/PageCombat.h"
#include "client/home/combat/pickers/PickBattleshipDialog.h"
#include "client/home/hangar/HomeUI3DWorld.h"
#include "client/home/profile/ChangeNameAndPortraitDialog.h"
#include "client/home/resources/SpendingDialogs.h"
#include "client/home/ships/BattleshipInfoDialog.h"
#include "client/home/turrets/OwnedTurrets.h"
#include "client/home/turrets/details/ChangeTurretNameDialog.h"
#include "client/home/turrets/details/FusionSlot.h"
#include "client/home/turrets/details/TurretInfoDialog.h"
#include "client/home/turrets/details/TurretUpgradeInfoPage.h"
#include "client/home/turrets/storage/TurretInventoryDialog.h"
#include "client/home/turrets/storage/TurretInventoryItem.h"
#include "client/home/turrets/storage/TurretInventoryTab.h"
#include "client/shell/Game.h"
#include "client/shell/Main.h"
#include "client/ui/GameUI.h"
#include "client/ui/NotificationItem.h"
#include "client/ui/aids/TapShield.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "client/ui/widgets/GameButton.h"
#include "client/ui/widgets/GameInputField.h"
#include "client_lib/ClientApplication.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "support/client/TestClient.h"
#include "support/network/FrameSocket.h"
#include "support/network/Relay.h"

namespace {

using Record = LogicHumanPlayerSaveDataT;

template <class T>
std::vector<engine::Handle<T>> AllShown() {
    return engine::Scene::Current().Root().GetAllInChildren<T>();
}

/// The card of a stored turret in a list.
engine::Handle<TurretInventoryItem> CardOf(const engine::Component& list, int inventoryIdx) {
    const auto cards = list.GetAllInChildren<TurretInventoryItem>();
    return *std::ranges::find(cards, inventoryIdx, [](const auto& card) { return card->InventoryIndex(); });
}

PageCombat& CombatPage() {
    return *HomeUI::Instance->CombatPage;
}

/// Our own server follows a refusal with the parts of the record that the screen waits for, but the protocol does not
/// promise them. Here they are held back after the notice, as from a server that sends the notice alone, until the test
/// lets them through. The screens must not wait for them.
class ARefusal : public testing::TestWithParam<glm::ivec2> {
protected:
    ARefusal() : client(GetParam()), relay(&client.StartServerBehindRelay()) {}
    ~ARefusal() override { client.Quit(); }

    void StartAtHome(Progress progress, const ServerProcess::PlayerEdit& edit = {}) {
        m_account = client.Server.AddAccount(TestClient::kPlayerName, progress, edit);
        client.UseAccount(m_account);
        ClientApplication::Network = LoopbackSettings(relay->Port());
        engine::Scene::Current().Load(Main::kScene);
        client.WaitUntilLoaded();
    }
    /// So that the server refuses what the client still thinks allowed.
    void EditOnTheServerOnly(const ServerProcess::PlayerEdit& edit) { client.Server.EditPlayer(m_account.Id, edit); }

    void Press(const engine::Driver::Target& target) {
        client.Tap(target);
        client.Settle();
    }
    /// The tap sends a request that the server refuses. Its notice arrives, and nothing after it.
    void PressToBeRefused(const engine::Driver::Target& target, const std::string& notice) {
        relay->StallAfter(1);
        client.Tap(target);
        client.WaitUntil([this] { return relay->IsStalled(); });
        client.Settle();
        EXPECT_TRUE(client.Shows(notice)) << notice;
    }
    /// Lets the update through, and checks that it shows no second notice.
    void DeliverTheUpdate() {
        relay->Resume();
        client.Settle();
        EXPECT_EQ(AllShown<NotificationItem>().size(), 1u);
        for (const auto& item : AllShown<NotificationItem>()) {
            GameUI::Instance->RemoveItem(*item);
        }
        client.Step();
    }

    /// Its refusal and everything after it wait in the relay.
    void SendARequestToBeRefused() {
        relay->HoldRepliesAfter(0);
        client.Request(LogicMessageUpgradeModule(-1));
    }
    void DeliverTheOtherRefusal() {
        relay->HoldRepliesAfter(1);
        client.Settle();
        EXPECT_TRUE(client.Shows(Loc("TID_SERVER_REFUSED")));
    }
    /// The first stored turret, whose next fusion uses up one turret of any quality.
    static void OneSlotForTheFirstTurret(Record& player) {
        player.TurretManager->OwnedTurrets.front()->NextFusionUpgradeReq = {1};
    }
    TurretInfoDialog& OpenTheFirstTurret() {
        Press("researchTab");
        Press("turretsTab");
        const auto first = CardOf(*TurretInventoryTab::Instance, 0);
        if (!first->GetNode().Find("selection")->IsActive()) {
            Press(*first);
        }
        Press(*first->GetNode().Find("info"));
        return *TurretInfoDialog::Instance;
    }
    /// The slot takes a turret of any quality, and asks first for one above the lowest.
    void FillTheSlotWith(int inventoryIdx) {
        Press(*AllShown<FusionSlot>().front());
        Press(CardOf(*TurretInventoryDialog::Instance, inventoryIdx));
        if (StoredTurret(inventoryIdx)->Quality > 0) {
            Press(AllShown<DialogFrame>().back()->OKButton);
        }
        EXPECT_EQ(AllShown<FusionSlot>().front()->IndexOnPlayerInventory, inventoryIdx);
    }

    TestClient client;
    Relay* relay;

private:
    AccountInfo m_account;
};

TEST_P(ARefusal, GivesTheFusionButtonBack) {
    StartAtHome(Progress::Veteran, OneSlotForTheFirstTurret);
    EditOnTheServerOnly([](Record& player) {
        player.StoredCredits = 0;
        player.PremiumCurrency = 0;
    });
    TurretInfoDialog& details = OpenTheFirstTurret();
    EXPECT_EQ(details.FusionLevelText->Value, "0 / 10");
    FillTheSlotWith(1);
    Press(details.UpgradeButton);
    PressToBeRefused("ConfirmCreditsSpendDialog/confirm", Loc("TID_SERVER_NOT_ENOUGH_CREDITS"));
    EXPECT_FALSE(AllShown<FusionSlot>().front()->IsEmpty()) << "Nothing was used up";
    Press(details.UpgradeButton);
    EXPECT_TRUE(ConfirmCreditsSpendDialog::Instance) << "The button asks for the price again";

    // The update that comes after all cancels the question, as any update of the turrets does, and the slot with it.
    DeliverTheUpdate();
    EXPECT_FALSE(ConfirmCreditsSpendDialog::Instance);
    EXPECT_TRUE(AllShown<FusionSlot>().front()->IsEmpty());
    EXPECT_EQ(details.FusionLevelText->Value, "0 / 10");
    Press(details.UpgradeButton);
    EXPECT_TRUE(client.Shows(Loc("TID_TURRET_UPGRADE_NOT_ENOUGH_MATERIALS")));
}

// A fusion names the turrets that it uses up by their places in storage, which its own answer changes. Sent again
// before that answer, it would fuse whatever stands there then.
TEST_P(ARefusal, OfAnotherRequestLeavesTheFusionWaiting) {
    StartAtHome(Progress::Veteran, OneSlotForTheFirstTurret);
    const size_t stored = StoredTurrets().size();
    const int32_t credits = LocalPlayer().StoredCredits();
    const int32_t price = StoredTurret(0)->NextFusionUpgradePrice;
    EditOnTheServerOnly([](Record& player) { player.CurrentZone = 0; });

    // The server answers both requests before the client hears of either.
    Press(CombatPage().GameModeButton);
    relay->HoldRepliesAfter(0);
    Press(client.TryFindText(Loc(Tables().GetLevelByName("MP_Boss")->TextHeader)));
    TurretInfoDialog& details = OpenTheFirstTurret();
    FillTheSlotWith(1);
    Press(details.UpgradeButton);
    Press("ConfirmCreditsSpendDialog/confirm");

    // The refusal of the mode comes first, and then the update that follows it.
    for (const char* answer : {"the refusal of the mode", "the update after it"}) {
        relay->HoldRepliesAfter(1);
        client.Settle();
        Press(details.UpgradeButton);
        EXPECT_FALSE(ConfirmCreditsSpendDialog::Instance) << "The fusion is offered again after " << answer;
        if (ConfirmCreditsSpendDialog::Instance) {
            Press("ConfirmCreditsSpendDialog/confirm");
        }
    }
    EXPECT_TRUE(client.Shows(Loc("TID_SERVER_REFUSED")));
    // Nor in the dialog opened again.
    Press(AllShown<DialogFrame>().back()->CloseButtonRoot);
    OpenTheFirstTurret();
    FillTheSlotWith(1);
    Press(TurretInfoDialog::Instance->UpgradeButton);
    EXPECT_FALSE(ConfirmCreditsSpendDialog::Instance) << "The fusion is offered again in a new dialog";
    if (ConfirmCreditsSpendDialog::Instance) {
        Press("ConfirmCreditsSpendDialog/confirm");
    }
    EXPECT_EQ(StoredTurrets().size(), stored) << "The fusion's own answer is still held back";

    relay->Resume();
    client.Settle();
    EXPECT_EQ(StoredTurrets().size(), stored - 1);
    EXPECT_EQ(LocalPlayer().StoredCredits(), credits - price);
    EXPECT_EQ(TurretInfoDialog::Instance->FusionLevelText->Value, "1 / 10");
}

// The answer to an earlier request touches the turrets too, but the places in storage that the fusion named hold until
// the fusion's own answer.
TEST_P(ARefusal, UpdateOfAnEarlierTurretRequestLeavesTheFusionWaiting) {
    StartAtHome(Progress::Veteran, OneSlotForTheFirstTurret);
    const size_t stored = StoredTurrets().size();
    const int32_t credits = LocalPlayer().StoredCredits();
    const int32_t price = StoredTurret(0)->NextFusionUpgradePrice;
    TurretInfoDialog& details = OpenTheFirstTurret();

    // The server answers the name and the fusion before the client hears of either.
    relay->HoldRepliesAfter(0);
    Press("TurretInfoDialog/rename");
    const auto field = client.Find<ChangeTurretNameDialog>().InputField;
    field->SetText("");
    client.Tap(field);
    client.Type("Spare");
    Press(AllShown<DialogFrame>().back()->OKButton);
    FillTheSlotWith(1);
    Press(details.UpgradeButton);
    Press("ConfirmCreditsSpendDialog/confirm");

    // Only the update that carries the name.
    relay->HoldRepliesAfter(1);
    client.Settle();
    EXPECT_EQ(details.TurretName->Value, "Spare");
    EXPECT_EQ(details.FusionLevelText->Value, "0 / 10");
    FillTheSlotWith(1);
    Press(details.UpgradeButton);
    EXPECT_FALSE(ConfirmCreditsSpendDialog::Instance) << "The fusion is offered again before its answer";
    if (ConfirmCreditsSpendDialog::Instance) {
        Press("ConfirmCreditsSpendDialog/confirm");
    }
    EXPECT_EQ(StoredTurrets().size(), stored);

    relay->Resume();
    client.Settle();
    EXPECT_EQ(StoredTurrets().size(), stored - 1);
    EXPECT_EQ(LocalPlayer().StoredCredits(), credits - price);
    EXPECT_EQ(details.TurretName->Value, "Spare");
    EXPECT_EQ(details.FusionLevelText->Value, "1 / 10");
    EXPECT_EQ(details.TurretInvIdx, 0);
    for (int taps = 0; details.UpgradePage->IsActive() && taps < 10; ++taps) {
        client.Tap(details.UpgradePage);
    }
    EXPECT_FALSE(details.UpgradePage->IsActive());
    client.Run(TapShield::Seconds);

    // The answer came, so the next fusion is offered.
    FillTheSlotWith(1);
    Press(details.UpgradeButton);
    EXPECT_TRUE(ConfirmCreditsSpendDialog::Instance) << "The fusion waits still after its answer";
}

// The answer will not come on a new connection, but the record that the login brings shows what the fusion did.
TEST_P(ARefusal, FusionLostWithItsConnectionWaitsNoLonger) {
    StartAtHome(Progress::Veteran, OneSlotForTheFirstTurret);
    const size_t stored = StoredTurrets().size();
    TurretInfoDialog& details = OpenTheFirstTurret();
    FillTheSlotWith(1);
    Press(details.UpgradeButton);
    relay->HoldRepliesAfter(0);
    Press("ConfirmCreditsSpendDialog/confirm");
    relay->Kill();
    client.WaitForKey("TID_CONNECTION_ERROR_REASON_NO_INTERNET", 120);
    relay->Resume();
    client.Settle();
    client.TapKey("TID_RETRY");
    client.WaitUntilLoaded();
    ASSERT_EQ(StoredTurrets().size(), stored - 1) << "The server fused before the break";

    OpenTheFirstTurret();
    FillTheSlotWith(1);
    Press(TurretInfoDialog::Instance->UpgradeButton);
    EXPECT_TRUE(ConfirmCreditsSpendDialog::Instance) << "The fusion waits for an answer lost with the connection";
}

// The server would refuse it.
TEST_P(ARefusal, IsNotAskedForAtTheTopLevel) {
    StartAtHome(Progress::Veteran, [](Record& player) {
        auto& top = *player.TurretManager->OwnedTurrets.front();
        top.FusionLevel = 9;
        top.NextFusionUpgradeReq = {1};
    });
    TurretInfoDialog& details = OpenTheFirstTurret();
    EXPECT_EQ(details.FusionLevelText->Value, "10 / 10");
    EXPECT_EQ(details.UpgradeButtonText->Value, Loc("TID_TURRET_MAX_LEVEL"));
    EXPECT_THAT(AllShown<FusionSlot>(), testing::IsEmpty()) << "No turret to use up";
    EXPECT_FALSE(client.Shows(Loc("TID_TURRET_FUSION_HINT")));
    for (const auto& graphic : details.UpgradeButton->GetAllInChildren<engine::Graphic>()) {
        EXPECT_TRUE(graphic->Greyscale);
    }
    Press(details.UpgradeButton);
    EXPECT_FALSE(ConfirmCreditsSpendDialog::Instance);
    EXPECT_THAT(AllShown<NotificationItem>(), testing::IsEmpty());
}

TEST_P(ARefusal, ShowsTheModeAndTheShipThatThePlayerStillHas) {
    StartAtHome(Progress::Veteran);
    const int32_t mode = LocalPlayer().SelectedGameMode;
    const LogicLevelData& boss = *Tables().GetLevelByName("MP_Boss");
    ASSERT_NE(mode, boss.DataIndex());
    EditOnTheServerOnly([](Record& player) { player.CurrentZone = 0; });
    Press(CombatPage().GameModeButton);
    PressToBeRefused(client.TryFindText(Loc(boss.TextHeader)), Loc("TID_SERVER_REFUSED"));
    EXPECT_FALSE(CombatPage().GameModeButton->LoadingAnimation->IsActive());
    EXPECT_EQ(client.TextOf(CombatPage().GameModeButton->Text), Loc(Tables().m_lstLevels[mode].TextHeader));
    DeliverTheUpdate();

    const int32_t ship = LocalPlayer().ShipManager->CurrentlySelectedShipDataIdx;
    Press("fleet");
    Press(PickBattleshipDialog::Instance->UnlockedContainer->Child(1));
    const int32_t gone = client.Find<BattleshipInfoDialog>().ShipDataIdx;
    ASSERT_NE(gone, ship);
    EditOnTheServerOnly([gone](Record& player) {
        std::erase_if(player.ShipManager->OwnedShips,
                      [gone](const auto& owned) { return owned->ShipDataIndex == gone; });
    });
    PressToBeRefused(client.Find<BattleshipInfoDialog>().SelectArea, Loc("TID_SERVER_REFUSED"));
    EXPECT_EQ(CombatPage().GetSelectedShipDataIdx(), ship);
    EXPECT_TRUE(CombatPage().Hangar()->GetModel()->IsActive()) << "The hangar is not left empty";
    DeliverTheUpdate();
    EXPECT_EQ(CombatPage().GetSelectedShipDataIdx(), ship);
}

TEST_P(ARefusal, BringsTheNameDialogBack) {
    StartAtHome(Progress::Graduate, [](Record& player) { player.NameSet = false; });
    client.WaitUntil([] { return ChangeNameAndPortraitDialog::Instance != nullptr; });
    client.Settle();
    const auto field = ChangeNameAndPortraitDialog::Instance->InputField;
    field->SetText("");
    client.Tap(field);
    client.Type("   ");
    PressToBeRefused(client.TryFindText(Loc("TID_OK")), Loc("TID_SERVER_BAD_NAME"));
    ASSERT_TRUE(ChangeNameAndPortraitDialog::Instance) << "The player was left without a name";
    DeliverTheUpdate();
    EXPECT_EQ(AllShown<ChangeNameAndPortraitDialog>().size(), 1u);
}

// Our own server sends nothing more here: a level would have been the answer.
TEST_P(ARefusal, LeavesNoCampaignLevelLoading) {
    StartAtHome(Progress::Graduate);
    EditOnTheServerOnly([](Record& player) { player.Campaign->UnlockedLevel = 0; });
    Press("zoneProgress");
    client.Run(2);
    const auto nodes = AllShown<CombatCampaignNode>();
    const auto second = *std::ranges::find(nodes, 1, [](const auto& node) { return node->NodeIdx; });
    Press(*second);
    PressToBeRefused(client.TryFindText(Loc("TID_OK")), Loc("TID_SERVER_REFUSED"));
    EXPECT_FALSE(second->Button->LoadingAnimation->IsActive());
    EXPECT_EQ(Game::CurrentLevel(), nullptr);
}

// A refused request that no screen waits for comes between the request that one waits for and its answer.
TEST_P(ARefusal, OfAnotherRequestLeavesTheNameAndTheLevelWaiting) {
    StartAtHome(Progress::Graduate, [](Record& player) { player.NameSet = false; });
    client.WaitUntil([] { return ChangeNameAndPortraitDialog::Instance != nullptr; });
    client.Settle();
    SendARequestToBeRefused();
    const auto field = ChangeNameAndPortraitDialog::Instance->InputField;
    field->SetText("");
    client.Tap(field);
    client.Type("Ada");
    Press(client.TryFindText(Loc("TID_OK")));
    DeliverTheOtherRefusal();
    EXPECT_FALSE(ChangeNameAndPortraitDialog::Instance) << "The name is asked for again while it is on its way";
    relay->Resume();
    client.Settle();
    EXPECT_EQ(LocalPlayer().Name, "Ada");
    EXPECT_FALSE(ChangeNameAndPortraitDialog::Instance);

    Press("zoneProgress");
    client.Run(2);
    const auto nodes = AllShown<CombatCampaignNode>();
    const auto second = *std::ranges::find(nodes, 1, [](const auto& node) { return node->NodeIdx; });
    Press(*second);
    SendARequestToBeRefused();
    Press(client.TryFindText(Loc("TID_OK")));
    DeliverTheOtherRefusal();
    EXPECT_TRUE(second->Button->LoadingAnimation->IsActive()) << "The level is still on its way";
    relay->Resume();
    client.WaitUntil([] { return Game::CurrentLevel() != nullptr; });
}

INSTANTIATE_TEST_SUITE_P(Sizes, ARefusal, testing::Values(TestClient::kPortrait, TestClient::kLandscape),
                         [](const auto& size) { return size.param.x < size.param.y ? "Portrait" : "Landscape"; });

} // namespace
