// libFuzzer target for the template loader: any bytes must either load as a template or fail
// with an error, never crash, hang or leak; a template that loads must also instantiate.
//
//   cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
//     -DVANTARO_SANITIZE=ON -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link
//   cmake --build build/fuzz --target vantaro_template_fuzz
//   build/fuzz/vantaro_template_fuzz -max_len=4096 -dict=tools/fuzz/template.dict NEW_CORPUS tools/fuzz/corpus
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/assets/component_registry.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace {

enum class FuzzMode { A = 0, B = 3 };
std::span<const engine::EnumName<FuzzMode>> EnumNames(FuzzMode) {
  static constexpr engine::EnumName<FuzzMode> kNames[] = {{"A", FuzzMode::A}, {"B", FuzzMode::B}};
  return kNames;
}

struct FuzzRecord {
  float gap = 0;
  engine::Ref<engine::Entity> marker;
  std::vector<std::pair<std::string, int>> table;
  static void Describe(engine::FieldList<FuzzRecord>& fields) {
    fields.Add("gap", &FuzzRecord::gap).Add("marker", &FuzzRecord::marker).Add("table", &FuzzRecord::table);
  }
};

// One field of every kind the loader reads.
class FuzzComponent : public engine::Component {
 public:
  int number = 0;
  std::uint8_t small = 0;
  bool flag = false;
  std::string text;
  FuzzMode mode = FuzzMode::A;
  engine::Vec3 vector{};
  engine::Quat rotation{};
  engine::Color color;
  std::array<int, 2> pair{};
  engine::Ref<engine::Entity> target;
  engine::Ref<FuzzComponent> other;
  std::vector<engine::Ref<FuzzComponent>> others;
  std::vector<FuzzRecord> records;
  engine::Asset<engine::Template> spawn;
  static void Describe(engine::FieldList<FuzzComponent>& fields) {
    fields.Add("number", &FuzzComponent::number)
        .Add("small", &FuzzComponent::small)
        .Add("flag", &FuzzComponent::flag)
        .Add("text", &FuzzComponent::text)
        .Add("mode", &FuzzComponent::mode)
        .Add("vector", &FuzzComponent::vector)
        .Add("rotation", &FuzzComponent::rotation)
        .Add("color", &FuzzComponent::color)
        .Add("pair", &FuzzComponent::pair)
        .Add("target", &FuzzComponent::target)
        .Add("other", &FuzzComponent::other)
        .Add("others", &FuzzComponent::others)
        .Add("records", &FuzzComponent::records)
        .Add("spawn", &FuzzComponent::spawn);
  }
};
const engine::RegisterComponent<FuzzComponent> kFuzzComponent{"FuzzComponent"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    engine::Log::SetMinimumConsoleKind(engine::LogKind::Error);
    // Nested templates and asset fields find nothing: the loader's failure paths are fuzzed.
    engine::AssetDatabase::SetRoot("vantaro-fuzz-no-assets");
    return true;
  }();
  (void)quiet;
  engine::Json json;
  std::string problem;
  if (!engine::ParseJsonText(std::string_view(reinterpret_cast<const char*>(data), size), json, problem)) return 0;
  engine::AssetError error;
  auto loaded = engine::Template::Parse("Levels/Fuzz", "Levels/Fuzz.json", json, error);
  if (!loaded) return 0;
  engine::Runtime runtime;
  engine::Entity* root = loaded->Instantiate(runtime);
  if (root) runtime.Destroy(root);
  runtime.Tick();
  return 0;
}
