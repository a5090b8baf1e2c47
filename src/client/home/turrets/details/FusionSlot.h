#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

class DialogContent;
class TurretQualityIndicator;

/// A place for one of the stored turrets that a fusion uses up.
class FusionSlot : public engine::Component {
public:
    static constexpr int kEmpty = -1;

    engine::Handle<engine::Image> TurretImage;
    engine::Handle<TurretQualityIndicator> RequiredQuality;
    int IndexOnPlayerInventory = kEmpty;

    void SetMinimumQuality(int zeroBasedQuality);
    bool IsEmpty() const { return IndexOnPlayerInventory == kEmpty; }

    void OnButtonClicked();
    /// Refuses a turret that is not good enough, and asks before it takes one that is too good.
    void SetTurretIndex(int idx);
    void DoSet(int idx);
    /// Closes its picker and its question too.
    void Remove();

private:
    int m_minReqTurretQualityZeroBased = 0;
    engine::Handle<DialogContent> m_picker;
    engine::Handle<DialogContent> m_question;
};
