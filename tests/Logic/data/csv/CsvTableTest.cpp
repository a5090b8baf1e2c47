/*
 * Tests the CSV parser alone, without the game tables: how lines become rows and levels, how cells
 * become numbers, vectors and ticks, and what errors say. Texts are served from memory through
 * LogicConfig::CustomTextReader, and each parse replaces the table held by the fixture.
 */
#include <gmock/gmock.h>

#include "Logic/LogicConfig.h"
#include "Logic/data/DataError.h"
#include "Logic/data/csv/CsvTable.h"
#include "Logic/math/LogicTime.h"
#include "support/logic/FailsWith.h"
#include "support/logic/MemoryFiles.h"

namespace {

using namespace testing;

class Csv : public Test {
protected:
    // The returned reference, and rows taken from it, last until the next Parse, which destroys
    // the old table.
    const CsvTable& Parse(const std::string& text, bool withNameMap = false, bool withDebug = false) {
        LogicConfig::CustomTextReader = files;
        files->Texts["t.csv"] = text;
        table = CsvTable::Load("t.csv", withNameMap, withDebug);
        return *table;
    }

    /// A row whose column A holds the text.
    const CsvRow& Cell(const std::string& text) { return Parse("Name,A\nx," + text).GetRowByIndex(0); }

    std::shared_ptr<MemoryFiles> files = std::make_shared<MemoryFiles>();
    std::unique_ptr<CsvTable> table;
};

TEST_F(Csv, UnnamedLinesAreLevelsAndAnEmptyLineEndsTheTable) {
    // A line with a blank name adds a level to the row above, so x has B = 2 and 4. The empty line
    // ends the table and z is not read.
    ASSERT_EQ(Parse("Name,A,B\nx,1,2\n  ,3,4\n y,\"5,\n\nz,6,7\n", true).GetNumRows(), 2);
    EXPECT_THAT(table->GetRowByName("x").GetIntPerLevel("B"), ElementsAre(2, 4));

    // Names keep their leading space, and a quote is an ordinary character. Column names are
    // case-sensitive, and an empty cell yields the default.
    const CsvRow& y = table->GetRowByName(" y");
    EXPECT_EQ(y.GetValue("A"), "\"5");
    EXPECT_EQ(y.GetValue("a"), std::nullopt);
    EXPECT_EQ(y.GetValueAsInt("B", 9), 9);
    EXPECT_THROW(y.GetValue("A", 1), DataError);
    EXPECT_THROW(table->GetRowByName("z"), DataError);
    EXPECT_THROW(table->GetRowByIndex(-1), std::out_of_range);
}

TEST_F(Csv, CommentsAndBlankLinesAreSkippedOnlyWhenAskedFor) {
    const std::string text = "Name,A\nx,1\n , \n #x,2\n,3\nx,4";
    // Unless asked to skip them, the parser takes " , " as a level of x and " #x" as a row.
    // Without a name map, two rows may both be called x.
    EXPECT_EQ(Parse(text).GetNumRows(), 3);
    EXPECT_EQ(Parse(text, false, true).GetNumRows(), 2);
    EXPECT_THAT(table->GetRowByIndex(0).GetIntPerLevel("A"), ElementsAre(1, 3));
}

TEST_F(Csv, ABrokenFileSaysWhereAndIsClosed) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "Cannot read column titles in t.csv"},
        {"Name,A,A", "t.csv, line 1: csvs cannot contain duplicate column names"},
        {"Name\nx\ny\nx", "t.csv, line 4: csvs cannot contain duplicate row names"},
        {"Name,A\n,1", "t.csv, line 2"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { Parse(each.first, true); }, FailsWith(each.second));
        EXPECT_FALSE(files->IsOpen());
    }
    // A short line is accepted on loading; the missing cell fails when it is read.
    EXPECT_THROW(Parse("Name,A,B\nx,1").GetRowByIndex(0).GetValueAsString("B"), DataError);
}

TEST_F(Csv, IntegersTakeASignAndBlanksAndNothingElse) {
    EXPECT_THAT(Cell("+5! -7\t!-2147483648!007").GetValueAsIntArray("A"), ElementsAre(5, -7, INT32_MIN, 7));
    // Blanks may surround a number but not follow its sign. 2147483648 is one above INT32_MAX, and
    // empty list entries are refused, also at the end.
    for (const char* bad : {"5x", " ", "+", "+-5", "- 5", "1.0", "0x10", "2147483648", "1!!3", "1!"}) {
        EXPECT_THAT([&] { Cell(bad).GetValueAsIntArray("A"); }, FailsWith("column A")) << bad;
    }
}

TEST_F(Csv, VectorsAreReadInPairs) {
    // A single vector takes the first two numbers and ignores the rest; a list drops an unpaired
    // last number.
    EXPECT_EQ(Cell("10!-20!3").GetValueAsVector("A"), LogicVector2(10, -20));
    EXPECT_EQ(Cell("").GetValueAsVector("A"), LogicVector2::Zero);
    EXPECT_THROW(Cell("10").GetValueAsVector("A"), DataError);
    EXPECT_THAT(Cell("1!2!3!4!5").GetValueAsVectorArray("A"), ElementsAre(LogicVector2(1, 2), LogicVector2(3, 4)));
}

TEST_F(Csv, MillisecondsBecomeTicksButDefaultsDoNot) {
    LogicTime::MillisecondsPerTick = 100;
    // 250 ms give 2 whole ticks and 99 ms give 0, while 999999999 means never. The default below
    // is already in ticks and is returned unconverted.
    EXPECT_THAT(Cell("250!99!999999999").GetMsValuesAsTicksArray("A"), ElementsAre(2, 0, INT32_MAX));
    EXPECT_EQ(Cell("").GetMsValueAsTicks("A", 250), 250);
}

} // namespace
