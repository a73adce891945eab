/*
 * Keeps the versioned left-car ladders and builds new ones from two typed lists. AddNewDataset
 * checks its inputs, splits both texts and pairs their pieces by position, and GetDataOf then
 * finds the result by version number.
 */
#include "src/game/data/left_car_progress.h"

#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/record_registry.h"
#include "src/logger/kel_logger.h"
#include "src/packages/remoteconfig/remote_value_text.h"

namespace vantaro {

static const engine::RegisterRecord<LeftCarProgressABDataSet> kLeftCarProgressABDataSetRecord{
    "LeftCarProgressABDataSet"};

namespace {

// Turns the parser's empty result into an exception that quotes the offending piece, so
// AddNewDataset needs no check per number.
int ParsePiece(const std::string& piece) {
  const std::optional<int> value = RemoteValueText::ParseInt(piece);
  if (!value) throw std::invalid_argument(fmt::format("'{}' is not an integer", piece));
  return *value;
}

}  // namespace

std::vector<LeftCarProgressItem> LeftCarProgressABDataSet::GetDataOf(int version) const {
  for (const LeftCarProgressABData& data : _leftCarProgressAbData) {
    if (data.Version == version) return data.LeftCarProgressItem;
  }
  return {};
}

void LeftCarProgressABDataSet::AddNewDataset() {
  for (const LeftCarProgressABData& data : _leftCarProgressAbData) {
    if (data.Version == NewDatasetVersionNumber) {
      LogError("An AB dataset with the same version already exists.");
      return;
    }
  }
  if (CommaSeparatedCarAmounts.empty()) {
    LogError("Please enter Comma Separated Car Amounts");
    return;
  }
  if (CommaSeparatedAwardAmounts.empty()) {
    LogError("Please enter Comma Separated Award Amounts");
    return;
  }
  const auto cars = RemoteValueText::Split(CommaSeparatedCarAmounts, ',');
  const auto awards = RemoteValueText::Split(CommaSeparatedAwardAmounts, ',');
  // Pieces are paired by index, so the loop below may read awards[i] only because the counts match
  // here. Cars "10,20" with awards "5,15" give the steps {10, 5} and {20, 15}.
  if (cars.size() != awards.size()) {
    LogError("Car amount count and award amount count should be equal");
    return;
  }
  // Built aside and appended last: if ParsePiece throws midway, the stored list is unchanged.
  LeftCarProgressABData data;
  data.Version = NewDatasetVersionNumber;
  for (std::size_t i = 0; i < cars.size(); ++i) {
    data.LeftCarProgressItem.push_back({ParsePiece(cars[i]), ParsePiece(awards[i])});
  }
  _leftCarProgressAbData.push_back(std::move(data));
}

}  // namespace vantaro
