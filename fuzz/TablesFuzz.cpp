// The tables, with one file replaced as a download would replace it. The first byte of an input picks the file.

#include "BuildPaths.h"
#include "FuzzTarget.h"
#include "Logic/LogicConfig.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/io/Bytes.h"
#include "Logic/io/Files.h"
#include "support/logic/MemoryFiles.h"

namespace {

constexpr auto& kFileNames = LogicDataTables::s_csvFilenames;

const MemoryFiles& ShippedFiles() {
    static const MemoryFiles shipped = [] {
        MemoryFiles files;
        for (const auto& file :
             std::filesystem::directory_iterator(std::string(build_paths::kAssets) + "/LogicData/csv")) {
            files.Texts[file.path().filename()] = Files::Read(file.path());
        }
        return files;
    }();
    return shipped;
}

} // namespace

std::vector<Input> MakeSamples() {
    std::vector<Input> samples;
    for (const std::string_view name : kFileNames) {
        const std::string& text = ShippedFiles().Texts.at(std::string(name));
        Input sample(text.begin(), text.end());
        sample.insert(sample.begin(), static_cast<uint8_t>(samples.size()));
        samples.push_back(std::move(sample));
    }
    return samples;
}

void Consume(std::span<const uint8_t> input) {
    if (input.empty()) {
        return;
    }
    const auto files = std::make_shared<MemoryFiles>(ShippedFiles());
    files->Texts[std::string(kFileNames[input[0] % kFileNames.size()])] = AsText(input.subspan(1));
    LogicConfig::CustomTextReader = files;
    LogicDataTables::Load();
}
