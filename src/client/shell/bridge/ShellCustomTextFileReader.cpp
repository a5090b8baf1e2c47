/*
 * Finds and opens the game's text tables, preferring a downloaded copy to the packaged one. A
 * failure to open is logged and then passed on to the caller.
 */
#include "client/shell/bridge/ShellCustomTextFileReader.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "Logic/io/Files.h"
#include "client/shell/Game.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Log.h"

std::filesystem::path ShellCustomTextFileReader::Locate(std::string fileName) {
    std::ranges::replace(fileName, '\\', '/');
    // Downloads are stored under bare names, so the folders are cut off: "data\ships.csv" is
    // sought as "ships.csv" in the overlay folder, then as "data/ships.csv" among the assets.
    const std::filesystem::path updated = Game::OverlayFolder() / std::filesystem::path(fileName).filename();
    return std::filesystem::exists(updated) ? updated : engine::Resources::Root() / fileName;
}

void ShellCustomTextFileReader::open(const std::string& fileName) {
    try {
        m_reader.emplace(Files::Read(Locate(fileName)));
    } catch (const std::exception&) {
        std::string name = fileName;
        std::ranges::replace(name, '\\', '/');
        engine::LogError("Error parsing {}", name);
        throw;
    }
}

// Packaged texts are UTF-8 by convention, so this reader detects nothing and refuses the question.
TextEncoding ShellCustomTextFileReader::getEncoding() const {
    throw std::logic_error("ShellCustomTextFileReader does not support getEncoding");
}
