#include <gmock/gmock.h>

#include "support/engine/Driver.h"
#include "support/logic/ShippedTables.h"

TEST(Templates, AllLoadAndNameOnlyTextsThatExist) {
    engine::Driver driver;
    const LogicDataTables& tables = LoadShippedTables();
    const auto isTextKey = [&](std::string_view key) { return !tables.GetLocString(key).empty(); };
    EXPECT_THAT(engine::CheckTemplates(isTextKey), testing::IsEmpty());
}
