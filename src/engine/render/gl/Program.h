#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// The one vertex shader linked with a fragment shader from assets/shaders. Throws when that fails.
class Program {
public:
    explicit Program(std::string_view fragmentShader);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const;
    int Uniform(const char* name) const;

private:
    uint32_t m_id;
};

} // namespace engine
