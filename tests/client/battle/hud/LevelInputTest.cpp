/*
 * Drives the battle screen through simulated fingers, mouse buttons and keys, then checks the
 * selections, placement ghosts, pending hydrogen and camera that result. Most tests share a
 * fixture that enters a match and waits until the ship may move, while the ghost test prepares its
 * own save and the hydrogen bar is shown without a match. Map positions pass through Reach to
 * become points for the simulated input. A gesture that placed an order leaves a pending amount
 * until the order is carried out, so a pending amount of 0 is the usual proof that a gesture was
 * cancelled.
 */
#include <gmock/gmock.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicNavPoint.h"
#include "Logic/save/SaveRecordObjects_generated.h"
#include "client/battle/camera/GameCamera.h"
#include "client/battle/effects/LogicUnitsScaleHelper.h"
#include "client/battle/hud/HydrogenBar.h"
#include "client/battle/hud/actions/ModuleButtonInGame.h"
#include "client/battle/hud/actions/ModulePlacementGhost.h"
#include "client/battle/hud/actions/MoveButton.h"
#include "client/battle/input/MapPointer.h"
#include "client/battle/map/ClientNavPoint.h"
#include "client/battle/ships/ClientBattleship.h"
#include "client/battle/ships/FighterModel.h"
#include "client/battle/view/ClientLevel.h"
#include "client/battle/view/ViewUtils.h"
#include "engine/render/world/Label.h"
#include "engine/render/world/Sprite.h"
#include "support/client/BattleClient.h"

namespace {

/// In a match in which the own ship has come to rest.
class LevelInput : public testing::Test {
protected:
    void SetUp() override {
        client.StartAtHome();
        client.EnterMatch("MP_Siege");
        // Without this wait the move button could still refuse, and tests that open movement mode
        // at once would fail.
        client.WaitUntil([this] { return client.Hud().MoveButton->CanStartMoving(); });
    }

    // Looks the ship up again on each call and dereferences it unchecked, so it may only be used
    // once SetUp has entered the match.
    const LogicBattleship& Ship() { return *client.Hud().OwnShip(); }
    /// On a corner of the ship's sector there is neither a ship nor a nav point.
    engine::Vec2 EmptySpace() {
        // A hexagon's corner lies one edge length from its centre, so an offset of EdgeSize - 50
        // along x ends 50 units inside the corner and still within the sector.
        const LogicHexGridMap& map = client.Level().HexGrid;
        return client.Reach(Ship().GetSector()->GetCenterPosition(map) + LogicVector2(map.EdgeSize - 50, 0));
    }
    // Counts the fighter models below the ghosts' root, so 0 means that no ghost with fighters is
    // shown. A ghost without fighters isn't noticed here.
    size_t GhostFighters() {
        return client.Hud().GetLevel().GetPlacementGhostsRoot()->GetAllInChildren<FighterModel>().size();
    }

    // GoogleTest builds a new fixture for each test, so no match, selection or pending order
    // carries over from one test to the next.
    BattleClient client;
};

} // namespace

TEST_F(LevelInput, ModulesAreDraggedOrTappedOutAndCanBeTakenBack) {
    LevelUI& hud = client.Hud();
    ModuleButtonInGame& button = *hud.GetButtonForModule(0);
    const auto fighters = static_cast<size_t>(button.Module->GetData().NumSpawnedFighters);
    const engine::Vec2 spot = EmptySpace();
    // With nothing selected, a tap here only brings up the hint, which also shows that the spot
    // hits neither a ship nor a nav point.
    client.TapAt(spot);
    client.WaitForKey("TID_NO_ACTION_SELECTED");
    for (const LogicVector2 farOff : {LogicVector2(30'000, 0), LogicVector2(-30'000, 0), LogicVector2(0, -30'000)}) {
        EXPECT_FALSE(button.ActivateModuleAtPosition(farOff));
    }

    // While the finger is over the map, the ghost and the cost appear. Back over the button the
    // ghost goes, and letting go there must place nothing.
    client.Press(client.PointOf(button));
    client.MoveTo(spot);
    EXPECT_EQ(GhostFighters(), fighters);
    EXPECT_EQ(hud.GetPendingHydroUseFromSelectedModules(), button.HydrogenCost());
    client.Step(5);
    client.CheckScreen("module-drag");
    client.MoveTo(client.PointOf(button));
    EXPECT_EQ(GhostFighters(), 0u);
    client.Release();
    EXPECT_EQ(hud.PendingHydroAmt(), 0) << "Let go over the bar";

    // Finger 0 keeps dragging while finger 1 taps nearby. The drag is dropped at that tap, so
    // lifting finger 0 over a valid spot no longer places the module.
    client.Press(client.PointOf(button), 0);
    client.MoveTo(spot, 0);
    client.TapAt(spot + engine::Vec2(40, 40), 1);
    client.Release(0);
    EXPECT_EQ(hud.PendingHydroAmt(), 0) << "A second finger's tap cancels";

    client.Tap(button);
    // Negating the position mirrors it through the map's origin, which puts the target out of the
    // module's range. The refused tap keeps the module selected, so it takes the right button to
    // put it down, even over a valid spot.
    client.TapAt(client.Reach(-Ship().GetPosition()));
    client.WaitForKey("TID_INVALID_MODULE_ACTIVATION_POS");
    EXPECT_TRUE(button.IsSelected());
    client.CheckScreen("module-out-of-range");
    client.TapAt(spot, engine::kRightMouseButton);
    EXPECT_FALSE(button.IsSelected());

    for (int use = 1; use <= 2; ++use) {
        client.WaitUntil([&] { return button.IsReady(); });
        // Relies on the digit keys having consecutive codes: slot 0 gives Digit1 and slot 2 would
        // give Digit3.
        client.PressKey(static_cast<engine::Key>(static_cast<int>(engine::Key::Digit1) + button.SlotIndex()));
        // The key has already selected the module, so pressing on the map shows the ghost at once,
        // without a drag from the button.
        client.Press(EmptySpace());
        EXPECT_EQ(GhostFighters(), fighters) << "Also while the last placement's animation runs";
        client.Release();
        EXPECT_EQ(hud.PendingHydroAmt(), button.HydrogenCost());
        EXPECT_FALSE(button.IsReady());
        EXPECT_FALSE(button.IsSelected());
        client.WaitUntilOrdersAreCarriedOut();
        // The total grows by one cost per use: with a cost of 20 it would be 20, then 40. It also
        // proves that the cancelled gestures above used nothing.
        EXPECT_EQ(client.Level().FindParticipant(LocalPlayer().Id())->TotalHydroUsed, use * button.HydrogenCost());
    }
    client.Run(3.1);
    EXPECT_FALSE(hud.GetInChildren<ModulePlacementGhost>()) << "No marker stays behind";
}

TEST(LevelGhosts, ShowAnAreaAGroupForEachEnemyAndTheCommandersAbility) {
    BattleClient client;
    client.StartAtHome(Progress::Veteran, [](LogicHumanPlayerSaveDataT& player) {
        player.ShipManager->LastShipUsedDataIdx = Tables().GetShipByName("Arbalest")->DataIndex();
        // Each owned ship gets both modules, so the one chosen above has them wherever it stands
        // in the list. The call to at() throws if a ship lacks the slot.
        for (const auto& ship : player.ShipManager->OwnedShips) {
            ship->InstalledModules.at(0) = Tables().GetModuleByName("Vendetta")->DataIndex();
            ship->InstalledModules.at(1) = Tables().GetModuleByName("EmpBurst")->DataIndex();
        }
    });
    client.EnterMatch("MP_TeamCollapse");
    LevelUI& hud = client.Hud();
    engine::Node& ghosts = *hud.GetLevel().GetPlacementGhostsRoot();
    const engine::Vec2 spot = client.Reach(hud.OwnShip()->GetPosition()) + engine::Vec2(60, 60);

    // The number serves as both finger and slot: finger 0 holds slot 0 at the spot and finger 1
    // holds slot 1 160 to the left. Neither is lifted, so both ghosts exist together.
    for (const int finger : {0, 1}) {
        client.Press(client.PointOf(*hud.GetButtonAtSlot(finger)), finger);
        client.MoveTo(spot - engine::Vec2(160 * finger, 0), finger);
    }
    client.Settle();
    client.CheckScreen("two-ghosts");
    const int32_t fightersPerEnemy = hud.GetButtonAtSlot(0)->Module->GetData().NumSpawnedFighters;
    // One group is expected for each of three enemies, so 4 fighters per enemy would make 12. The
    // other module's ghost must add none. The signed size matches the signed product.
    EXPECT_EQ(std::ssize(ghosts.GetAllInChildren<FighterModel>()), 3 * fightersPerEnemy);
    EXPECT_TRUE(ghosts.GetInChildren<LogicUnitsScaleHelper>());
    // Escape comes while both fingers are still down, so the releases that follow must not place
    // anything.
    client.PressKey(engine::Key::Escape);
    client.Release(0);
    client.Release(1);
    EXPECT_EQ(hud.PendingHydroAmt(), 0);

    ModuleButtonInGame& ability = *hud.GetButtonAtSlot(LogicModule::SHIP_ABILITY_MODULE_IDX);
    client.WaitUntil([&] { return ability.IsReady(); }, 20);
    client.Drag(client.PointOf(ability), spot);
    // The cooldown is the sign that the ability was really used.
    client.WaitUntil([&] { return ability.Module->IsOnCooldown(); });
}

TEST_F(LevelInput, TheShipMovesToADraggedOrASelectedNavPoint) {
    LevelUI& hud = client.Hud();
    client.Tap(hud.MoveButton);
    // A missed tap leaves movement mode open for another try, whereas a missed drag closes it.
    client.TapAt(EmptySpace());
    client.WaitForKey("TID_INVALID_MOVE_DESTINATION");
    EXPECT_TRUE(hud.IsMovementModeActive()) << "After a tap that missed";
    client.Drag(client.PointOf(hud.MoveButton), EmptySpace());
    EXPECT_FALSE(hud.IsMovementModeActive()) << "After a drag that missed";

    const LogicNavPoint& navPoint = client.FreeNavPointNear(Ship().GetPosition());
    const engine::Vec2 spot = client.Reach(navPoint.GetPosition());
    client.Press(client.PointOf(hud.MoveButton));
    client.MoveTo(spot);
    client.Step(5);
    client.CheckScreen("move-drag");
    client.PressKey(engine::Key::Escape);
    client.Release();
    EXPECT_EQ(hud.PendingHydroAmt(), 0) << "The back key cancels";

    // Taps on the same nav point toggle it: the first selects, the second clears and the third
    // selects again for the move below.
    client.TapAt(spot);
    ASSERT_EQ(hud.SelectedNavpoint(), ClientNavPoint::Of(navPoint));
    client.TapAt(spot);
    EXPECT_FALSE(hud.SelectedNavpoint());
    client.TapAt(spot);
    client.Settle();
    client.CheckScreen("move-selected");
    // Read before the tap, so that the price the player saw is compared with the one the order
    // holds.
    const std::string shownCost = hud.MoveButtonCost->Value;
    client.Tap(hud.MoveButton);
    EXPECT_EQ(std::to_string(hud.PendingHydroAmt()), shownCost);
    client.WaitUntilOrdersAreCarriedOut();
    // The nav point is claimed as soon as the order is carried out, not on arrival, so the ship is
    // still under way for the next check.
    EXPECT_EQ(Ship().ClaimedNavPointID, navPoint.ObjectID);

    client.Press(client.PointOf(hud.MoveButton));
    client.MoveTo(spot);
    EXPECT_FALSE(hud.IsMovementModeActive()) << "Not while the ship is under way";
    client.Release();

    client.TapAt(client.Reach(Ship().GetPosition()));
    EXPECT_EQ(hud.SelectedBattleship(), hud.OwnShipView());
    client.Tap("unfold");
    client.Run(3);
    client.CheckBothWays("participants");
    client.PressKey(engine::Key::Escape);
    EXPECT_FALSE(hud.SelectedBattleship());
}

TEST_F(LevelInput, TheNavPointUnderTheShipShowsNoCostOverItsHull) {
    LevelUI& hud = client.Hud();
    client.Tap(hud.MoveButton);
    client.Step(2);
    // Outside movement mode a hidden cost would prove nothing, so the test stops here if the mode
    // didn't open.
    ASSERT_TRUE(hud.IsMovementModeActive());
    // The fixture's ship is at rest, so the nav point it has claimed is the one beneath it.
    const auto& underShip = *ClientNavPoint::Of(*client.Level().GetNavPointByObjectId(Ship().ClaimedNavPointID));
    const auto& free = *ClientNavPoint::Of(client.FreeNavPointNear(Ship().GetPosition()));
    EXPECT_FALSE(underShip.CostDisplay->IsActive());
    EXPECT_FALSE(underShip.HydroIcon->IsActive());
    EXPECT_TRUE(free.CostDisplay->IsActive());
}

// The key is a tap on the move button after every pending choice is dropped: it opens the choice of a destination,
// and the tap on a nav point that follows moves the ship.
TEST_F(LevelInput, TheMoveKeyChoosesADestinationByTheNextTap) {
    LevelUI& hud = client.Hud();
    const LogicNavPoint& navPoint = client.FreeNavPointNear(Ship().GetPosition());
    const engine::Vec2 spot = client.Reach(navPoint.GetPosition());
    client.TapAt(spot);
    ASSERT_EQ(hud.SelectedNavpoint(), ClientNavPoint::Of(navPoint));
    // Tapping the move button with a nav point selected would order the move at once. The key
    // clears the selection first, so nothing is pending yet.
    client.PressKey(engine::Key::M);
    EXPECT_FALSE(hud.SelectedNavpoint());
    EXPECT_TRUE(hud.IsMovementModeActive());
    EXPECT_EQ(hud.PendingHydroAmt(), 0);

    client.TapAt(spot);
    EXPECT_FALSE(hud.IsMovementModeActive());
    EXPECT_GT(hud.PendingHydroAmt(), 0);
    client.WaitUntilOrdersAreCarriedOut();
    EXPECT_EQ(Ship().ClaimedNavPointID, navPoint.ObjectID);
}

TEST_F(LevelInput, TheMapFollowsFingersAndTheWheel) {
    const GameCamera& camera = *GameCamera::Instance;
    const engine::Vec2 point(300, 500);
    const engine::Vec2 grabbed = MapPointer::ToWorld(point);
    // Measures how far the map has slid beneath a screen point, in world units. Zooming at that
    // point should leave it close to 0.
    const auto drift = [&](engine::Vec2 screen) {
        return glm::distance(engine::Vec2(MapPointer::ToWorld(screen)), grabbed);
    };

    float zoom = camera.GetZoomFactor();
    client.Wheel(point, 2);
    client.Settle();
    EXPECT_LT(camera.GetZoomFactor(), zoom);
    EXPECT_LT(drift(point), 0.05f);

    zoom = camera.GetZoomFactor();
    client.Pinch(point, 200, 150);
    EXPECT_GT(camera.GetZoomFactor(), zoom);
    EXPECT_FALSE(client.Shows(Loc("TID_NO_ACTION_SELECTED"))) << "Neither finger of a pinch taps";

    // The camera has to be at rest here, since the next check allows it to shift by less than
    // 0.01.
    client.Run(2);
    const engine::Vec2 before = camera.GetCameraPosition();
    client.Drag(point, point + engine::Vec2(100, 0), 0.2, engine::kMiddleMouseButton);
    EXPECT_LT(glm::distance(camera.GetCameraPosition(), before), 0.01f);
    // Dragging to the right pulls the map along, so the camera's x falls. It must go on falling
    // after the release.
    client.Drag(point, point + engine::Vec2(100, 0), 0.2);
    const float released = camera.GetCameraPosition().x;
    EXPECT_LT(released, before.x - 1);
    client.Run(0.2);
    EXPECT_LT(camera.GetCameraPosition().x, released) << "A flick carries on";
    EXPECT_FALSE(client.Shows(Loc("TID_NO_ACTION_SELECTED"))) << "A drag is no tap";
}

TEST_F(LevelInput, ABarThatIsTooWideScrollsUnderASidewaysDrag) {
    LevelUI& hud = client.Hud();
    // The wider spacing takes effect through the layout done on an orientation change, followed by
    // a step.
    hud.AdditionalWidthPerModule = 300;
    hud.OnScreenOrientationChanged();
    client.Step();
    const float centre = hud.OwnShipArea->WorldRect().Center().x;
    EXPECT_NEAR(hud.ModuleButtonContainer->WorldRect().Center().x, centre, 1);

    const engine::Vec2 start = client.PointOf(*hud.GetButtonAtSlot(0));
    client.Press(start);
    // The first move is 40 across against 5 along the other axis, which settles the gesture as
    // scrolling. The later 300 off the bar must then not turn it into a module drag.
    client.MoveTo(start + engine::Vec2(40, 5));
    client.MoveTo(start + engine::Vec2(90, 300));
    client.Release();
    EXPECT_GT(hud.ModuleButtonContainer->WorldRect().Center().x, centre + 20);
    EXPECT_EQ(hud.PendingHydroAmt(), 0);
}

TEST_F(LevelInput, KeysPickWhatTheButtonsWouldAndAnUnusedKeyChangesNothing) {
    LevelUI& hud = client.Hud();
    const auto modules = static_cast<int32_t>(Ship().EquippedModules.size());
    ASSERT_LT(modules, 8) << "The fixture needs a digit key without a slot";
    client.PressKey(engine::Key::Digit1);
    EXPECT_EQ(hud.SelectedModuleSlot(), 0);
    // Slots count from 0, so this is the first digit beyond them: with 3 modules, Digit4.
    client.PressKey(static_cast<engine::Key>(static_cast<int32_t>(engine::Key::Digit1) + modules));
    EXPECT_EQ(hud.SelectedModuleSlot(), 0) << "The key of a slot that the ship lacks";
    client.PressKey(engine::Key::Digit1);
    EXPECT_EQ(hud.SelectedModuleSlot(), LevelUI::kNoSlot) << "The same key again puts the module down";

    // Movement mode and a selected module exclude each other, and each key also switches its own
    // choice off again.
    client.PressKey(engine::Key::M);
    EXPECT_TRUE(hud.IsMovementModeActive());
    client.PressKey(engine::Key::Digit1);
    EXPECT_EQ(hud.SelectedModuleSlot(), 0);
    EXPECT_FALSE(hud.IsMovementModeActive()) << "A module ends movement mode";
    client.PressKey(engine::Key::M);
    EXPECT_TRUE(hud.IsMovementModeActive());
    EXPECT_EQ(hud.SelectedModuleSlot(), LevelUI::kNoSlot);
    client.PressKey(engine::Key::M);
    EXPECT_FALSE(hud.IsMovementModeActive());
}

TEST(HydrogenBar, ShowsFullBlocksTheFillingOneAndTheCost) {
    engine::Driver driver;
    HydrogenBar& bar = *driver.Show("battle/hud/HydrogenBar").Get<HydrogenBar>();
    const float unit = bar.HydroBarMaxLength() / 100;
    // Blocks hold 10 each, so 37.4 makes three full ones, 30 wide, and a fourth filled by 7.4. The
    // text drops the fraction. The cost of 50 is more than there is, and its mark stops at the 30
    // of the full blocks.
    bar.Show(37.4f, 100'000, 50);
    EXPECT_EQ(bar.HydroText->Value, "37");
    EXPECT_NEAR(bar.HydroFillTransform_Ready->Width(), 30 * unit, 0.01);
    EXPECT_NEAR(bar.HydroFillTransform_NotReady->X(), 30 * unit, 0.01);
    EXPECT_NEAR(bar.HydroFillTransform_NotReady->Width(), 7.4 * unit, 0.01);
    EXPECT_NEAR(bar.CurrentSelectedModuleHydroCostTransform->Width(), 30 * unit, 0.01);
    EXPECT_TRUE(bar.HydroBarSeparators[3]->IsPlaying());
    EXPECT_FALSE(bar.HydroOverflowAnimator->IsActive());

    bar.Show(100, 100'000, 0);
    EXPECT_TRUE(bar.HydroOverflowAnimator->IsActive());
    bar.Show(0, 0, 0);
    EXPECT_EQ(bar.HydroFillTransform_Ready->Width(), 0);

    // The first amount is in thousandths: 30 less 20 leaves 10. Where the second amount is larger,
    // as with 3 and 5, the result is the full 3 and not a negative number.
    EXPECT_EQ(HydrogenBar::Available(30'000, 20), 10);
    EXPECT_EQ(HydrogenBar::Available(3'000, 5), 3);
}
