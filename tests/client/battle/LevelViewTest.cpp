/*
 * Runs the battle view against the shipped tables, without a window of its own to look at. One
 * group checks that the art fits the rows that name it. The larger group shows matches on a
 * BattleStage, steps the engine and compares the view with the logic level behind it, often beside
 * a second, unseen match that must reach the same checksum. The rest covers the camera and the
 * preview scenes. Views are reached through the logic objects' listeners or through engine
 * handles, which turn false once their node is destroyed, and many checks rest on that.
 */
#include <gmock/gmock.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/modes/LevelBehaviorRespawn.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/level/objects/LogicNavPoint.h"
#include "Logic/level/objects/LogicProjectile.h"
#include "Logic/math/LogicTime.h"
#include "client/battle/camera/GameCamera.h"
#include "client/battle/effects/LogicUnitsScaleHelper.h"
#include "client/battle/input/LevelClickHandler.h"
#include "client/battle/map/ClientNavPoint.h"
#include "client/battle/map/RespawnFx.h"
#include "client/battle/ships/BattleshipModel.h"
#include "client/battle/ships/ClientBattleship.h"
#include "client/battle/ships/ClientFighter.h"
#include "client/battle/ships/FighterModel.h"
#include "client/battle/ships/HealthBar.h"
#include "client/battle/ships/RouteIndicator.h"
#include "client/battle/ships/TurretModel.h"
#include "client/battle/view/ClientLevel.h"
#include "client/battle/view/LevelAssets.h"
#include "client/battle/view/ViewUtils.h"
#include "client/battle/weapons/AOEModel.h"
#include "client/battle/weapons/ClientProjectile.h"
#include "client/battle/weapons/DirectDamageModel.h"
#include "client/battle/weapons/ProjectileModel.h"
#include "client/shell/Main.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/NotificationItem.h"
#include "client/ui/models/SimpleRTRenderer.h"
#include "client_lib/ClientApplication.h"
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/world/Label.h"
#include "engine/render/world/Line.h"
#include "engine/render/world/Mesh.h"
#include "engine/render/world/Particles.h"
#include "engine/render/world/Sprite.h"
#include "support/client/BattleStage.h"
#include "support/logic/ShippedTables.h"

using engine::Instantiate;

namespace {

// An absolute tolerance, used for world positions, zoom factors and camera sizes alike.
constexpr float kTolerance = 0.01f;

void ExpectNear(engine::Vec2 actual, engine::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

/// An effect must end and clean up after itself, or a long match would pile them up.
void ExpectPassingEffect(engine::Driver& driver, const std::string& path) {
    // Tables leave the path empty where a row has no effect, so an empty path counts as passed.
    if (!path.empty()) {
        const auto effect = Instantiate(path);
        // A failed ASSERT leaves only this function, so the caller goes on with its remaining
        // effects.
        ASSERT_TRUE(effect) << path;
        driver.GetEngine().Step(0.01);
        // The effect must survive the first short frame, or nobody would see it. It then has ten
        // frames of 0.3 s, about 3 s, to destroy itself.
        EXPECT_TRUE(effect) << path;
        for (int frame = 0; effect && frame < 10; ++frame) {
            driver.GetEngine().Step(0.3);
        }
        EXPECT_FALSE(effect) << path;
    }
}

// Counts the views anywhere below the level's root, so one left behind by an object that is gone
// counts too.
template <class View>
size_t CountViews(const ClientLevel& level) {
    return level.GetLevelRoot()->GetAllInChildren<View>().size();
}

// Steps the unseen match up to the shown one's tick and compares checksums. Both must have been
// created alike, and the unseen one must not be ahead. The check for the match's end keeps the
// loop from hanging when the last tick is reached.
testing::AssertionResult CatchesUpUnchanged(LogicLevel& unseen, const LogicLevel& shown) {
    while (unseen.CurrentTick < shown.CurrentTick && !unseen.MatchEnded()) {
        unseen.NextTick();
    }
    return testing::AssertionResult(unseen.CalculateChecksum() == shown.CalculateChecksum())
           << "Checksums at tick " << shown.CurrentTick;
}

} // namespace

TEST(LevelArt, BattleshipsAgreeWithTheirRows) {
    const LogicDataTables& tables = LoadShippedTables();
    engine::Driver driver;
    for (const LogicBattleshipData& row : tables.m_lstBattleshipData) {
        SCOPED_TRACE(row.Name);
        const auto model = Instantiate<BattleshipModel>("battleships/" + row.Model);
        // The loop below indexes both lists, so a difference in length has to stop the test here.
        ASSERT_EQ(model->TurretSlots.size(), row.TurretPos.size());
        for (size_t i = 0; i < row.TurretPos.size(); ++i) {
            ExpectNear(model->TurretSlots[i]->WorldPosition(), ToWorld(row.TurretPos[i]));
        }
        const auto collider = model->GetInChildren<engine::Collider>();
        // The collider has to follow the row's outline within 3 percent: each corner drawn in to
        // 0.97 lies inside, and pushed out to 1.03 it lies outside. This scales about the model's
        // origin, so the outline must surround it. The sprite has to cover the exact corners.
        for (const LogicVector2 corner : row.TriangleBounds) {
            EXPECT_TRUE(collider->Contains(ToWorld(corner) * 0.97f));
            EXPECT_FALSE(collider->Contains(ToWorld(corner) * 1.03f));
            EXPECT_TRUE(model->ShipSprite->WorldBounds().Contains(ToWorld(corner)));
        }
    }
}

TEST(LevelArt, EveryOtherRowHasItsTemplates) {
    const LogicDataTables& tables = LoadShippedTables();
    engine::Driver driver;
    // A set, because many rows may share an effect and each one takes several frames to play. The
    // first entry is named here directly, not taken from a row.
    std::set<std::string> effects{"fx/velkorisJumpFX"};
    for (const LogicProjectileData& row : tables.m_lstProjectiles) {
        EXPECT_TRUE(Instantiate<ProjectileModel>("projectiles/" + row.Model));
        effects.insert({row.LaunchFX, row.ImpactFX});
    }
    for (const LogicTurretAppearanceData& row : tables.m_lstTurretAppearances) {
        // The firing state is looked up by name, so a model without that clip would fail only when
        // its turret fires.
        EXPECT_TRUE(
            Instantiate<engine::Animator>("turrets/" + row.InGameModel)->HasClip(Main::ShipTurretFireAnimState));
        // An empty name means that the row doesn't use such a model, and the template is then
        // never loaded.
        EXPECT_TRUE(row.Projectile.empty() || Instantiate<ProjectileModel>("projectiles/" + row.Projectile));
        EXPECT_TRUE(row.BeamModel.empty() || Instantiate<DirectDamageModel>("weapons/" + row.BeamModel));
        EXPECT_TRUE(row.AOEImpactFx.empty() || Instantiate<LogicUnitsScaleHelper>(row.AOEImpactFx));
        effects.insert({row.LaunchFx, row.ImpactFx, row.AOEImpactFx});
    }
    for (const LogicWeaponData& row : tables.m_lstWeaponDatas) {
        if (!row.DirectWeaponModel.empty()) {
            const auto beam = Instantiate<DirectDamageModel>("weapons/" + row.DirectWeaponModel);
            // Each overcharge stage has a line of its own in the beam, so the two counts must
            // agree.
            EXPECT_EQ(beam->LineRenderers.size(), row.DPSOverChargeStage.size());
        }
    }
    for (const LogicFighterData& row : tables.m_lstFighterData) {
        const auto model = Instantiate<FighterModel>("fighter/" + row.Model);
        EXPECT_TRUE(model->DestroyedAnimation) << row.Name;
        // A structure must not have trails.
        EXPECT_TRUE(!row.IsStructure() || model->Trails.empty()) << row.Name;
        effects.insert(row.ImpactFx);
        model->DestroyNode();
    }
    for (const LogicEffectAreaData& row : tables.m_lstEffectAreas) {
        const auto model = Instantiate<AOEModel>("effect_areas/" + row.Model);
        // An area whose first lifetime is 0 ticks has no time to show its model, so it needs a
        // final effect to be seen at all.
        EXPECT_TRUE(row.LifetimeTicks.at(0) > 0 || model->FinalEffect) << row.Name << " would strike unseen";
    }
    for (const LogicSpawnerData& row : tables.m_lstSpawners) {
        EXPECT_TRUE(Instantiate<LogicUnitsScaleHelper>("spawners/" + row.Model));
    }
    for (const LogicZoneData& row : tables.m_lstZones) {
        EXPECT_TRUE(Instantiate("zones/level_bg/" + row.LevelBackground));
    }
    // Played only after all rows are read, so that each effect runs once. The empty paths
    // collected on the way are skipped by the helper.
    for (const std::string& effect : effects) {
        ExpectPassingEffect(driver, effect);
    }
}

// The bar stays hidden on an unselected ship at full health. Selection or damage brings it out,
// and the pulse is for damage alone.
TEST(HealthBar, ShowsOnlyWhatThereIsToTell) {
    engine::Driver driver;
    HealthBar& bar = *Instantiate<ClientBattleship>("battle/view/Battleship")->m_Healthbar;
    bar.SetUnitLevel(3);
    bar.SetNormalizedHealth(1);
    EXPECT_FALSE(bar.HealthbarRoot->IsActive());
    EXPECT_FALSE(bar.LevelIndicator->IsActive());

    // Setting the field changes nothing on screen by itself. The call after it repeats the same
    // health so that the bar is laid out again.
    bar.m_selected = true;
    bar.SetNormalizedHealth(1);
    EXPECT_TRUE(bar.HealthbarRoot->IsActive());
    EXPECT_TRUE(bar.LevelIndicator->IsActive());
    EXPECT_FALSE(bar.HealthPulseAnimator->IsPlaying());

    bar.SetNormalizedHealth(0.8f);
    bar.SetHealthText(2880);
    EXPECT_TRUE(bar.HealthPulseAnimator->IsPlaying());
    EXPECT_FLOAT_EQ(bar.HealthIndicator->Scale().x, 0.8f);
    // Thousands are set apart by a space.
    EXPECT_EQ(bar.HealthText->Text, "2 880");

    bar.AttackBoostIndicator->SetActive(true);
    // A single indicator sits in the middle. When a second joins it, the first moves left and the
    // two end up at equal distances from the centre.
    EXPECT_EQ(bar.AttackBoostIndicator->X(), 0);
    bar.DecayIndicator->SetActive(true);
    EXPECT_LT(bar.AttackBoostIndicator->X(), 0);
    EXPECT_FLOAT_EQ(bar.DecayIndicator->X(), -bar.AttackBoostIndicator->X());
}

TEST(LevelView, AShotFliesOnBetweenTicksAndIsFreedOnlyOnce) {
    BattleStage stage;
    stage.ShowMatch("MP_Capture", 100);
    const LogicBattleship& ship = stage.View().LocalPlayerShip->GetShip();
    // The ship is both source and target, since only the shot's view matters here.
    const auto fire = [&]() -> LogicProjectile& {
        return LogicProjectile::LaunchProjectile(Tables().m_lstProjectiles[0], ship, ship, 0, 0);
    };
    // Stops the ticks, while the frames go on.
    ClientApplication::Instance->CurrentLevel.reset();

    LogicProjectile& shot = fire();
    auto& view = dynamic_cast<ClientProjectile&>(*shot.Listener);
    // The prediction covers one tick, from x = 0 to x = 100. The step that follows lasts half a
    // tick, so the view has to be at x = 50.
    view.UpdateClientPrediction({0, 0}, {100, 0});
    stage.GetEngine().Step(Ratio(LogicTime::MillisecondsPerTick, 1000) / 2);
    ExpectNear(view.GetSelectionPosition(), ToWorld({50, 0}));

    shot.DestroyObject();
    // Tells the view once more that its shot is gone. If that put it among the free views twice,
    // the next two shots would share it. The first shot must get this view, and the second a
    // different one.
    view.OnObjectDestroyed();
    EXPECT_EQ(fire().Listener, &view);
    EXPECT_NE(fire().Listener, &view);

    // A preview's spent shot goes back to the preview's views, which the match never draws from.
    auto& picture = *stage.ShowXml(R"(<Image size="928 492"/>)").Get<engine::Image>();
    std::shared_ptr<ClientLevel> preview;
    engine::Handle<SimpleRTRenderer> renderer;
    // Fills in both the level and the renderer, which the caller then owns or holds.
    ShellUtils::ReCreateBattleshipScene(Tables().GetShipByIndex(0), preview, renderer, picture);
    const LogicBattleship& previewShip = preview->LocalPlayerShip->GetShip();
    const auto firePreview = [&]() -> LogicProjectile& {
        return LogicProjectile::LaunchProjectile(Tables().m_lstProjectiles[0], previewShip, previewShip, 0, 0);
    };
    LogicProjectile& previewShot = firePreview();
    auto& previewView = dynamic_cast<ClientProjectile&>(*previewShot.Listener);
    previewShot.DestroyObject();
    previewView.OnObjectDestroyed();
    // The match is asked first, because a pool shared by both levels would hand out the preview's
    // view here. The next line shows that the view did go back to the preview's own pool.
    EXPECT_NE(fire().Listener, &previewView);
    EXPECT_EQ(firePreview().Listener, &previewView);
}

TEST(LevelView, FollowsEveryModeWithoutChangingIt) {
    // Late enough for fighters and shots to be about.
    constexpr int32_t kMidFight = 700;
    BattleStage stage;
    for (const std::string& mode : MultiplayerLevelNames()) {
        SCOPED_TRACE(mode);
        const LogicLevel& shown = stage.ShowMatch(mode, kMidFight);
        // Created the same way as the shown match but never given a view, so a difference in
        // checksum can only come from showing it.
        const auto unseen = BattleStage::CreateMatch(mode);
        // The checksums are compared after each frame, so a failure names a tick close to the
        // cause. 100 frames of 0.06 s make 6 s.
        for (int frame = 0; frame < 100; ++frame) {
            stage.GetEngine().Step(0.06);
            ASSERT_TRUE(CatchesUpUnchanged(*unseen, shown));
        }

        // Counted from the logic side, to catch both a fighter without a view and a view that
        // outlived its fighter.
        size_t fighters = 0;
        shown.IterateThroughAllFighters([&](const LogicFighter& fighter) {
            ++fighters;
            // The listener of a shown fighter is its view. The cast throws if something else is
            // attached.
            ExpectNear(dynamic_cast<ClientFighter&>(*fighter.Listener).GetSelectionPosition(),
                       ToWorld(fighter.GetPosition()));
        });
        EXPECT_EQ(CountViews<ClientFighter>(stage.View()), fighters);
        EXPECT_EQ(CountViews<ClientProjectile>(stage.View()), shown.SortedProjectiles.size());
        // Views are used again for later shots. Raising the order on each use would let it climb,
        // so all of them must have the same value.
        for (const auto& view : stage.View().GetLevelRoot()->GetAllInChildren<ClientProjectile>()) {
            EXPECT_EQ(view->GetInChildren<engine::Sprite>()->SortingOrder, 32767) << "A reused view was raised again";
        }
        stage.WatchTheFight(0.46f);
        stage.CheckScreen("view_" + mode);
        stage.Resize(BattleStage::kLandscape);
        stage.WatchTheFight(0.38f);
        stage.CheckScreen("view_wide_" + mode);
        // The stage serves all modes, so it goes back to portrait before the next one is shown.
        stage.Resize(BattleStage::kPortrait);
    }
}

TEST(LevelView, AWholeMatchEndsAsItWouldUnseen) {
    // Bounds the loop in case the match never ends: 2000 frames of 0.3 s are 600 s.
    constexpr int kMostFrames = 2000;
    BattleStage stage;
    const LogicLevel& shown = stage.ShowMatch("MP_Capture");
    const auto unseen = BattleStage::CreateMatch("MP_Capture");
    for (int frame = 0; frame < kMostFrames && !shown.MatchEnded(); ++frame) {
        stage.GetEngine().Step(0.3);
        ASSERT_TRUE(CatchesUpUnchanged(*unseen, shown));
    }
    // The unseen match is the one asked, since it must come to its end by itself at the same tick.
    // This also fails if the frames ran out first.
    EXPECT_TRUE(unseen->MatchEnded());
}

TEST(LevelView, ALostShipExplodesAndReturnsWithANewView) {
    BattleStage stage;
    LogicLevel& level = stage.ShowMatch("MP_Capture", 100);
    ClientLevel& view = stage.View();
    // A handle and not a reference, because the view is destroyed below and the test asks whether
    // it is gone.
    const engine::Handle<ClientBattleship> first = view.LocalPlayerShip;
    LogicBattleship& ship = first->GetShip();
    const LevelAssets& assets = LevelAssets::Current();
    // The local player's ship has a colour of its own, apart from that of its team mates.
    EXPECT_EQ(first->PlayerColor(), assets.OwnPlayerColor);
    EXPECT_EQ(view.GetPlayerColor(0, ship.TeamID), assets.FriendlyTeamColor);
    // Teams are 0 and 1, so this picks the other one.
    EXPECT_EQ(view.GetPlayerColor(0, 1 - ship.TeamID), assets.EnemyTeamColor);
    // Team -1 belongs to nobody and is drawn in no colour at all.
    EXPECT_EQ(view.GetPlayerColor(0, -1), engine::Color::Clear());
    first->SetSelected(true);
    stage.Run(0.3);
    stage.CheckScreen("view_selected");

    // Fetched beforehand, because the model can no longer be reached once the ship's view is gone.
    const engine::Handle<engine::Node> explosion = first->GetModel()->DestroyedAnimation;
    ship.DestroyObject();
    // Four steps of 0.25 s follow the explosion through its first second.
    for (int moment = 0; moment < 4; ++moment) {
        stage.Run(0.25);
        stage.CheckScreen(fmt::format("view_explosion_{}", moment));
    }
    EXPECT_FALSE(first);
    EXPECT_FALSE(view.LocalPlayerShip);
    // The explosion has outlived the view it came from, so it must not be a child of the ship's
    // node at this point.
    EXPECT_TRUE(explosion->IsActiveInHierarchy());
    EXPECT_EQ(CountViews<RespawnFx>(view), 1u);

    // Waits on the logic's own list, so the test doesn't depend on how long a respawn takes.
    while (!level.RespawnBehavior->RespawningBattleships.empty()) {
        stage.GetEngine().Step(0.1);
    }
    stage.Run(0.2);
    stage.CheckScreen("view_respawn");
    // Leaves the respawn effect and the old explosion time to end, so that the checks below find
    // neither.
    stage.Run(1.2);
    // The logic brings back the same ship object and only the view is new, so references to the
    // ship stay valid across its loss.
    EXPECT_EQ(&view.LocalPlayerShip->GetShip(), &ship);
    EXPECT_EQ(ship.Listener, view.LocalPlayerShip.Get());
    EXPECT_EQ(CountViews<RespawnFx>(view), 0u);
    EXPECT_FALSE(explosion);

    // Held as a handle, to see that the whole tree of nodes goes away with the level.
    const auto root = view.GetLevelRoot();
    view.Unload();
    stage.Step();
    EXPECT_FALSE(root);
    EXPECT_FALSE(LevelClickHandler::Instance);
    // Unloading has to detach the views, or the logic would go on calling a view that no longer
    // exists.
    EXPECT_EQ(ship.Listener, nullptr);
}

TEST(LevelView, ASentMoveShowsFaintlyUntilItsTimeRunsOut) {
    constexpr float kFrame = 0.25f;
    BattleStage stage;
    stage.ShowMatch("MP_Capture", 100);
    // The application's pointer is dropped next, and this share keeps the level alive without it.
    const std::shared_ptr<ClientLevel> view = stage.View().Share();
    // Stops the ticks, so that the server never starts the move.
    ClientApplication::Instance->CurrentLevel.reset();
    ClientBattleship& ship = *view->LocalPlayerShip;
    // Ends any move already under way, so that the route seen below can only be the pending one.
    ship.GetShip().GetMoveScript().StopMovement();
    const RouteIndicator& route = *ship.GetNode().GetInChildren<RouteIndicator>();

    ship.OnMoveCommandSent({1, 2});
    // Runs up to the last frame before the limit, and the step after the loop reaches it. A
    // quarter of a second is exact in binary, so the sum doesn't drift.
    for (float shown = kFrame; shown < ClientBattleship::MaxTimeToShowPendingMoveCommand; shown += kFrame) {
        stage.GetEngine().Step(kFrame);
        ASSERT_TRUE(route.Line->IsEnabled()) << "after " << shown << " s";
        // The faint line sets a move that was only sent apart from one the server has confirmed.
        EXPECT_FLOAT_EQ(route.Line->StartColor.a, 0.25f);
    }
    stage.GetEngine().Step(kFrame);
    EXPECT_FALSE(route.Line->IsEnabled());
    EXPECT_FALSE(route.ArrowLine->IsEnabled());
}

// The message always carries the leader's score. With 5 to 2, team 0 is told that it attacks with
// 5, and team 1 that it defends against 5, in red. A tie has a text of its own without a score.
TEST(LevelView, TellsEachSideOfASiegeWhoLeads) {
    BattleStage stage;
    stage.ShowMatch("MP_Siege", 100);
    ClientLevel& view = stage.View();
    const auto withScore = [](const char* key, const char* score) {
        std::string text = Loc(key);
        // Throws if the text has no placeholder, so a translation that lost it fails here.
        return text.replace(text.find("{0}"), 3, score);
    };
    struct Case {
        int8_t LocalTeam;
        int32_t Team0Score, Team1Score;
        std::string Text;
        bool IsError;
    };
    // The leader is team 0 in the second and third case and team 1 in the last two, so a view that
    // always favoured one side would be caught.
    const Case cases[] = {
        {0, 3, 3, Loc("TID_SIEGE_STAGE_DRAW"), false},
        {0, 5, 2, withScore("TID_SIEGE_STAGE_ATTACK", "5"), false},
        {1, 5, 2, withScore("TID_SIEGE_STAGE_DEFEND", "5"), true},
        {1, 2, 4, withScore("TID_SIEGE_STAGE_ATTACK", "4"), false},
        {0, 2, 4, withScore("TID_SIEGE_STAGE_DEFEND", "4"), true},
    };
    for (const Case& test : cases) {
        view.LocalPlayerTeam = test.LocalTeam;
        view.ShowSiegeMessage_ShipSpawning(test.Team0Score, test.Team1Score);
        const auto messages = GameUI::Instance->TopmostUIRoot->GetAllInChildren<NotificationItem>();
        // Needed before back(), which is undefined on an empty list. Messages of earlier cases may
        // still be there, and the newest is the last.
        ASSERT_FALSE(messages.empty());
        const engine::Text& shown = *messages.back()->NotificationText;
        EXPECT_EQ(shown.Value, test.Text);
        EXPECT_EQ(shown.Color == Main::Instance->RedPreset, test.IsError) << test.Text;
    }
}

// The flight at the start is skipped when the match is already running: the camera has its zoom
// and place at once, without a frame to move in.
TEST(LevelCamera, AMatchEnteredLateStartsAtTheOwnShip) {
    BattleStage stage;
    stage.ShowMatch("MP_Capture", 60);
    const ClientBattleship& ship = *stage.View().LocalPlayerShip;
    EXPECT_NEAR(GameCamera::Instance->GetZoomFactor(), 0.4f, kTolerance);
    // A ship under way is looked at where it is heading, not where it is now.
    ExpectNear(GameCamera::Instance->GetNode().WorldPosition(), ship.GetBattleshipPositionOrMoveToTarget());
}

TEST(LevelView, NavPointsAndFiringArcsShowWhatIsInReach) {
    BattleStage stage;
    LogicLevel& level = stage.ShowMatch("MP_Collapse", 100);
    ClientBattleship& ship = *stage.View().LocalPlayerShip;
    ClientNavPoint& point = *stage.View().GetLevelRoot()->GetAllInChildren<ClientNavPoint>().back();
    // The cost belongs to the ship that asks, so it is read only after an update for this ship.
    point.UpdateMovementVisibility(true, &ship);
    const int32_t cost = point.MoveCost();
    // The last case below uses a capacity of one less than the cost, which has to be at least 1.
    ASSERT_GT(cost, 1);

    struct Case {
        int32_t Stored, Capacity;
        bool IsReachable;
        float CostAlpha;
    };
    // With a cost of 3 the cases are 3 stored of 3, 2 of 3, and 0 of 2. The first can move now.
    // The second has to wait, so its cost is dimmed. The third could never hold enough, so no cost
    // is shown.
    for (const Case& test : {Case{cost, cost, true, 0.75f}, {cost - 1, cost, false, 0.25f}, {0, cost - 1, false, 0}}) {
        level.InitializeHydrogen(0, test.Capacity, 100);
        // The stored amount is kept in thousandths, while capacity and cost are whole numbers.
        ship.GetShip().SetStoredHydroFP(test.Stored * 1000);
        point.UpdateMovementVisibility(true, &ship);
        EXPECT_EQ(point.Regular->IsActive(), test.IsReachable);
        EXPECT_EQ(point.MoveDisabled->IsActive(), !test.IsReachable);
        // A hidden label counts as alpha 0, which lets one number describe all three cases.
        EXPECT_EQ(point.CostDisplay->IsActive() ? point.CostDisplay->Color.a : 0, test.CostAlpha);
    }

    // Builds the arc under a fresh node each time and returns its vertices, so that arcs can be
    // compared by their shape.
    const auto drawArc = [](int32_t degrees) {
        engine::Node& root = engine::Node::Create("arcs");
        TurretModel::CreateVizMesh({.MaxFiringRange = 500, .FiringArc = degrees}, {root, {}, 0, root});
        return root.GetInChildren<engine::Mesh>()->Vertices;
    };
    // An arc as narrow as 14 degrees isn't drawn.
    EXPECT_EQ(drawArc(14).size(), 0u);
    // Anything above a full circle is treated as 360 degrees. Without that limit the largest int
    // would ask for an enormous mesh.
    EXPECT_EQ(drawArc(INT32_MAX).size(), drawArc(360).size());
    const auto quarter = drawArc(90);
    // The vertices come in pairs, 18 of them for 90 degrees.
    ASSERT_EQ(quarter.size(), 2u * 18);
    // A range of 500 is 1 in world units, and the arc is centred on straight up. A quarter circle
    // therefore runs from 45 to 135 degrees, with x going from 0.707 to -0.707 at the same height.
    ExpectNear(quarter[1].Position, {0.707f, 0.707f});
    ExpectNear(quarter.back().Position, {-0.707f, 0.707f});
}

TEST(LevelCamera, FliesInAndThenObeysFingersScriptsAndClips) {
    BattleStage stage;
    const LogicLevelData& row = stage.ShowMatch("MP_Capture").GetLevelData();
    GameCamera& camera = *GameCamera::Instance;
    // The table holds zooms in percent: the flight starts at the first and ends at the second.
    EXPECT_NEAR(camera.GetZoomFactor(), Ratio(row.IntroCamZoomsPT[0], 100), kTolerance);
    // The extra 0.1 s makes sure the flight is over, whatever the rounding of frames.
    stage.Run(Ratio(row.IntroCamAnimTimeTicks, LogicTime::TicksPerSecond) + 0.1);
    EXPECT_NEAR(camera.GetZoomFactor(), Ratio(row.IntroCamZoomsPT[1], 100), kTolerance);

    const engine::Vec2 fingers{200, 600};
    // Remembered before the zoom: the point of the map under the fingers must stay there while the
    // size changes.
    const engine::Vec2 underFingers = camera.GetCamera().ScreenToWorld(fingers);
    // Far more than is needed, so the zoom has to stop at its limit.
    stage.Wheel(fingers, 50);
    stage.Run(0.5);
    EXPECT_FLOAT_EQ(camera.GetCamera().OrthographicSize, camera.MinOrthoSize);
    ExpectNear(camera.GetCamera().ScreenToWorld(fingers), underFingers);

    // Beyond the map's bounds the camera is drawn back, smoothly.
    const float bound = camera.LookAtBounds(camera.GetZoomFactor()).Max().x;
    // Makes sure that 60 lies well outside, so there is room between the two for the next check.
    EXPECT_LT(bound, 50);
    camera.SetLookAtPoint({60, 0}, false);
    stage.Step();
    // After one frame the camera is already on its way back but hasn't jumped to the bound.
    EXPECT_THAT(camera.GetCameraPosition().x, testing::AllOf(testing::Gt(bound + 1), testing::Lt(60)));
    stage.Run(1);
    EXPECT_NEAR(camera.GetCameraPosition().x, bound, kTolerance);

    camera.QueueCameraInterpolation(LogicTime::TicksPerSecond / 2, {1000, 2000}, 0.5f);
    // INT32_MAX in both coordinates means that the position is kept. After 0.6 s the first move of
    // 0.5 s is done and this one still runs, so the camera stays at the first target and the drag
    // is ignored. The target (1000, 2000) is (2, 4) in world units.
    camera.QueueCameraInterpolation(LogicTime::TicksPerSecond, {INT32_MAX, INT32_MAX}, 0.5f);
    stage.Run(0.6);
    stage.Drag(fingers, fingers + 100.0f);
    ExpectNear(camera.GetCameraPosition(), {2, 4});

    // The second move would otherwise still be running when the clips start.
    camera.StopAllMoves();
    for (const char* clip : {"camera_T1_intro", "camera_T2_intro", "camera_T3_intro"}) {
        camera.PlayCustomAnimation(clip, 0.99f);
        ASSERT_TRUE(camera.CustomAnimation->IsPlaying(clip));
        stage.WaitUntil([&] { return !camera.CustomAnimation->IsEnabled(); });
        // Taken right after the clip switches itself off. The next frame is driven by the normal
        // camera again, and it must carry on from the same size.
        const float size = camera.GetCamera().OrthographicSize;
        stage.Step();
        EXPECT_NEAR(camera.GetCamera().OrthographicSize, size, kTolerance) << "The camera jumped after " << clip;
    }
}

// The scenes follow one another in the same level pointer and renderer, as they would in one
// picture on screen, so each also tests that the previous scene is replaced properly.
TEST(PreviewScenes, EachPlaysInItsPictureAndNowhereElse) {
    constexpr int32_t kTicks = 160;
    constexpr int32_t kTicksBetweenChecks = 20;
    BattleStage stage;
    auto& picture = *stage.ShowXml(R"(<Image size="928 492"/>)").Get<engine::Image>();
    std::shared_ptr<ClientLevel> level;
    engine::Handle<SimpleRTRenderer> renderer;
    for (const LogicSceneData& scene : Tables().m_lstSceneData) {
        ShellUtils::RecreateClientScene(&scene, level, renderer, picture);
        for (int32_t tick = 1; tick <= kTicks; ++tick) {
            // Rendering takes far longer than the rest.
            renderer->EnableRTRenderer = tick % kTicksBetweenChecks == 0;
            // The scene's logic is stepped by hand, one tick for each frame.
            level->GetLogicLevel()->NextTick();
            stage.GetEngine().Step(0.051);
            if (renderer->EnableRTRenderer) {
                // Reached at ticks 20, 40 and so on up to 160, so eight pictures are compared for
                // each scene.
                stage.CheckScreen(fmt::format("preview_{}_{:03}", scene.Name, tick));
            }
        }
        for (const auto& drawable : level->GetLevelRoot()->GetAllInChildren<engine::Drawable>()) {
            // The shift binds tighter than the &, so this tests the single bit of the drawable's
            // layer. The battle camera must not draw that layer, or the preview would appear in
            // the match as well.
            ASSERT_FALSE(GameCamera::Instance->GetCamera().CullingMask >> drawable->GetNode().Layer & 1)
                << drawable->GetNode().Path();
        }
    }

    const auto firstRenderer = renderer;
    // Made from the raw pointer, so it doesn't keep the old scene alive and can show that it was
    // destroyed.
    const engine::Handle<ClientLevel> lastScene = level.get();
    ShellUtils::ReCreateBattleshipScene(Tables().GetShipByIndex(0), level, renderer, picture);
    stage.Step(5);
    stage.CheckScreen("preview_ship");
    // The renderer is used again for the ship while the level is replaced.
    EXPECT_EQ(renderer, firstRenderer);
    EXPECT_FALSE(lastScene);
    EXPECT_FLOAT_EQ(level->LocalPlayerShip->ModelRoot->Rotation(), -45);
}
