/*
 * Runs one canvas of the interface, from its sort order and safe area to the stack of dialogs on a
 * modal layer. Initialize comes first, because it sets the Root that the other methods work under;
 * SetModal then adds the dimming background. AddObject puts a node under Root and, on a modal
 * layer, starts UpdateModal, which gives each visible child its own sort order, slips the dimming
 * beneath the topmost and lets ArrangeDialogs set them side by side. The stack is not stored: it
 * is read from Root's children each time, so their sibling order is the order of the dialogs.
 */
#include "client/ui/UILayer.h"

#include <algorithm>

#include "client/shell/Main.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "client/ui/dialogs/ModalBackground.h"
#include "client/ui/popups/PopupBase.h"
#include "engine/Prelude.h"

namespace {

// Less than kSortOrderStep, so the dimming falls between the topmost dialog and the one beneath
// it.
constexpr int kDimmingBelowDialog = 10;
/// In landscape, how far each dialog stands to the right of the one beneath it. The first stands in the middle.
constexpr float kSideBySideStep = 400;

} // namespace

ENGINE_COMPONENT(UILayer);

engine::Handle<UILayer> UILayer::FindUILayerForObject(const engine::Node& node) {
    return node.GetInParents<UILayer>();
}

void UILayer::Initialize(const std::string& name, int sortOrder, bool interactive, bool respectSafeZone) {
    GetNode().Name = name;
    // Stored before SetLift, which adds its argument to this value.
    m_sortOrder = sortOrder;
    SetLift(0);
    Get<engine::Canvas>()->Interactive = interactive;
    m_respectSafeZone = respectSafeZone;
    // Set before RefreshSafeArea, which may replace it with the copy of the safe zone.
    Root = GetNode();
    RefreshSafeArea();
}

void UILayer::SetModal() {
    m_isModal = true;
    // A second call keeps the first background, so a layer has at most one.
    if (!m_modalBackground) {
        m_modalBackground = engine::Instantiate<ModalBackground>(UIAssets::ModalBackground, Root);
        // DialogFrame::SetAlpha goes through this link to ask the layer whether its dialog is the
        // one that controls the dimming.
        m_modalBackground->OwnerLayer = this;
        m_modalBackground->SetActive(false);
    }
    m_arrangeChildrenHorizontally = Main::IsInLandscapeView();
}

void UILayer::SetScaleFactor(float factor) {
    Get<engine::ScreenCanvas>()->ReferenceSize =
        engine::Vec2(GameUI::kBaseReferenceWidth, GameUI::kBaseReferenceHeight) * factor;
}

// The extra is added to the stored order and not to the current one, so lifts do not pile up: 200
// and then 100 leaves the layer 100 above its own order, and 0 puts it back.
void UILayer::SetLift(int extraSortOrder) {
    Get<engine::Canvas>()->SortOrder = m_sortOrder + extraSortOrder;
}

void UILayer::OnScreenDimentionsChanged() {
    if (!m_isModal) {
        return;
    }
    m_arrangeChildrenHorizontally = Main::IsInLandscapeView();
    ArrangeDialogs();
}

// Only the dialogs that show count: one that is closing, or hidden while another stands in for it, leaves its place to
// the next. Each frame, because dialogs come, go and hide at any time.
void UILayer::ArrangeDialogs() {
    // With three dialogs of which the middle one is closing, the outer two get places 1 and 2.
    int place = 0;
    for (const auto& child : ActiveStack()) {
        const auto* frame = child->Peek<DialogFrame>();
        if (frame && !frame->IsClosing()) {
            PlaceSideBySide(*child, ++place);
        }
    }
}

void UILayer::RefreshSafeArea() {
    if (!m_respectSafeZone) {
        return;
    }
    const engine::Node* safeZone = GameUI::Instance->SafeZoneRoot;
    // The first time a safe zone is found, the layer makes its copy and moves in. Later calls only
    // update the copy's offsets. If the zone has gone, the copy stays as the children's parent but
    // fills the layer.
    if (safeZone && !m_safeZoneRoot) {
        MoveChildrenIntoSafeZone(*safeZone);
    } else if (safeZone) {
        m_safeZoneRoot->SetOffsets(safeZone->OffsetMin(), safeZone->OffsetMax());
    } else if (m_safeZoneRoot) {
        m_safeZoneRoot->FillParent();
    }
}

void UILayer::MoveChildrenIntoSafeZone(const engine::Node& safeZone) {
    // Listed before the copy is made, so that the copy is not among the nodes to be moved into it.
    // The modal background is listed, and moves along with the rest.
    const auto children = GetNode().Children();
    Root = m_safeZoneRoot = safeZone.Clone(&GetNode());
    for (const auto& child : children) {
        child->SetParent(Root);
    }
}

float UILayer::GetSafeZoneBottomY() const {
    if (!GameUI::Instance->SafeZoneRoot || !m_safeZoneRoot) {
        return 0;
    }
    return Root->OffsetMin().y * GameUI::GetUIYCoordinateConvertFactor();
}

// A node added as first sibling goes to the back: UpdateModal walks the children in order and
// gives the first the lowest sort order.
void UILayer::AddObject(engine::Node& obj, bool setFirstSibling) {
    if (m_isModal) {
        GameUI::Instance->CloseAllPopups();
    }
    obj.SetParent(Root);
    if (setFirstSibling) {
        obj.SetAsFirstSibling();
    }
    if (m_isModal) {
        // Raised before the call, because UpdateModal returns at once while it is false.
        m_modalLayerActive = true;
        UpdateModal();
    }
}

void UILayer::PlaceSideBySide(engine::Node& obj, int place) const {
    // Anchors that differ in x stretch the node across its parent, so there is no single position
    // to give it.
    const bool spansScreen = obj.AnchorMin().x != obj.AnchorMax().x;
    if (spansScreen) {
        return;
    }
    if (!m_arrangeChildrenHorizontally) {
        obj.SetAnchor({0.5f, obj.AnchorMin().y});
        obj.SetX(0);
        return;
    }
    // From the middle, so that a single dialog stands where it would in portrait, however wide the screen.
    const float lastThatFits = (Root->Width() - obj.Width()) / 2;
    obj.SetAnchor({0.5f, 0.5f});
    // With a root 1920 wide and dialogs 800 wide, lastThatFits is 560: the first three stand at 0,
    // 400 and 560, and later ones also at 560, with their right edge on the root's. Only x is set,
    // as DialogFrame::LateUpdate sets y.
    obj.SetX(std::min(static_cast<float>(place - 1) * kSideBySideStep, lastThatFits));
}

bool UILayer::ContainsObject(const engine::Node& obj) const {
    // Root itself does not count as an object on the layer.
    return &obj != Root && obj.IsWithin(*Root);
}

void UILayer::OnLevelTransition() {
    if (PersistChildrenBetweenSolarSystemTransitions) {
        return;
    }
    for (const auto& child : Stack()) {
        const auto frame = child->Get<DialogFrame>();
        // SurviveLevelTransitions has an effect only on a modal layer; elsewhere each child goes.
        // The background is not in Stack(), so it stays.
        if (!m_isModal || !frame || !frame->SurviveLevelTransitions) {
            child->Destroy();
        }
    }
}

std::vector<engine::Handle<engine::Node>> UILayer::Stack() const {
    auto children = Root->Children();
    if (m_modalBackground) {
        std::erase(children, &m_modalBackground->GetNode());
    }
    return children;
}

std::vector<engine::Handle<engine::Node>> UILayer::ActiveStack() const {
    auto children = Stack();
    std::erase_if(children, [](const auto& child) { return !child->IsActive(); });
    return children;
}

void UILayer::UpdateModal() {
    if (!m_isModal || !m_modalLayerActive) {
        return;
    }
    const auto stack = ActiveStack();
    // Once nothing shows, this drops and further calls return early until AddObject raises it
    // again.
    m_modalLayerActive = !stack.empty();
    m_modalBackground->SetActive(m_modalLayerActive);
    if (stack.empty()) {
        // What comes next may have no frame to fade the dimming in.
        m_modalBackground->SetAlpha(1);
        GameUI::Instance->KeepLayersAboveDialogs(0);
        return;
    }

    // Every time, because a dialog can also leave from the middle of the stack.
    int topOrder = m_sortOrder - kSortOrderStep;
    // For a layer at order 300 with three visible dialogs, they get 300, 400 and 500, the dimming
    // gets 490, and KeepLayersAboveDialogs receives 200.
    for (const auto& child : stack) {
        topOrder += kSortOrderStep;
        GameUI::SetUIRenderLayer(*child, topOrder);
    }
    m_modalBackground->GetNode().SetSiblingIndex(static_cast<int>(stack.size()) - 1);
    GameUI::SetUIRenderLayer(m_modalBackground->GetNode(), topOrder - kDimmingBelowDialog);
    GameUI::Instance->KeepLayersAboveDialogs(topOrder - m_sortOrder);
    ArrangeDialogs();
}

void UILayer::CloseLastModalDialog() {
    const auto stack = ActiveStack();
    // From the top down, passing over children without a frame. The first frame found ends the
    // search even if it refuses to be cancelled or is already closing, so one call never reaches
    // the dialog beneath it.
    for (auto child = stack.rbegin(); child != stack.rend(); ++child) {
        if (const auto frame = (*child)->Get<DialogFrame>()) {
            if (!frame->PreventCancellation) {
                frame->OnCancelled();
            }
            return;
        }
    }
}

void UILayer::CloseAllLayerModalDialogs() {
    const auto stack = ActiveStack();
    for (auto child = stack.rbegin(); child != stack.rend(); ++child) {
        const auto frame = (*child)->Get<DialogFrame>();
        if (frame && !frame->PreventCancellation) {
            // A popup without a frame has no cancel step to go through, so it is destroyed
            // directly. Frames that prevent cancellation are left open.
            frame->OnCancelled();
        } else if (!frame && (*child)->Get<PopupBase>()) {
            (*child)->Destroy();
        }
    }
}

void UILayer::OnBackgroundClicked() {
    if (m_isModal && m_modalLayerActive) {
        CloseLastModalDialog();
    }
}

int UILayer::GetNumModalChildren() const {
    // Hidden and closing dialogs count too. DialogFrame::SetAlpha relies on this: a frame that is
    // fading out as the last one still finds a count of 1, itself.
    return static_cast<int>(
        std::ranges::count_if(Stack(), [](engine::Node* child) { return child->Peek<DialogFrame>() != nullptr; }));
}

engine::Handle<DialogFrame> UILayer::GetBottomModalDialog() const {
    for (const auto& child : Stack()) {
        if (auto frame = child->Get<DialogFrame>()) {
            return frame;
        }
    }
    return nullptr;
}

bool UILayer::HasOpenChildren() const {
    // The background is a child of Root as well, so on a modal layer a count of 1 means that
    // nothing is open. Hidden children count as open.
    return Root->ChildCount() > (m_modalBackground ? 1 : 0);
}

bool UILayer::IsShowingModalContent() const {
    return m_isModal && HasOpenChildren();
}
