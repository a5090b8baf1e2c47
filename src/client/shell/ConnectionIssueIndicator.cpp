/*
 * Shows the icon once the issue has lasted longer than TimeToShow without a break, measured in
 * unscaled time.
 */
#include "client/shell/ConnectionIssueIndicator.h"

#include "engine/Prelude.h"

ENGINE_COMPONENT(ConnectionIssueIndicator, ConnectionIssueImage, TimeToShow);

void ConnectionIssueIndicator::Update() {
    m_showTimer = m_hasConnectionIssue ? m_showTimer + engine::Time::UnscaledDelta() : 0;
    ConnectionIssueImage->SetActive(m_showTimer > TimeToShow);
}
