#pragma once
// The left-car prize: a ladder of steps, each finished by clearing a number of lot cars and
// paid in coins. Several versions of the ladder are kept; remote tuning picks one.
#include <string>
#include <vector>

namespace vantaro {

struct LeftCarProgressItem {
  int RequiredCarCount = 0;  // lot cars to clear to finish this step
  int CoinRewardAmount = 0;  // coins paid when it is finished
  bool operator==(const LeftCarProgressItem&) const = default;
};

struct LeftCarProgressABData {
  std::vector<vantaro::LeftCarProgressItem> LeftCarProgressItem;
  int Version = 0;
};

struct LeftCarProgressABDataSet {
  std::vector<LeftCarProgressABData> _leftCarProgressAbData;
  // Inputs of AddNewDataset().
  int NewDatasetVersionNumber = 0;
  std::string CommaSeparatedCarAmounts;
  std::string CommaSeparatedAwardAmounts;

  // The steps of the first data set of that version; empty when there is none.
  std::vector<LeftCarProgressItem> GetDataOf(int version) const;

  // Designer tool: appends a data set of NewDatasetVersionNumber built from the two
  // comma-separated texts. A repeated version, an empty text or texts of different lengths are
  // refused with an error log; a piece that is not an integer throws std::invalid_argument.
  void AddNewDataset();
};

}  // namespace vantaro
