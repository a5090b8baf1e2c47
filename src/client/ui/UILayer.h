#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class DialogFrame;
class ModalBackground;

/// From the back to the front.
enum class UILayerType {
    UILayer_HUD,
    UILayer_HUDWithBlur,
    UILayer_LoadingScreen,
    UILayer_BlockingModalDialog,
    UILayer_Popups,
    UILayer_Messages,
    UILayer_TopmostPersistent,
};
inline constexpr size_t kNumUILayers = 7;

/// One canvas of the interface. It keeps its children inside the safe zone and, when it is modal, treats them as a
/// stack with the dimming just beneath the topmost.
class UILayer : public engine::Component {
public:
    /// The distance in sort order between two layers, and between two dialogs.
    static constexpr int kSortOrderStep = 100;

    /// What the children are placed under: the layer itself, or its copy of the safe zone.
    engine::Handle<engine::Node> Root;
    bool PersistChildrenBetweenSolarSystemTransitions = false;

    /// The layer that a node is on.
    static engine::Handle<UILayer> FindUILayerForObject(const engine::Node& node);

    void Initialize(const std::string& name, int sortOrder, bool interactive, bool respectSafeZone);
    void SetModal();
    void SetScaleFactor(float factor);
    /// Draws the layer that much above its own sort order.
    void SetLift(int extraSortOrder);
    void OnScreenDimentionsChanged();
    void RefreshSafeArea();
    /// In pixels.
    float GetSafeZoneBottomY() const;

    void AddObject(engine::Node& obj, bool setFirstSibling = false);
    bool ContainsObject(const engine::Node& obj) const;
    void OnLevelTransition();

    // The modal stack

    void UpdateModal();
    void CloseLastModalDialog();
    void CloseAllLayerModalDialogs();
    void OnBackgroundClicked();
    int GetNumModalChildren() const;
    engine::Handle<DialogFrame> GetBottomModalDialog() const;
    bool HasOpenChildren() const;
    bool IsShowingModalContent() const;

private:
    /// The children other than the background, from the bottom up.
    std::vector<engine::Handle<engine::Node>> Stack() const;
    std::vector<engine::Handle<engine::Node>> ActiveStack() const;
    void MoveChildrenIntoSafeZone(const engine::Node& safeZone);
    void ArrangeDialogs();
    /// `place` counts from 1 for the lowest dialog that shows.
    void PlaceSideBySide(engine::Node& obj, int place) const;

    bool m_isModal = false;
    bool m_modalLayerActive = false;
    engine::Handle<ModalBackground> m_modalBackground;
    int m_sortOrder = 0;
    engine::Handle<engine::Node> m_safeZoneRoot;
    bool m_respectSafeZone = false;
    bool m_arrangeChildrenHorizontally = false;
};
