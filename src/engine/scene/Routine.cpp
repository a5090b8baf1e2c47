#include "engine/scene/Routine.h"

#include <algorithm>

#include "engine/scene/RunningRoutine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace engine {

bool Wait::IsOver() const {
    return Time::FrameCount() >= frame && Time::Now() >= scaledTime && Time::UnscaledNow() >= realTime;
}

Wait NextFrame() {
    return Frames(1);
}

Wait Frames(int count) {
    return {Time::FrameCount() + std::max(count, 1), 0, 0};
}

Wait Seconds(float seconds) {
    return {Time::FrameCount() + 1, Time::Now() + seconds, 0};
}

Wait RealSeconds(float seconds) {
    return {Time::FrameCount() + 1, 0, Time::UnscaledNow() + seconds};
}

Routine Until(std::function<bool()> condition) {
    while (!condition()) {
        co_await NextFrame();
    }
}

Routine::~Routine() {
    if (m_coroutine) {
        m_coroutine.destroy();
    }
}

void Routine::Advance() {
    promise_type& promise = m_coroutine.promise();
    if (promise.inner) {
        promise.inner->Advance();
    }
    if (promise.inner ? promise.inner->IsFinished() : promise.wait.IsOver()) {
        m_coroutine.resume();
        if (promise.error) {
            std::rethrow_exception(promise.error);
        }
    }
}

bool Routine::promise_type::InnerAwaiter::await_ready() {
    routine.Advance();
    return routine.IsFinished();
}

void RunningRoutine::Advance() {
    if (!isStopped && (!RunGuarded(owner, [this] { routine.Advance(); }) || routine.IsFinished())) {
        isStopped = true;
    }
}

RoutineHandle::RoutineHandle(RunningRoutine& routine) : m_routine(&routine) {}

bool RoutineHandle::IsRunning() const {
    return m_routine && !m_routine->isStopped;
}

void RoutineHandle::Stop() {
    if (m_routine) {
        m_routine->isStopped = true;
    }
}

} // namespace engine
