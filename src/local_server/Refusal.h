#pragma once

#include <cstdint>
#include <exception>
#include <iterator>
#include <string>
#include <utility>

/// A request that breaks a rule. Whatever it had changed in the store is undone, and the player is shown the text.
/// So a handler checks before it touches anything that lives only in memory.
struct Refusal : std::exception {
    /// For what an honest client asks only when it is out of date by a moment.
    static constexpr const char* kGeneral = "TID_SERVER_REFUSED";

    explicit Refusal(std::string tid = kGeneral, std::string param = {})
        : TID(std::move(tid)), Param(std::move(param)) {}
    const char* what() const noexcept override { return TID.c_str(); }

    std::string TID;
    std::string Param;
};

inline void RefuseUnless(bool isAllowed, const char* tid = Refusal::kGeneral, const std::string& param = {}) {
    if (!isAllowed) {
        throw Refusal(tid, param);
    }
}

/// What a request named, if it exists.
template <class T>
T& OrRefuse(T* found) {
    RefuseUnless(found != nullptr);
    return *found;
}

/// The element at an index that came with a request.
template <class List>
auto& ElementOrRefuse(List& list, int64_t index) {
    RefuseUnless(index >= 0 && index < std::ssize(list));
    return list[index];
}
