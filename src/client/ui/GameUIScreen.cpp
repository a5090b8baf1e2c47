#include <algorithm>

#include "client/battle/hud/LevelUI.h"
#include "client/home/HomeUI.h"
#include "client/ui/GameUI.h"
#include "client_lib/ClientLog.h"
#include "engine/Prelude.h"

namespace {

constexpr std::string_view kSafeZoneTemplate = "safezones/SafeZoneBase";

} // namespace

void GameUI::CalculateUIReferenceSizes() {
    const engine::Vec2 screen = engine::Screen::Size();
    const float aspect = screen.x / screen.y;
    UIReferenceWidth = std::max(static_cast<int>(aspect * kBaseReferenceHeight), kBaseReferenceWidth);
    UIReferenceHeight = std::max(static_cast<int>(kBaseReferenceWidth / aspect), kBaseReferenceHeight);
}

// The reference canvas is never narrower than the base width nor lower than the base height, so a pixel holds the
// fewest units, and texts come out largest, at the scale of whichever side is shorter in proportion. The screen must
// keep that scale above the one at which the least text would fall below its readable size.
glm::ivec2 GameUI::LeastScreenSize() {
    constexpr float kLeastScale = kLeastReadableTextPixels / kLeastTextHeight;
    return glm::ceil(engine::Vec2(kBaseReferenceWidth, kBaseReferenceHeight) * kLeastScale);
}

float GameUI::GetUIXCoordinateConvertFactor() {
    return engine::Screen::Size().x / static_cast<float>(UIReferenceWidth);
}

float GameUI::GetUIYCoordinateConvertFactor() {
    return engine::Screen::Size().y / static_cast<float>(UIReferenceHeight);
}

void GameUI::CheckForScreenResize() {
    if (engine::Screen::Width() != m_cachedW || engine::Screen::Height() != m_cachedH) {
        m_cachedW = engine::Screen::Width();
        m_cachedH = engine::Screen::Height();
        OnScreenResized();
    }
    if (const engine::Rect safeArea = GetSafeArea(); safeArea != m_safeZone) {
        m_safeZone = safeArea;
        OnSafeZoneChanged();
    }
}

void GameUI::OnScreenResized() {
    CalculateUIReferenceSizes();
    for (const auto& layer : m_UILayers) {
        layer->OnScreenDimentionsChanged();
    }
    if (HomeUI::Instance) {
        HomeUI::Instance->OnScreenResolutionChanged();
    }
    // The bar is fitted to the width, which a window also changes without turning.
    if (LevelUI::Instance) {
        LevelUI::Instance->OnScreenOrientationChanged();
    }
    if (m_isLandscape == engine::Screen::IsLandscape()) {
        return;
    }
    m_isLandscape = engine::Screen::IsLandscape();
    if (HomeUI::Instance) {
        HomeUI::Instance->OnScreenOrientationChanged();
    }
}

void GameUI::SetUIScale(float factor) {
    UIScaleFactor = factor;
    for (const auto& layer : m_UILayers) {
        layer->SetScaleFactor(factor);
    }
    OnScreenResized();
}

engine::Rect GameUI::GetSafeArea() const {
    return m_debugOverrideSafeArea != engine::Rect() ? m_debugOverrideSafeArea : engine::Screen::SafeArea();
}

void GameUI::CreateSafezone() {
    m_safeZone = GetSafeArea();
    RefreshSafeZoneRoot();
}

void GameUI::RefreshSafeZoneRoot() {
    const glm::ivec2 screen(engine::Screen::Width(), engine::Screen::Height());
    const glm::ivec2 corner(m_safeZone.Position());
    const glm::ivec2 size(m_safeZone.Size());
    const engine::Vec2 unitsPerPixel = engine::Vec2(UIReferenceWidth, UIReferenceHeight) / engine::Vec2(screen);
    const engine::Vec2 lowerInset = engine::Vec2(corner) * unitsPerPixel;
    const engine::Vec2 upperInset = engine::Vec2(screen - corner - size) * unitsPerPixel;

    // The layers always span the whole width. Screens that care about the sides read these.
    SafeAreaOffsetLeft = lowerInset.x;
    SafeAreaOffsetRight = upperInset.x;
    if (size.y <= 0 || screen.x <= 0) {
        return;
    }
    if (corner.y == 0 && size.y == screen.y) {
        if (SafeZoneRoot) {
            std::exchange(SafeZoneRoot, nullptr)->Destroy();
        }
        ClientLog::logMessage(fmt::format("Safe area matches screen, 0, 0, {}, {}", screen.x, screen.y));
        return;
    }
    ClientLog::logMessage(
        fmt::format("Safe Area: 0,{},{},{}, Screen: 0,0,{},{}", corner.y, screen.x, size.y, screen.x, screen.y));
    if (!SafeZoneRoot) {
        SafeZoneRoot = engine::Instantiate(kSafeZoneTemplate);
    }
    SafeZoneRoot->FillParent({.top = upperInset.y, .bottom = lowerInset.y});
}

void GameUI::OnSafeZoneChanged() {
    RefreshSafeZoneRoot();
    for (const auto& layer : m_UILayers) {
        layer->RefreshSafeArea();
    }
    if (LevelUI::Instance) {
        LevelUI::Instance->OnSafeZoneAdjusted();
    }
    if (HomeUI::Instance) {
        HomeUI::Instance->OnSafeZoneAdjusted();
    }
}
