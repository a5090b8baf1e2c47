#pragma once

#include <cstdint>
#include <string>

#include "Logic/OrderedMap.h"
#include "Logic/data/MD5Helper.h"

/// The digests of the data files. The client logs in with the overall one, and when the server's differs, downloads
/// the files whose own digests differ. On the wire a file is named by the 32-bit hash of its name.
class CsvHashes {
public:
    OrderedMap<int32_t, MD5Digest> FilenameHashToMD5Map;
    OrderedMap<int32_t, std::string> FilenameHashToFilenameMap;
    MD5Digest OverallMD5{};

    /// The data tables must be loaded.
    CsvHashes() { CalculateHashes(); }

private:
    void CalculateHashes();
};
