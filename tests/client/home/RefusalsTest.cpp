#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Logic/data/LogicDataTables.h"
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
#include "client/home/turrets/details/FusionSlot.h"
#include "client/home/turrets/details/TurretInfoDialog.h"
#include "client/home/turrets/storage/TurretInventoryDialog.h"
#include "client/home/turrets/storage/TurretInventoryItem.h"
#include "client/home/turrets/storage/TurretInventoryTab.h"
#include "client/shell/Game.h"
#include "client/shell/Main.h"
#include "client/ui/GameUI.h"
#include "client/ui/NotificationItem.h"
#include "client/ui/widgets/GameButton.h"
#include "client/ui/widgets/GameInputField.h"
#include "client_lib/ClientApplication.h"
#include "engine/scene/Scene.h"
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

    TestClient client;
    Relay* relay;

private:
    AccountInfo m_account;
};

TEST_P(ARefusal, GivesTheFusionButtonBack) {
    StartAtHome(Progress::Veteran, [](Record& player) {
        auto& top = *player.TurretManager->OwnedTurrets.front();
        top.FusionLevel = 9;
        top.NextFusionUpgradeReq = {1};
    });
    Press("researchTab");
    Press("turretsTab");
    const auto topmost = CardOf(*TurretInventoryTab::Instance, 0);
    Press(*topmost);
    Press(*topmost->GetNode().Find("info"));
    TurretInfoDialog& details = *TurretInfoDialog::Instance;
    EXPECT_EQ(details.FusionLevelText->Value, "10 / 10");

    // The second stored turret has the quality that the slot asks for.
    Press(*AllShown<FusionSlot>().front());
    Press(CardOf(*TurretInventoryDialog::Instance, 1));
    EXPECT_EQ(AllShown<FusionSlot>().front()->IndexOnPlayerInventory, 1);
    Press(details.UpgradeButton);
    PressToBeRefused("ConfirmCreditsSpendDialog/confirm", Loc("TID_SERVER_TURRET_AT_MAX"));
    EXPECT_FALSE(AllShown<FusionSlot>().front()->IsEmpty()) << "Nothing was used up";
    Press(details.UpgradeButton);
    EXPECT_TRUE(ConfirmCreditsSpendDialog::Instance) << "The button asks for the price again";

    // The update that comes after all cancels the question, as any update of the turrets does, and the slot with it.
    DeliverTheUpdate();
    EXPECT_FALSE(ConfirmCreditsSpendDialog::Instance);
    EXPECT_TRUE(AllShown<FusionSlot>().front()->IsEmpty());
    EXPECT_EQ(details.FusionLevelText->Value, "10 / 10");
    Press(details.UpgradeButton);
    EXPECT_TRUE(client.Shows(Loc("TID_TURRET_UPGRADE_NOT_ENOUGH_MATERIALS")));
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

INSTANTIATE_TEST_SUITE_P(Sizes, ARefusal, testing::Values(TestClient::kPortrait, TestClient::kLandscape),
                         [](const auto& size) { return size.param.x < size.param.y ? "Portrait" : "Landscape"; });

} // namespace
