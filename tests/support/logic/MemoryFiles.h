#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "Logic/TextFileReader.h"

/// A reader of texts kept in memory. It finds a file by its name alone, whatever folder is asked for.
class MemoryFiles : public TextFileReaderBase {
public:
    std::map<std::string, std::string> Texts;

    void open(const std::string& fileName) override {
        const auto text = Texts.find(std::filesystem::path(fileName).filename());
        if (text == Texts.end()) {
            throw std::runtime_error("Cannot open " + fileName);
        }
        m_reader.emplace(text->second);
    }

    bool IsOpen() const { return m_reader.has_value(); }
};
