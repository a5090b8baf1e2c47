#pragma once

#include <cstdint>
#include <string>

#include "client/ui/dialogs/DialogContent.h"

namespace engine {
class Text;
class TextInput;
} // namespace engine

/// Moves an account to another device: the old one shows a code from the server, and the new one sends it back.
class LinkDeviceDialog : public DialogContent {
public:
    static inline engine::Handle<LinkDeviceDialog> Instance;

    engine::Handle<engine::Node> FirstPage;
    engine::Handle<engine::Node> PlatformSelectionPage;
    engine::Handle<engine::Node> LinkInfo_IOS;
    engine::Handle<engine::Node> LinkInfo_Android;
    engine::Handle<engine::Node> LinkInfo_Steam;
    engine::Handle<engine::Node> ViewCodePage;
    engine::Handle<engine::Node> EnterCodePage;

    engine::Handle<engine::Text> SamePlatformText;
    engine::Handle<engine::Text> ViewCodeField;
    engine::Handle<engine::Text> SecondsRemaining;
    engine::Handle<engine::TextInput> EnterCodeInputField;
    /// Set before it starts, for a device that has no other account to lose.
    bool StartsWithCodeEntry = false;

    void SetCode(const std::string& code, int32_t secondsRemaining);

    void OnBackButtonClicked();
    void OnThisIsOldDeviceClicked();
    void OnThisIsNewDeviceClicked();
    void OnSameDeviceTypeButtonClicked();
    void OnOtherDeviceTypeButtonClicked();
    void OnSubmitCodeClicked();

protected:
    void OnStarted() override;
    void Update() override;

private:
    void ShowPage(const engine::Node* page);

    float m_secondsRemaining = 0;
};
