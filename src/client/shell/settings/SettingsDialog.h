#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/shell/settings/WebLinks.h"
#include "client/ui/dialogs/DialogContent.h"
#include "engine/scene/Template.h"

namespace engine {
class Image;
class Slider;
class Text;
} // namespace engine

class GameScrollArea;
class PopupBase;
class SocialProfilePicture;

/// The switches for music, sound and battery saving, and the ways to the language, the account and the game's pages.
class SettingsDialog : public DialogContent {
public:
    using SliderCallback = std::function<void(float value, engine::Text& valueDisplay)>;

    static inline engine::Handle<SettingsDialog> Instance;

    engine::Template LanguageDialogPrefab;
    engine::Template SeparatorPrefab;
    engine::Template TogglePrefab;
    engine::Template SimpleButtonPrefab;
    engine::Template SliderPrefab;
    engine::Handle<GameScrollArea> ButtonContainer;

    engine::Handle<engine::Image> AccountImage;
    engine::Handle<engine::Text> AccountName;
    engine::Handle<engine::Node> AccountPopupRoot;

    /// In the order of the addresses in WebLinks.
    std::vector<engine::Handle<engine::Node>> LinkButtons;

    void OnSetLanguageClicked();
    void OnAccountButtonClicked();
    void OnDiscordClicked() const;
    void OnFacebookClicked() const;
    void OnTwitterClicked() const;
    void OnTwitchClicked() const;
    void OnNewsletterClicked() const;
    void OnFrameDestroyed() override;

    void AddSimpleButton(const std::string& label, std::function<void()> callback);
    /// With `allowDisable`, the label dims while the value is next to nothing.
    engine::Slider& AddSlider(const std::string& label, float value, const std::string& displayValue, bool allowDisable,
                              float minValue, float maxValue, SliderCallback cb, std::function<void()> cbClicked);
    static std::string GetUIScaleDisplay(float factor);
    static float ConvertFromDisplayToActualScaleFactor(float v) { return 1 / v; }

protected:
    void OnStarted() override;

private:
    static void ShowProfilePicture();
    void ShowAccount();
    void ShowLinks();
    void AddToggles();
    /// Every change is saved.
    void AddToggle(std::string_view labelKey, bool isOn, std::function<void(bool)> apply);
    void ClosePopup();

    static inline engine::Handle<SocialProfilePicture> s_profilePic;

    engine::Handle<PopupBase> m_popup;
    WebLinks m_links;
};
