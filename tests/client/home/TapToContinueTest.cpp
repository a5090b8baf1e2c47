#include <gmock/gmock.h>

#include "Logic/data/LogicDataTables.h"
#include "client/home/HomeUI.h"
#include "client/home/combat/MatchmakingPanel.h"
#include "client/home/combat/PageCombat.h"
#include "client/home/modules/ModuleUnlockedOverlay.h"
#include "client/home/resources/ArtifactRewardsPopup.h"
#include "client/home/resources/BuyArtifactItem.h"
#include "client/home/resources/PageResources.h"
#include "client/ui/aids/TapShield.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "client/ui/widgets/GameButton.h"
#include "support/client/TestClient.h"
#include "support/logic/ShippedTables.h"

// A screen that closes on a tap anywhere keeps the taps meant for it from the buttons beneath it: the one that closes
// it, one that comes just after it has ended by itself, and a second one while it fades.
namespace {

constexpr int32_t kSentry = 2;
/// Well within the time in which a finger already on its way lands.
constexpr double kLateTap = 0.15;

bool IsMatchmaking(const TestClient& client) {
    return client.CountOf<MatchmakingPanel>() > 0;
}

TEST(TapToContinue, AModuleRevealKeepsItsTapsFromTheBattleButton) {
    TestClient client;
    client.StartAtHome(Progress::Graduate);
    const engine::Vec2 battle = client.PointOf(HomeUI::Instance->CombatPage->StartBattleButton);

    ModuleUnlockedOverlay::CreateForModule(Tables().m_lstModuleData[kSentry], 5);
    client.Run(1);
    client.TapAt(battle);
    EXPECT_EQ(client.CountOf<ModuleUnlockedOverlay>(), 0u);
    client.Run(kLateTap);
    client.TapAt(battle);
    client.Settle();
    EXPECT_FALSE(IsMatchmaking(client)) << "A second tap on the closing reveal pressed BATTLE";

    ModuleUnlockedOverlay::CreateForModule(Tables().m_lstModuleData[kSentry], 1);
    client.WaitUntil([&] { return client.CountOf<ModuleUnlockedOverlay>() == 0; });
    client.Run(kLateTap);
    client.TapAt(battle);
    client.Settle();
    EXPECT_FALSE(IsMatchmaking(client)) << "A tap that came as the reveal ended by itself pressed BATTLE";

    client.Run(TapShield::Seconds);
    client.TapAt(battle);
    client.Settle();
    EXPECT_TRUE(IsMatchmaking(client)) << "BATTLE stays shut once the reveal is long gone";
}

TEST(TapToContinue, AnOpenedArtifactKeepsItsTapsFromTheShopBeneathIt) {
    TestClient client;
    client.StartAtHome(Progress::Veteran);
    client.TapAndSettle("resourcesTab");
    const auto& vault = *client.Find<PageResources>().BuyArtifactsContainer->GetInChildren<BuyArtifactItem>();
    client.TapAndSettle(vault);
    client.Tap("ArtifactInfoDialog/buy");
    client.WaitUntil([] { return ArtifactRewardsPopup::Instance != nullptr; });
    client.Run(4);
    ASSERT_EQ(client.CountOf<DialogFrame>(), 0u);

    const engine::Vec2 underneath = client.PointOf(vault);
    client.TapAt(underneath);
    client.Run(kLateTap);
    client.TapAt(underneath);
    client.Settle();
    EXPECT_FALSE(ArtifactRewardsPopup::Instance);
    EXPECT_EQ(client.CountOf<DialogFrame>(), 0u) << "A second tap on the fading rewards opened the artifact beneath";
}

} // namespace
