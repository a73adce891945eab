/*
 * Checks the record that holds left-car steps by version, and its tool that builds a new set from
 * two comma-separated texts. A test fills the tool's input fields, calls AddNewDataset and looks
 * at the stored sets or the logged errors.
 */
#include "src/game/data/left_car_progress.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "tests/engine/prefs/prefs_test_support.h"

namespace vantaro {
namespace {

LeftCarProgressABDataSet WithVersionOne() {
  LeftCarProgressABDataSet set;
  set._leftCarProgressAbData.push_back({{{10, 100}}, 1});
  return set;
}

TEST(LeftCarProgressABDataSetTest, GetDataOfGivesTheFirstSetOfTheVersionOrNothing) {
  LeftCarProgressABDataSet set = WithVersionOne();
  // Added directly to the list, because AddNewDataset refuses a version that already exists. The
  // earlier set wins.
  set._leftCarProgressAbData.push_back({{{99, 99}}, 1});
  EXPECT_EQ(set.GetDataOf(1), (std::vector<LeftCarProgressItem>{{10, 100}}));
  EXPECT_TRUE(set.GetDataOf(2).empty());
}

TEST(LeftCarProgressABDataSetTest, NewDatasetIsBuiltFromTheTwoTexts) {
  LeftCarProgressABDataSet set = WithVersionOne();
  set.NewDatasetVersionNumber = 3;
  // Amounts and awards are paired by position, and a space after a comma is accepted.
  set.CommaSeparatedCarAmounts = "10, 20,30";
  set.CommaSeparatedAwardAmounts = "100,200,300";
  set.AddNewDataset();
  EXPECT_EQ(set.GetDataOf(3), (std::vector<LeftCarProgressItem>{{10, 100}, {20, 200}, {30, 300}}));
}

TEST(LeftCarProgressABDataSetTest, RefusedInputsAreLoggedAndAddNothing) {
  struct Case {
    int version;
    const char* cars;
    const char* awards;
    const char* message;
  };
  // Each case breaks one rule only. Version 2 is still free, so the last three get past the
  // version check.
  const Case cases[] = {
      {1, "1", "1", "An AB dataset with the same version already exists."},
      {2, "", "1", "Please enter Comma Separated Car Amounts"},
      {2, "1", "", "Please enter Comma Separated Award Amounts"},
      {2, "1,2", "1", "Car amount count and award amount count should be equal"},
  };
  for (const Case& c : cases) {
    LeftCarProgressABDataSet set = WithVersionOne();
    set.NewDatasetVersionNumber = c.version;
    set.CommaSeparatedCarAmounts = c.cars;
    set.CommaSeparatedAwardAmounts = c.awards;
    engine::testing::LoggedErrors errors;
    set.AddNewDataset();
    EXPECT_EQ(errors.Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(set._leftCarProgressAbData.size(), 1u) << c.message;
  }
}

TEST(LeftCarProgressABDataSetTest, APieceThatIsNotANumberAbortsTheTool) {
  LeftCarProgressABDataSet set = WithVersionOne();
  set.NewDatasetVersionNumber = 2;
  // The 10 is a valid number and x is not. The tool throws instead of logging, and no half-built
  // set is kept.
  set.CommaSeparatedCarAmounts = "10,x";
  set.CommaSeparatedAwardAmounts = "1,2";
  EXPECT_THROW(set.AddNewDataset(), std::invalid_argument);
  EXPECT_EQ(set._leftCarProgressAbData.size(), 1u);
}

}  // namespace
}  // namespace vantaro
