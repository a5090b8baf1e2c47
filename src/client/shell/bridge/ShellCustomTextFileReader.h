#pragma once

#include <filesystem>
#include <string>

#include "Logic/TextFileReader.h"

/// Reads a table from the overlay folder if the server has sent a newer one, and otherwise from the game's assets.
class ShellCustomTextFileReader : public TextFileReaderBase {
public:
    /// The file that a table's name stands for.
    static std::filesystem::path Locate(std::string fileName);

    void open(const std::string& fileName) override;
    /// Not supported.
    TextEncoding getEncoding() const override;
};
