#pragma once
// The left-car prize: a ladder of steps, each finished by clearing a number of lot cars and
// paid in coins. Several versions of the ladder are kept (the record
// "LeftCarProgressABDataSet"); remote tuning picks one.
#include <string>
#include <vector>

#include "engine/assets/field_list.h"

namespace vantaro {

struct LeftCarProgressItem {
  int RequiredCarCount = 0;  // lot cars to clear to finish this step
  int CoinRewardAmount = 0;  // coins paid when it is finished
  bool operator==(const LeftCarProgressItem&) const = default;

  static void Describe(engine::FieldList<LeftCarProgressItem>& fields) {
    fields.Add("RequiredCarCount", &LeftCarProgressItem::RequiredCarCount)
        .Add("CoinRewardAmount", &LeftCarProgressItem::CoinRewardAmount);
  }
};

struct LeftCarProgressABData {
  std::vector<vantaro::LeftCarProgressItem> LeftCarProgressItem;
  int Version = 0;

  static void Describe(engine::FieldList<LeftCarProgressABData>& fields) {
    fields.Add("LeftCarProgressItem", &LeftCarProgressABData::LeftCarProgressItem)
        .Add("Version", &LeftCarProgressABData::Version);
  }
};

struct LeftCarProgressABDataSet {
  std::vector<LeftCarProgressABData> _leftCarProgressAbData;
  // Inputs of AddNewDataset().
  int NewDatasetVersionNumber = 0;
  std::string CommaSeparatedCarAmounts;
  std::string CommaSeparatedAwardAmounts;

  static void Describe(engine::FieldList<LeftCarProgressABDataSet>& fields) {
    using S = LeftCarProgressABDataSet;
    fields.Add("_leftCarProgressAbData", &S::_leftCarProgressAbData)
        .Add("NewDatasetVersionNumber", &S::NewDatasetVersionNumber)
        .Add("CommaSeparatedCarAmounts", &S::CommaSeparatedCarAmounts)
        .Add("CommaSeparatedAwardAmounts", &S::CommaSeparatedAwardAmounts);
  }

  // The steps of the first data set of that version; empty when there is none.
  std::vector<LeftCarProgressItem> GetDataOf(int version) const;

  // Designer tool: appends a data set of NewDatasetVersionNumber built from the two
  // comma-separated texts. A repeated version, an empty text or texts of different lengths are
  // refused with an error log; a piece that is not an integer throws std::invalid_argument.
  void AddNewDataset();
};

}  // namespace vantaro
