/*
 * Checks the small windows that hang on other elements: where they stand, what closes them, and
 * what the menu for a player offers. GameUI keeps the open ones in Popups, and a new popup or
 * dialog clears that list except for a parent or a spared popup. The handles turn false when their
 * popup is destroyed. The last test fills its menu directly through CreatePlayerPopupOptions, and
 * needs a TestClient because the options depend on the local player.
 */
#include <gmock/gmock.h>

#include "Logic/data/LogicPlayerInfo.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/ui/UIAssets.h"
#include "client/ui/popups/ActionsPopup.h"
#include "client/ui/popups/GenericInfoPopup.h"
#include "client/ui/popups/GenericUIHighlight.h"
#include "support/client/TestClient.h"
#include "support/client/UIStage.h"

TEST(Popups, StayOnTheScreenAndCloseWhenTheirAnchorScrolls) {
    UIStage stage;
    engine::Node& anchor = stage.AddToHUD(R"(<Node anchor="bottom-left" size="10"/>)");
    const auto popup = stage.UI.AddGenericInfoPopup("Something worth knowing", &anchor);
    stage.Settle();
    // WorldRect is in pixels, and the factor turns it into reference units. The anchor sits in the
    // very corner, so the popup is pushed inward until it is 20 units from both edges.
    const engine::Vec2 corner =
        popup->TransformToKeepOnScreen->WorldRect().Min() / GameUI::GetUIXCoordinateConvertFactor();
    EXPECT_NEAR(corner.x, 20, 0.1);
    EXPECT_NEAR(corner.y, 20, 0.1);

    // Two moves of 6 units each. The first is tolerated and the second closes the popup, so the
    // distance adds up from where the anchor stood at first.
    anchor.SetY(6);
    stage.Settle();
    EXPECT_TRUE(popup);
    anchor.SetY(12);
    stage.Settle();
    EXPECT_FALSE(popup);
}

TEST(Popups, ANewOneClosesAllButItsParentAndADialogAllButTheSparedOne) {
    UIStage stage;
    const auto parent = stage.UI.AddGenericInfoPopup("parent", nullptr);
    const auto child = engine::Instantiate<GenericInfoPopup>(UIAssets::InfoPopupPrefab);
    // Naming the parent keeps it open; otherwise the new popup would close it and one would be
    // left.
    stage.UI.AddPopup(*child, nullptr, parent);
    stage.Settle();
    EXPECT_EQ(stage.UI.Popups.size(), 2u);

    // Has to be set before the dialog opens, because it is the opening that closes the popups.
    stage.UI.IgnoreClosePopupOn = child;
    stage.UI.ShowSimpleDialog("Title", "text");
    stage.Settle();
    EXPECT_FALSE(parent);
    // Being spared holds for the dialog only: a tap on the popup itself still closes it.
    stage.Tap(child->TransformToKeepOnScreen);
    stage.Settle();
    EXPECT_FALSE(child);
    EXPECT_TRUE(stage.UI.Popups.empty());
}

TEST(Popups, AHeadingTogglesItsExplanationAndAHighlightEndsByItself) {
    UIStage stage;
    engine::Node& heading =
        stage.AddToHUD(R"(<Include template="widgets/SectionHeading" DescriptionPopupTID="TID_CANCEL"/>)");
    for (const bool isShown : {true, false}) {
        stage.Tap(heading);
        stage.Settle();
        EXPECT_EQ(stage.Shows("Cancel"), isShown);
    }

    GenericUIHighlight::AddToElementForLimitedTime(9, heading);
    // The second highlight takes the place of the first, with its own time. Were the nine seconds
    // still counting, one would remain at the end.
    GenericUIHighlight::AddToElementForLimitedTime(1, heading);
    stage.Settle();
    EXPECT_EQ(heading.GetAllInChildren<GenericUIHighlight>().size(), 1u);
    stage.Run(1);
    EXPECT_FALSE(heading.GetInChildren<GenericUIHighlight>());
}

TEST(Popups, ThePlayerMenuOffersWhatTheRolesAllow) {
    using enum AllianceMemberRole;
    TestClient client;
    client.StartAtHome();
    constexpr int64_t kMine = 7;
    // Any id but the local player's own will do for the other, and the next number is sure to
    // differ.
    const int64_t me = LocalPlayer().Id();
    const int64_t other = me + 1;
    LocalPlayer().AllianceId = kMine;

    // A leader may promote, demote and kick in the own corporation, but an elder has no power over
    // another elder. The chat leaves out the view of the own corporation, though not that of a
    // different one. An alliance of 0 means none, and then an elder may invite while a plain
    // member may not.
    const struct {
        AllianceMemberRole myRole;
        int64_t player;
        int64_t alliance;
        AllianceMemberRole role;
        bool isChat;
        std::vector<std::string> actions;
    } cases[] = {
        {Leader, me, kMine, Member, false, {"YOUR_PROFILE", "VIEWCORP"}},
        {Leader, other, kMine, CoLeader, true, {"VIEW", "PROMOTE", "DEMOTE", "KICK"}},
        {Elder, other, kMine, Elder, false, {"VIEW", "VIEWCORP"}},
        {Leader, other, kMine + 1, Member, true, {"VIEW", "VIEWCORP"}},
        {Elder, other, 0, Member, false, {"VIEW", "INVITE"}},
        {Member, other, 0, Member, false, {"VIEW"}},
    };
    for (const auto& each : cases) {
        LocalPlayer().AllianceRole = each.myRole;
        LogicPlayerInfo card;
        card.PlayerID = each.player;
        card.AllianceID = each.alliance;
        card.AllianceRole = each.role;
        const auto menu = engine::Instantiate<ActionsPopup>(UIAssets::ActionsPrefab);
        GameUI::CreatePlayerPopupOptions(card, *menu, each.isChat, false);

        const auto labels = menu->GetAllInChildren<engine::Text>();
        // An ASSERT, since the loop below indexes both lists by the same number.
        ASSERT_EQ(labels.size(), each.actions.size()) << each.actions.back();
        for (size_t i = 0; i < labels.size(); ++i) {
            // Compared by place, so the order of the actions counts as well.
            EXPECT_EQ(labels[i]->Value, Loc("TID_PLAYER_DETAILS_" + each.actions[i]));
        }
    }
}
