// libFuzzer target for the template loader: any bytes must either load as a template or fail
// with an error, never crash, hang or leak; a template that loads must also instantiate.
//
// The input is up to four template files, "Templates/F0" to "Templates/F3", separated by a line
// "#---"; they form the whole (in-memory) assets folder and F0 is loaded, so nesting, include
// cycles and chains reach the loader. scripts/fuzz.sh builds and runs it:
//   scripts/fuzz.sh 60
#include <cstddef>
#include <cstdint>
#include <string>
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
    fields.Add("gap", &FuzzRecord::gap)
        .Add("marker", &FuzzRecord::marker)
        .Add("table", &FuzzRecord::table);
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
    return true;
  }();
  (void)quiet;
  engine::AssetDatabase::MemoryFiles files;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  constexpr std::string_view kSeparator = "\n#---\n";
  for (int i = 0; i < 4 && !rest.empty(); ++i) {
    const std::size_t end = rest.find(kSeparator);
    files["Templates/F" + std::to_string(i) + ".json"] = std::string(rest.substr(0, end));
    rest =
        end == std::string_view::npos ? std::string_view{} : rest.substr(end + kSeparator.size());
  }
  engine::AssetDatabase::SetMemoryRoot(std::move(files));
  engine::AssetError error;
  auto loaded = engine::AssetDatabase::TryLoad<engine::Template>("Templates/F0", error);
  if (!loaded) return 0;
  engine::Runtime runtime;
  engine::Entity* root = loaded->Instantiate(runtime);
  if (root) runtime.Destroy(root);
  runtime.Tick();
  return 0;
}
