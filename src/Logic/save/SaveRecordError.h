#pragma once

#include <stdexcept>

/// A save record is damaged, or lacks something that its owner needs.
class SaveRecordError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};
