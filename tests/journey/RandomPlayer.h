#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "support/client/BattleClient.h"

/// Someone who plays without reading: taps, drags, types and turns the screen at random. What has been tapped least is
/// tapped most readily, so that the deep screens get their share. The seed fixes the choices, but not in which frame
/// the server's answers arrive, so a run may need a few tries to repeat itself.
class RandomPlayer {
public:
    RandomPlayer(BattleClient& client, uint32_t seed);

    /// Does one thing. Throws if an error was logged or the connection was lost.
    void Act();
    /// Leaves whatever is open as a sensible player would, finishing a level if need be. Throws if that does not lead
    /// to a home screen that answers to taps.
    void ReturnHome();

    /// The latest actions, a line for each.
    std::string Trail() const;
    /// How often each thing has been tapped, by its path.
    const std::map<std::string, int>& Taps() const { return m_taps; }

private:
    void TapSomething();
    void TapAnywhere();
    void DragSomething();
    void DragAnywhere();
    void MoveSecondFinger();
    void Pinch();
    void TurnWheel();
    void PressKey();
    void Type();
    void Resize();
    void Wait();
    void PlaySensibly();
    void ChangeFrameRate();
    void Draw();
    void Minimise();
    void Relaunch();

    void StepTowardsHome();
    void StepOutOfLevel();
    bool TapIfReachable(std::string_view path);
    bool IsHomeUsable();
    void LiftSecondFinger();
    void CheckForFaults();

    /// Null when nothing can be tapped.
    engine::Node* ChooseTappable();
    engine::Vec2 AnyPoint();
    int AnyPointer();
    int Between(int least, int most) { return std::uniform_int_distribution(least, most)(m_random); }
    bool OneIn(int count) { return Between(1, count) == 1; }
    template <class List>
    auto OneOf(const List& list) {
        return list[static_cast<size_t>(Between(0, static_cast<int>(std::size(list)) - 1))];
    }
    void Note(std::string action);

    BattleClient& m_client;
    std::mt19937 m_random;
    std::deque<std::string> m_trail;
    std::map<std::string, int> m_taps;
};
