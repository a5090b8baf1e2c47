/*
 * Keeps a scene's turret in two forms, live values and saved bytes, and converts between them.
 * ParseField fills both from a scene's text, and OnAfterDeserialize rebuilds the values from the
 * bytes.
 */
#include "client/tools/editor/EditorOwnedTurretInfo.h"

#include <fmt/format.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/save/FlatBufferHelper.h"
#include "engine/scene/FieldText.h"
#include "match_builder/TurretFactory.h"

void EditorOwnedTurretInfo::SetFromLogicValues(const LogicTurretValues& values) {
    if (!LogicTurretInfo) {
        LogicTurretInfo.emplace();
    }
    LogicTurretInfo->m_stats = values;
}

void EditorOwnedTurretInfo::OnBeforeSerialize() {
    constexpr size_t kBuilderCapacity = 2048;
    if (!LogicTurretInfo || !LogicTurretInfo->m_stats.Appearance) {
        SetFromLogicValues(LogicTurretValues::CreateDefaultWeakTurret());
    }
    m_saveData = SaveToBytes(*LogicTurretInfo, kBuilderCapacity);
}

void EditorOwnedTurretInfo::OnAfterDeserialize() {
    // The weak turret goes in first, so that empty save data still leaves a usable one.
    LogicTurretInfo.emplace().m_stats = LogicTurretValues::CreateDefaultWeakTurret();
    if (!m_saveData.empty()) {
        LogicTurretInfo->LoadFromFB(*SaveBuffer<LogicOwnedTurretInfoSaveData>(m_saveData));
    }
}

void ParseField(std::string_view text, EditorOwnedTurretInfo& turret) {
    const size_t slash = text.find('/');
    const std::string_view name = text.substr(0, slash);
    const auto* appearance = LogicDataTables::Instance->m_lstTurretAppearances.FindByName(name);
    if (!appearance) {
        throw engine::FieldError(fmt::format("there is no turret appearance '{}'", name));
    }
    // "Howitzer/3" gives quality 3, passed on as 2; without a slash it is 1, passed on as 0.
    const int64_t quality = slash == std::string_view::npos ? 1 : engine::ParseInteger(text.substr(slash + 1));
    if (quality < 1 || quality > TurretFactory::kQualities) {
        throw engine::FieldError(fmt::format("a turret's quality is from 1 to {}", TurretFactory::kQualities));
    }
    turret.SetFromLogicValues(TurretFactory::Create(*appearance, static_cast<int32_t>(quality - 1)));
    // The bytes must be filled here, since GameEditor::OnCreated rebuilds its turrets from them
    // and would otherwise put the weak one in place of this.
    turret.OnBeforeSerialize();
}
