/*
 * Keeps the list of HUD messages, oldest first, together with the nodes that show them. Removal
 * goes through RemoveItem, which keeps list and nodes in step, and the order of the list decides
 * how KeepMessagesApart stacks them.
 */
#include <algorithm>

#include "client/shell/Main.h"
#include "client/shell/audio/SFXManager.h"
#include "client/ui/GameUI.h"
#include "client/ui/NotificationItem.h"
#include "client/ui/UIAssets.h"
#include "client/ui/UISound.h"
#include "engine/Prelude.h"

void GameUI::AddHUDMessage(const std::string& msg, bool isError, bool isNotification) {
    const auto repeated = std::ranges::find_if(m_notificationItems,
                                               [&](const auto& item) { return item->NotificationText->Value == msg; });
    // A repeated text replaces its earlier message and so becomes the newest, with a fresh
    // lifetime.
    if (repeated != m_notificationItems.end()) {
        RemoveItem(**repeated);
    }
    // Room is made before adding, so the list does not grow past MaxHUDNotifications.
    while (m_notificationItems.size() >= MaxHUDNotifications) {
        RemoveItem(*m_notificationItems.front());
    }

    const auto item = engine::Instantiate<NotificationItem>(UIAssets::HUDNotificationItemPrefab, TopmostUIRoot);
    item->SetMessage(msg);
    m_notificationItems.push_back(item);
    if (isError) {
        item->NotificationText->Color = Main::Instance->RedPreset;
        PlayUISound(&SFXManager::OnError);
    } else if (isNotification) {
        item->NotificationText->Color = Main::Instance->YellowPreset;
    }
}

bool GameUI::RemoveItem(NotificationItem& item) {
    // An item that the list does not hold is left untouched.
    if (std::erase(m_notificationItems, &item) == 0) {
        return false;
    }
    item.DestroyNode();
    return true;
}

void GameUI::RemoveAllHUDMessages() {
    while (!m_notificationItems.empty()) {
        RemoveItem(*m_notificationItems.back());
    }
}

void GameUI::KeepMessagesApart() {
    // They all head for the same place, so each one pushes the older ones up ahead of it.
    constexpr float kGap = 10;
    // Runs from newest to oldest so that a push carries on up the stack: three messages of height
    // 40, all at 0, end up at 0, 50 and 100.
    for (size_t i = m_notificationItems.size(); i > 1; --i) {
        const engine::Node& newer = m_notificationItems[i - 1]->GetNode();
        engine::Node& older = m_notificationItems[i - 2]->GetNode();
        older.SetY(std::max(older.Y(), newer.Y() + newer.Height() + kGap));
    }
}
