#include "engine/render/world/Trail.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

namespace engine {

ENGINE_COMPONENT(Trail, Time, Width, EndWidth, StartColor, EndColor, Fade, MinDistance, Picture, Clear);

void Trail::AddPosition(Vec2 position) {
    m_marks.push_back({position, engine::Time::Now()});
}

void Trail::LateUpdate() {
    // One expired mark stays while a living one follows it, so that the end can glide from the one to the other.
    while (!m_marks.empty() && Age(m_marks[m_marks.size() > 1 ? 1 : 0]) >= 1) {
        m_marks.pop_front();
    }
    const Vec2 head = GetNode().WorldPosition();
    if (m_marks.empty() || glm::distance(head, m_marks.back().Position) > MinDistance) {
        AddPosition(head);
    }
}

void Trail::Draw(const DrawContext& context) {
    m_ribbon.clear();
    for (const Mark& mark : m_marks) {
        m_ribbon.push_back(PointAt(mark.Position, std::min(Age(mark), 1.0f)));
    }
    if (m_marks.size() > 1 && Age(m_marks[0]) > 1 && Age(m_marks[1]) < 1) {
        const float expired = (Age(m_marks[0]) - 1) / (Age(m_marks[0]) - Age(m_marks[1]));
        m_ribbon[0].Position = glm::mix(m_marks[0].Position, m_marks[1].Position, expired);
    }
    if (const Vec2 head = GetNode().WorldPosition(); !m_marks.empty() && head != m_marks.back().Position) {
        m_ribbon.push_back(PointAt(head, 0));
    }
    MakePainter(context, {}).DrawRibbon(Picture, m_ribbon, MakePaint());
}

/// From 0 when it is left to 1 when it expires.
float Trail::Age(const Mark& mark) const {
    return Time > 0 ? static_cast<float>(engine::Time::Now() - mark.LeftAt) / Time : 1;
}

RibbonPoint Trail::PointAt(Vec2 position, float age) const {
    engine::Color color = Lerp(StartColor, EndColor, age);
    color.a *= Fade ? 1 - age : 1;
    return {position, glm::mix(Width, EndWidth, age), color};
}

} // namespace engine
