// Templates: reading and checking a 300-entity level once, and instantiating it (the cost a
// level load pays every time).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/template.h"
#include "engine/core/runtime.h"

namespace {

// Times the two halves of loading a level separately: parsing its JSON, and creating entities from
// the parsed template. LevelJson writes component entries whose keys are the field names that
// BenchCar and BenchLot list in Describe, and Level puts that text on disk and points the asset
// database at it. Each benchmark therefore creates a Level before its first Load. Parsing clears
// the asset cache on each pass, while instantiating loads once and reuses the template.
class BenchCar : public engine::Component {
 public:
  int priority = 0;
  engine::Vec3 offset{};
  engine::Ref<engine::Entity> body;
  static void Describe(engine::FieldList<BenchCar>& fields) {
    fields.Add("priority", &BenchCar::priority)
        .Add("offset", &BenchCar::offset)
        .Add("body", &BenchCar::body);
  }
};

class BenchLot : public engine::Component {
 public:
  float speed = 0;
  std::vector<engine::Ref<BenchCar>> cars;
  engine::Ref<engine::Entity> exit;
  static void Describe(engine::FieldList<BenchLot>& fields) {
    fields.Add("speed", &BenchLot::speed).Add("cars", &BenchLot::cars).Add("exit", &BenchLot::exit);
  }
};

// These names must match the "type" values written by LevelJson, and the objects register at
// static initialisation, before any benchmark runs.
const engine::RegisterComponent<BenchCar> kCar{"BenchCar"};
const engine::RegisterComponent<BenchLot> kLot{"BenchLot"};

// The root and 23 lots, each with an exit, a camera and 5 cars of a body each:
// 1 + 23 * (1 + 2 + 5 * 2) = 300 entities.
std::string LevelJson() {
  std::string lots;
  for (int lot = 0; lot < 23; ++lot) {
    const std::string name = "Lot" + std::to_string(lot);
    std::string cars, refs;
    for (int car = 0; car < 5; ++car) {
      const std::string carName = "Car" + std::to_string(car);
      // Each car starts with a comma because it follows Exit and Camera in the children array.
      // References are paths from the root down, such as "Lot3/Car2/Body".
      cars += ",{\"name\":\"" + carName + "\",\"position\":[0,0," + std::to_string(car) +
              "],\"components\":[{\"type\":\"BenchCar\",\"priority\":" + std::to_string(car) +
              ",\"offset\":[0,0.5,0],\"body\":\"" + name + "/" + carName +
              "/Body\"}],\"children\":[{\"name\":\"Body\"}]}";
      // Here the list starts empty, so the first entry goes without a comma.
      refs += std::string(car ? "," : "") + "\"" + name + "/" + carName + "\"";
    }
    // Only Lot0 is written as active; the other 22 lots start inactive.
    lots += std::string(lot ? "," : "") + "{\"name\":\"" + name +
            "\",\"active\":" + (lot ? "false" : "true") +
            ",\"components\":[{\"type\":\"BenchLot\",\"speed\":3,\"exit\":\"" + name +
            "/Exit\",\"cars\":[" + refs +
            "]}],\"children\":[{\"name\":\"Exit\",\"rotation\":[0,90,0]},{\"name\":\"Camera\"}" +
            cars + "]}";
  }
  return "{\"children\":[" + lots + "]}";
}

// Serves the level from a folder of its own while it lives, then gives the benchmarks after it
// the assets folder they started with (and no asset cached from the temporary one).
class Level {
 public:
  Level() : _previousRoot(engine::AssetDatabase::Root()) {
    // The process id keeps two runs at the same time from sharing a folder.
    _root =
        std::filesystem::temp_directory_path() / ("vantaro_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(_root / "Levels");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything loads it.
    std::ofstream(_root / "Levels" / "Bench.json") << LevelJson();
    engine::AssetDatabase::SetRoot(_root);
  }
  ~Level() {
    engine::AssetDatabase::SetRoot(_previousRoot);
    std::filesystem::remove_all(_root);
  }

 private:
  std::filesystem::path _previousRoot;
  std::filesystem::path _root;
};

void BM_ParseTemplate300(benchmark::State& state) {
  Level level;
  for (auto _ : state) {
    // Without this, passes after the first could be served from the cache and would not time the
    // parser.
    engine::AssetDatabase::Clear();
    auto parsed = engine::AssetDatabase::Load<engine::Template>("Levels/Bench");
    if (parsed->EntityCount() != 300) state.SkipWithError("the level is not 300 entities");
    benchmark::DoNotOptimize(parsed.Get());
  }
}
BENCHMARK(BM_ParseTemplate300)->Unit(benchmark::kMicrosecond);

void BM_InstantiateTemplate300(benchmark::State& state) {
  // Declared before the runtime, so it is destroyed after it: the folder outlives the entities
  // made from it.
  Level level;
  engine::Runtime runtime;
  auto parsed = engine::AssetDatabase::Load<engine::Template>("Levels/Bench");
  if (!parsed || parsed->EntityCount() != 300) {
    state.SkipWithError("the level did not load as 300 entities");
    return;
  }
  for (auto _ : state) {
    engine::Entity* root = parsed->Instantiate(runtime);
    benchmark::DoNotOptimize(root);
    // Removing the copy is kept off the clock, and doing it on each pass stops entities from
    // piling up and changing later timings.
    state.PauseTiming();
    runtime.Destroy(root);
    runtime.Tick();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InstantiateTemplate300)->Unit(benchmark::kMicrosecond);

}  // namespace
