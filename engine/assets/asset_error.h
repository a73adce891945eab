#pragma once
// What went wrong loading an asset: the file, the entity inside it and the field, so a
// designer can go straight to the line.
#include <string>

namespace engine {

struct AssetError {
  std::string file;    // relative to the assets folder, e.g. "Levels/Level1.json"
  std::string entity;  // path of the entity from the template root, e.g. "Level1/Lot1/Car2"
  std::string field;   // e.g. "LotCarBehaviour.priority" or "position"
  std::string problem;

  bool Empty() const { return problem.empty(); }
  // One line: Levels/Level1.json: entity "Level1/Lot1": field "Lot.cars[2]": <problem>
  std::string ToString() const;
};

}  // namespace engine
