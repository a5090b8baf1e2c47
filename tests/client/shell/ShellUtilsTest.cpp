/*
 * Checks small client helpers by value: number and upgrade texts, turret damage averages, player
 * info requests, connection loss reasons, sound priorities, preview camera entries and key
 * bindings. Most cases are plain calls compared with a literal result. The number, turret and
 * camera tests load the test tables first, and the camera test also runs an engine driver, because
 * its result is a position reached over time.
 */
#include <gmock/gmock.h>

#include "Logic/data/simulation/LogicSceneData.h"
#include "Logic/level/combat/LogicTurretValues.h"
#include "Logic/messages/PlayerMessages.h"
#include "client/shell/ConnectionLoss.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/audio/SFXManager.h"
#include "client/shell/settings/KeyBinding.h"
#include "client/ui/models/PreviewSceneCameraAnimation.h"
#include "engine/render/Camera.h"
#include "support/engine/Driver.h"
#include "support/logic/TestTables.h"

namespace {

// Builds a turret whose average comes out at the given rate. Damage is in thousandths and 20 ticks
// are two seconds, so each point of rate takes 2000 per shot: 400 gives 800 000, which is 800
// every two seconds.
LogicTurretValues TurretWithRate(int32_t damagePerSecond) {
    LogicTurretValues stats;
    stats.FiringFrequencyTicks = 20;
    stats.DamageFP = damagePerSecond * 2000;
    return stats;
}

TEST(ShellUtils, WritesNumbersAndTheirUpgrades) {
    TestTables().Load();
    // Halves round away from zero, so 0.25 gives 0.3 and -1450 thousandths give -1.5, while -0.04
    // loses its sign. 0.35f lies just below 0.35 and must still give 0.4. An upgrade is written
    // only when the flag is set and the values differ; a drop such as 1000 to 800 is written as a
    // minus.
    const std::pair<std::string, std::string> cases[] = {
        {ShellUtils::FormatPriceForDisplay(999), "999"},
        {ShellUtils::FormatPriceForDisplay(-123456), "-123 456"},
        {ShellUtils::FormatPriceForDisplay(1234567, ","), "1,234,567"},
        {ShellUtils::FormatDecimal(0.25), "0.3"},
        {ShellUtils::FormatDecimal(0.35f), "0.4"},
        {ShellUtils::FormatDecimal(-0.04), "0.0"},
        {ShellUtils::GetFPAmtDisplay(-1450), "-1.5"},
        {ShellUtils::GetUpgradedPercent(true, 10, 10), "10%"},
        {ShellUtils::GetUpgradedPercent(false, 10, 15), "10%"},
        {ShellUtils::GetUpgradedPercent(true, 10, 15), "10<color=#fee340ff> + 5</color>%"},
        {ShellUtils::GetUpgradedValueDisplay(true, 1000, 800, {}, "{0} m"), "1 000<color=#FFF043> - 200</color> m"},
        {ShellUtils::GetUpgradedFloatValueDisplay(true, 1, 1.125f, {}, {}, true),
         "1.00<color=#FFF043FF> + 0.13</color>"},
        {ShellUtils::GetUpgradedTicksDisplayTime(true, 25, 20), "2.5<color=#fee340ff> - 0.5</color>"},
        {ShellUtils::ReplaceColorBlock("<color>a</color><color>", {1, 0, 0, 1}),
         "<color=#FF0000FF>a</color><color=#FF0000FF>"},
    };
    for (const auto& [written, expected] : cases) {
        EXPECT_EQ(written, expected);
    }
}

TEST(ShellUtils, AveragesATurretsDamageWithoutOverflow) {
    TestTables().Load();
    // 24 and 25 pin the edge between the first two ratings, and a rate of 0 is the one that rates
    // 0.
    for (const auto& [rate, rating] : {std::pair{0, 0}, {1, 1}, {24, 1}, {25, 2}, {50, 3}, {150, 4}, {500, 5}}) {
        EXPECT_EQ(ShellUtils::CalculateTurretDisplayRating(TurretWithRate(rate)), rating) << rate;
    }

    LogicTurretValues stats = TurretWithRate(400);
    // A chance of 50% for 100% extra damage makes 400 * 1.5 = 600. In thousandths the product is
    // 800 000 * 150 000, far beyond 32 bits.
    stats.CriticalChanceFP = 50'000;
    stats.CriticalDamageExtraPctFP = 100'000;
    EXPECT_EQ(ShellUtils::GetAverageTurretDPS(stats), 600);
    // A chance of 250% counts as 100%, so the damage doubles to 800 and no more.
    stats.CriticalChanceFP = 250'000;
    EXPECT_EQ(ShellUtils::GetAverageTurretDPS(stats), 800);
    // 400 area damage at a 25% chance adds 100 per shot, which is 50 per second.
    stats.AreaDamageFP = 400'000;
    stats.AreaDamageChanceFP = 25'000;
    EXPECT_EQ(ShellUtils::GetAverageTurretDPS(stats), 850);
    // The average lies halfway between normal damage and the 200% against stealthed targets: 850 *
    // 1.5 = 1275.
    stats.DamageVsStealthedModifier = 200;
    EXPECT_EQ(ShellUtils::GetAverageTurretDPS(stats), 1275);

    stats = TurretWithRate(100);
    // A frequency of 0 must give 0 and not divide by it; a beam has a rate all the same.
    stats.FiringFrequencyTicks = 0;
    EXPECT_EQ(ShellUtils::GetAverageTurretDPS(stats), 0);
    stats.FireType = LogicTurretValues::TurretFireType::Beam;
    stats.BeamBaseDamageFP = 51'000;
    EXPECT_EQ(ShellUtils::GetAverageTurretDPS(stats), 126);
}

TEST(ShellUtils, HandsAPlayersCardOnceToWhoeverAskedLast) {
    std::vector<std::string> calls;
    ShellUtils::AskServerForPlayerInfo(7, [&](const auto&) { calls.emplace_back("first"); });
    // Replaces the first callback for player 7. It asks again while it is being called, so the old
    // entry must be gone before the call, or the new request would be wiped with it.
    ShellUtils::AskServerForPlayerInfo(7, [&](const auto&) {
        ShellUtils::AskServerForPlayerInfo(7, [&](const auto&) { calls.emplace_back("again"); });
        calls.emplace_back("second");
    });
    LogicMessagePlayerInfoResponse answer;
    answer.PlayerInfoResponse.PlayerID = 7;
    // The first answer reaches "second", the next one "again", and the third finds nobody waiting.
    for (int i = 0; i < 3; ++i) {
        ShellUtils::OnPlayerInfoRetrieved(answer);
    }
    EXPECT_THAT(calls, testing::ElementsAre("second", "again"));
}

TEST(ConnectionLoss, BlamesMaintenanceOnlyWhenTheStatusFileSaysSo) {
    // A readable object without the field counts as maintenance, just like a 0.
    for (const char* status : {"{}", R"({"server_status":0})"}) {
        EXPECT_EQ(ConnectionLoss::ForServerStatus(status).Title, "TID_MAINTENANCE_TITLE") << status;
    }
    // Text that is no JSON object, a status of 1 and a 0 written as a string all fall back to the
    // connection error.
    for (const char* status : {"", "<html>", "[]", R"({"server_status":1})", R"({"server_status":"0"})"}) {
        EXPECT_EQ(ConnectionLoss::ForServerStatus(status).Text, "TID_CONNECTION_ERROR_REASON_NO_INTERNET") << status;
    }
}

TEST(SFXManager, RanksSoundsByDistanceAndZoom) {
    // Results run from 0 to 255 and grow with the first argument; a second argument of 1 brings
    // even 7 back to 0.
    EXPECT_EQ(SFXManager::CalculateSfxPriority(0.4f, 0), 0);
    EXPECT_EQ(SFXManager::CalculateSfxPriority(3.25f, 0), 127);
    EXPECT_EQ(SFXManager::CalculateSfxPriority(7, 0), 255);
    EXPECT_EQ(SFXManager::CalculateSfxPriority(7, 1), 0);
}

TEST(ShellUtils, GlidesAPreviewCameraOnlyByAnEntryOfThreeWholeNumbers) {
    TestTables().Load();
    engine::Driver driver;
    // The last number may not be 0, carry a suffix or exceed 32 bits, or the camera gets no
    // animation.
    const std::pair<std::string_view, bool> cases[] = {
        {"5000!0!30", true}, {"5000!0!0", false},  {"orbit", false},      {"", false},
        {"5000!0", false},   {"5000!x!30", false}, {"5000!0!30s", false}, {"5000!0!99999999999", false},
    };
    for (const auto& [entry, glides] : cases) {
        // A new camera for each entry, so that an animation added by an earlier case cannot count
        // for this one.
        engine::Camera& camera = engine::Node::Create("camera").Add<engine::Camera>();
        LogicSceneData scene;
        scene.CameraAnimNameOrData = entry;
        ShellUtils::SetPreviewSceneCameraAnimation(scene, camera);
        EXPECT_EQ(static_cast<bool>(camera.Get<PreviewSceneCameraAnimation>()), glides) << entry;
        if (glides) {
            driver.Run(30);
            EXPECT_NEAR(camera.GetNode().WorldPosition().x, 5000 * ShellUtils::kEngineUnitsPerLogicUnit, 0.01);
            EXPECT_NEAR(camera.GetNode().WorldPosition().y, 0, 0.01);
        }
    }
}

TEST(KeyBinding, NeedsItsModifiersAndNamesTheFirst) {
    KeyBinding binding;
    EXPECT_EQ(binding.GetDisplayValue(), "");
    // The two modifiers asked for must be held, and an extra one does no harm: all three match,
    // but leaving out the last does not. The text names just one of them.
    binding.Change(engine::Key::F10, false, true, true);
    EXPECT_EQ(binding.GetDisplayValue(), "Alt+F10");
    EXPECT_TRUE(binding.MatchesEvent({engine::Key::F10, true, true, true}));
    EXPECT_FALSE(binding.MatchesEvent({engine::Key::F10, false, true, false}));
    EXPECT_EQ(KeyBinding::Escape().GetDisplayValue(), "Escape");
}

} // namespace
