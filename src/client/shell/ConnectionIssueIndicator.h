#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

/// The icon that shows once the connection has lagged for a moment.
class ConnectionIssueIndicator : public engine::Component {
public:
    engine::Handle<engine::Image> ConnectionIssueImage;
    float TimeToShow = 0.5f;

    void SetHasConnectionIssue(bool hasIssue) { m_hasConnectionIssue = hasIssue; }

protected:
    void Update() override;

private:
    bool m_hasConnectionIssue = false;
    float m_showTimer = 0;
};
