/*
 * Turns one objective into a row of text, a progress bar and a claim button, and sends the claim
 * to the server. SetObjective remembers which list the objective came from and its position there,
 * and OnClaimButtonClicked sends just these two values. The row changes nothing itself when
 * claimed; it shows new data when SetObjective is called again.
 */
#include "client/home/research/ObjectiveItem.h"

#include <string>

#include "Logic/data/LogicDataTables.h"
#include "Logic/messages/RewardMessages.h"
#include "Logic/player/progress/LogicObjectiveManager.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ObjectiveItem, Description, Progress, RPReward, Fillbar, ClaimButton, OnClaimButtonClicked);

namespace {

std::string DescribeObjective(const LogicObjective& objective) {
    using enum LogicObjectiveType;
    const std::string target = ShellUtils::FormatPriceForDisplay(objective.TargetProgress);
    // The type decides which table this row belongs to: battleships, modules or levels. It is
    // therefore used only inside the matching case, and the types without a subject ignore it.
    const int32_t row = objective.RefObjectDataIdx;
    switch (objective.ObjectiveType) {
        case GetWinsWithBattleship:
            return Loc("TID_OBJ_WIN_COMBAT_WITH_SHIP", target, Loc(Tables().m_lstBattleshipData[row].TID));
        case GetWinsWithModule:
            return Loc("TID_OBJ_WIN_COMBAT_WITH_MODULE", target, Loc(Tables().m_lstModuleData[row].TID));
        case PlayWithModule:
            return Loc("TID_OBJ_PLAY_COMBAT_WITH_MODULE", target, Loc(Tables().m_lstModuleData[row].TID));
        case GetWins: return Loc("TID_OBJ_WIN_ANY", target);
        case GetWinsInSpecificGameMode:
            return Loc("TID_OBJ_WIN_IN_GAME_MODE", target, Loc(Tables().m_lstLevels[row].TextHeader));
        case GetWinsWithTeammate: return Loc("TID_OBJ_WIN_WITH_TEAMMATE", target);
        // A type without a text gets an empty description, while the rest of the row is still
        // filled in.
        default: return {};
    }
}

} // namespace

void ObjectiveItem::SetObjective(const LogicObjective& objective, int32_t idx, bool onHighFreqList) {
    m_idx = idx;
    m_onHighFreqList = onHighFreqList;

    const int32_t current = objective.CurrentProgress;
    const int32_t target = objective.TargetProgress;
    Progress->SetText(fmt::format("{} / {}", current, target));
    // A complete objective gets a full bar without a division. Otherwise 3 of 10 fills 0.3; the
    // cast keeps the integer division from giving 0.
    Fillbar->FillAmount = objective.IsComplete() ? 1 : static_cast<float>(current) / static_cast<float>(target);
    RPReward->SetText(std::to_string(objective.RewardRP));
    Description->SetText(DescribeObjective(objective));
    ClaimButton->SetActive(objective.IsComplete());
}

void ObjectiveItem::OnClaimButtonClicked() {
    LogicMessageClaimObjective request;
    // Position 0 exists in both lists, so the index identifies an objective only together with
    // this flag.
    request.OnHighFreqList = m_onHighFreqList;
    request.MsgIdx = m_idx;
    SendToServer(request);
}
