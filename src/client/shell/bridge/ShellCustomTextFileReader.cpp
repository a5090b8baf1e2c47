#include "client/shell/bridge/ShellCustomTextFileReader.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "Logic/io/Files.h"
#include "client/shell/Game.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Log.h"

void ShellCustomTextFileReader::open(const std::string& fileName) {
    std::string name = fileName;
    std::ranges::replace(name, '\\', '/');
    try {
        const auto updated = Files::TryRead(Game::OverlayFolder() / std::filesystem::path(name).filename());
        m_reader.emplace(updated ? *updated : Files::Read(engine::Resources::Root() / name));
    } catch (const std::exception&) {
        engine::LogError("Error parsing {}", name);
        throw;
    }
}

TextEncoding ShellCustomTextFileReader::getEncoding() const {
    throw std::logic_error("getEncoding is not implemented");
}
