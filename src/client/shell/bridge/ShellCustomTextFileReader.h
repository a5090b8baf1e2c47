#pragma once

#include <string>

#include "Logic/TextFileReader.h"

/// Reads a table from the overlay folder if the server has sent a newer one, and otherwise from the game's assets.
class ShellCustomTextFileReader : public TextFileReaderBase {
public:
    void open(const std::string& fileName) override;
    /// Not supported.
    TextEncoding getEncoding() const override;
};
