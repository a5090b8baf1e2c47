/*
 * Builds the settings dialog when it starts and saves the settings when its frame goes away. The
 * account part comes first, then the toggles, then the links, whose addresses are read anew for
 * each dialog. The static handle to the open dialog lets a picture that loads late find its place,
 * while the picture itself is shared by all dialogs. The toggles act on the game's own music,
 * sound and settings objects, and a single popup handle tracks the account popup.
 */
#include "client/shell/settings/SettingsDialog.h"

#include <array>
#include <utility>

#include "client/shell/Game.h"
#include "client/shell/Shortcuts.h"
#include "client/shell/audio/MusicPlayer.h"
#include "client/shell/audio/SFXManager.h"
#include "client/shell/platform/PlatformServices.h"
#include "client/shell/platform/SocialProfilePicture.h"
#include "client/shell/settings/ClientSettingsManager.h"
#include "client/shell/settings/SettingsSlider.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/popups/GenericInfoPopup.h"
#include "client/ui/scroll/GameScrollArea.h"
#include "client/ui/widgets/GameButton.h"
#include "client/ui/widgets/GameButtonToggle.h"
#include "engine/Prelude.h"
#include "engine/platform/System.h"

ENGINE_COMPONENT(SettingsDialog, LanguageDialogPrefab, SeparatorPrefab, TogglePrefab, SimpleButtonPrefab, SliderPrefab,
                 ButtonContainer, AccountImage, AccountName, AccountPopupRoot, LinkButtons, OnSetLanguageClicked,
                 OnAccountButtonClicked, OnDiscordClicked, OnFacebookClicked, OnTwitterClicked, OnTwitchClicked,
                 OnNewsletterClicked);

void GameUI::ShowSettingsDialog() {
    // Cancels a settings dialog that is still open before the new one is made, because Instance
    // can point to only one.
    DialogContent::CancelIfOpen(SettingsDialog::Instance);
    CreateDialog(Loc("TID_SETTINGS"), *engine::Instantiate<SettingsDialog>(UIAssets::SettingsDialogPrefab));
}

void SettingsDialog::OnStarted() {
    // Has to come before ShowAccount: ShowProfilePicture is static and finds the dialog through
    // Instance, so a picture that is already loaded would not be shown otherwise.
    Instance = this;
    ShowAccount();
    AddToggles();
    ShowLinks();
}

void SettingsDialog::OnFrameDestroyed() {
    // The frame can be destroyed when there is no game any more, and then there is nothing to save
    // through.
    if (Game::Instance) {
        Game::Instance->ClientSettings->SaveSettings();
    }
    ClosePopup();
}

void SettingsDialog::ShowAccount() {
    if (const auto user = PlatformServices::Current->LocalUser()) {
        AccountName->SetText(user->Name);
    }
    // The handle is static, so the picture is requested once and reused by later dialogs while it
    // lives.
    if (!s_profilePic) {
        s_profilePic = SocialProfilePicture::CreateForLocalPlayer();
        s_profilePic->OnLoadedCallback = ShowProfilePicture;
    }
    // A picture kept from an earlier dialog may have loaded long ago, so its callback can't be
    // relied on to fill this one.
    ShowProfilePicture();
}

void SettingsDialog::ShowProfilePicture() {
    // Also runs as the load callback, which may come after the dialog has closed. Until the
    // picture has loaded, the image keeps what it shows.
    if (Instance && s_profilePic->Picture()) {
        Instance->AccountImage->Picture = s_profilePic->Picture();
    }
}

void SettingsDialog::ShowLinks() {
    m_links = WebLinks::Load();
    // The order must match LinkButtons, since the two are paired by index: 0 is Discord and 4 is
    // the newsletter. Store and Velkoris have no button here.
    const std::array addresses{&m_links.Discord, &m_links.Facebook, &m_links.Twitter, &m_links.Twitch,
                               &m_links.Newsletter};
    for (size_t i = 0; i < addresses.size(); ++i) {
        // A page without an address gets its button hidden. The call to at() throws if the scene
        // lists fewer than five buttons.
        LinkButtons.at(i)->SetActive(!addresses[i]->empty());
    }
}

void SettingsDialog::AddToggles() {
    const Game& game = *Game::Instance;
    AddToggle("TID_MUSIC", game.m_musicPlayer->IsActive(),
              [](bool isOn) { Game::Instance->m_musicPlayer->SetActive(isOn); });
    AddToggle("TID_SFX", Sfx().SFXEnabled, [](bool isOn) { Sfx().SFXEnabled = isOn; });
    // The separator is optional, so a dialog without that prefab simply has no gap between the
    // sound toggles and the battery saver.
    if (SeparatorPrefab) {
        ButtonContainer->AddItem(*engine::Instantiate(SeparatorPrefab));
    }
    AddToggle("TID_SETTINGS_DLG_BATTERY_SAVER", game.ClientSettings->m_settings.BatterySaverMode, [](bool isOn) {
        Sfx().OnButtonClicked();
        Game::Instance->ClientSettings->SetBatterySavingMode(isOn);
    });
}

void SettingsDialog::AddToggle(std::string_view labelKey, bool isOn, std::function<void(bool)> apply) {
    const auto toggle = engine::Instantiate<GameButtonToggle>(TogglePrefab);
    toggle->SetLabel(Loc(labelKey));
    toggle->SetChecked(isOn);
    // The change is applied before the save, so that what is saved already holds the new state.
    toggle->OnClickedCallback = [apply = std::move(apply)](bool wanted) {
        apply(wanted);
        Game::Instance->ClientSettings->SaveSettings();
        return true;
    };
    ButtonContainer->AddItem(toggle->GetNode());
}

void SettingsDialog::AddSimpleButton(const std::string& label, std::function<void()> callback) {
    const auto button = engine::Instantiate<GameButton>(SimpleButtonPrefab);
    button->SetLabel(label);
    button->MyButton->OnClick.Add(this, std::move(callback));
    ButtonContainer->AddItem(button->GetNode());
}

engine::Slider& SettingsDialog::AddSlider(const std::string& label, float value, const std::string& displayValue,
                                          bool allowDisable, float minValue, float maxValue, SliderCallback cb,
                                          std::function<void()> cbClicked) {
    SettingsSlider& row = *engine::Instantiate<SettingsSlider>(SliderPrefab);
    row.Label->SetText(label);
    row.ValueDisplay->SetText(displayValue);
    row.ClickedCallback = std::move(cbClicked);

    engine::Slider& slider = *row.Slider;
    // The range is set before the value, so that the value is judged against this row's limits and
    // not the prefab's.
    slider.MinValue = minValue;
    slider.MaxValue = maxValue;
    slider.SetValue(value);
    if (allowDisable) {
        // No listener is attached yet, so the first dimming is done by hand. It reads the value
        // back from the slider, which may differ from the one passed in.
        row.DimWhenNearZero(slider.Value);
        slider.OnValueChanged.Add(&row, &SettingsSlider::DimWhenNearZero);
    }
    // Added after SetValue, so the starting value does not reach cb. The lambda holds the row by
    // reference and must not outlive it, which is why the row is also given as the listener's
    // owner.
    slider.OnValueChanged.Add(&row, [&row, cb = std::move(cb)](float newValue) { cb(newValue, *row.ValueDisplay); });
    ButtonContainer->AddItem(row.GetNode());
    return slider;
}

std::string SettingsDialog::GetUIScaleDisplay(float factor) {
    // The cast cuts off the fraction of a percent instead of rounding it: a factor of 1.259 reads
    // as 125%.
    return fmt::format("{}%", static_cast<int>(factor * 100));
}

void SettingsDialog::OnSetLanguageClicked() {
    GameUI::Instance->CreateDialog(Loc("TID_LANGUAGE"), *engine::Instantiate<DialogContent>(LanguageDialogPrefab));
}

void SettingsDialog::OnAccountButtonClicked() {
    // A second press closes the open popup. One that is already closing does not count, so a press
    // during that time opens a new popup.
    if (m_popup && !m_popup->IsClosing()) {
        ClosePopup();
        return;
    }
    // A link code needs no game services, so it is offered to those who are not signed in too.
    const bool isSignedIn = PlatformServices::Current->LocalUser().has_value();
    const auto popup = engine::Instantiate<PopupWithButton>(UIAssets::ButtonPopupPrefab);
    popup->Text->SetText(Loc(isSignedIn ? "TID_ACCOUNT_LOGGEDIN_ANDROID" : "TID_ACCOUNT_ON_THIS_DEVICE"));
    popup->Button->SetLabel(Loc("TID_ACCOUNT_LINK_BTN"));
    popup->ButtonPressCallback = Bind([this] {
        ClosePopup();
        GameUI::Instance->ShowLinkAnotherDeviceDialog();
    });
    GameUI::Instance->AddPopup(*popup, AccountPopupRoot);
    // Kept so that the next press, the link button or the end of the dialog can close it.
    m_popup = popup;
}

void SettingsDialog::ClosePopup() {
    // The handle is emptied before the popup is told to close, so a repeated call finds nothing
    // and does nothing.
    if (PopupBase* popup = std::exchange(m_popup, nullptr)) {
        popup->ClosePopup();
    }
}

// This handler and the four after it pass on the address that ShowLinks loaded. They don't test
// for an empty one, because ShowLinks has hidden the button in that case.
void SettingsDialog::OnDiscordClicked() const {
    engine::System::OpenLink(m_links.Discord);
}

void SettingsDialog::OnFacebookClicked() const {
    engine::System::OpenLink(m_links.Facebook);
}

void SettingsDialog::OnTwitterClicked() const {
    engine::System::OpenLink(m_links.Twitter);
}

void SettingsDialog::OnTwitchClicked() const {
    engine::System::OpenLink(m_links.Twitch);
}

void SettingsDialog::OnNewsletterClicked() const {
    engine::System::OpenLink(m_links.Newsletter);
}
