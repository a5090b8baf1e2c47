#pragma once

#include <stdexcept>
#include <string>

/// A data file is broken.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// Runs `read`, and puts the place in front of the message of whatever it throws.
    template <class Read>
    static decltype(auto) Locate(const std::string& place, Read read) {
        try {
            return read();
        } catch (const std::exception& error) {
            throw DataError(place + ": " + error.what());
        }
    }
};
