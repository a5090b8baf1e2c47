/*
 * Walks the list of data file names once, filling both maps under the same keys, and derives the
 * overall digest from the file digests.
 */
#include "Logic/data/CsvHashes.h"

#include <ranges>
#include <stdexcept>

#include "Logic/data/LogicDataTables.h"

void CsvHashes::CalculateHashes() {
    for (const std::string_view name : LogicDataTables::s_csvFilenames) {
        const int32_t key = MD5Helper::Calculate32BitHash(name);
        // With a shared hash, neither name could be told from the other.
        if (!FilenameHashToFilenameMap.try_emplace(key, name).second) {
            throw std::logic_error("Two data files have the name hash of " + std::string(name));
        }
        FilenameHashToMD5Map[key] = MD5Helper::getMD5Hash(LogicDataTables::Instance->GetFilePath(name));
    }
    OverallMD5 = MD5Helper::GetOverallMD5(std::views::values(FilenameHashToMD5Map));
}
