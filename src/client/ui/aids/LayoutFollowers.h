#pragma once

#include "engine/scene/Component.h"

/// Keeps one node over another, larger by a margin.
class MatchTransform : public engine::Component {
public:
    engine::Handle<engine::Node> SourceObject;
    engine::Handle<engine::Node> TransformToMatch;
    float HorizontalDiff = 0;
    float VerticalDiff = 0;
    engine::Vec2 Offset{0};

protected:
    void Update() override;
};

/// Makes its node as high as another, through its layout element when it has one.
class SetLayoutHeightFromElement : public engine::Component {
public:
    engine::Handle<engine::Node> Element;
    float AdditionalHeight = 0;
    /// Counts only with a layout element.
    engine::Handle<engine::Node> AdditionalHeightElementIfActive;

protected:
    void Update() override;
};

/// Makes its node as wide as another. Through a layout element, it can glide there.
class SetLayoutWidthFromElement : public engine::Component {
public:
    engine::Handle<engine::Node> Element;
    float AdditionalWidth = 0;
    float TimeToReach = 0;

protected:
    void OnStarted() override { Follow(0); }
    void Update() override { Follow(TimeToReach); }

private:
    void Follow(float smoothTime);

    float m_velocity = 0;
};

/// Marks a node that should not grow with a wide screen. It does nothing by itself.
class LimitWidthOnWideDisplay : public engine::Component {};
