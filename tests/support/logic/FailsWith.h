#pragma once

#include <exception>

#include <gmock/gmock.h>

/// Matches a callable that throws with each of the texts somewhere in its message.
template <class... Texts>
auto FailsWith(const Texts&... texts) {
    return testing::ThrowsMessage<std::exception>(testing::AllOf(testing::HasSubstr(texts)...));
}
