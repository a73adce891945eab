// A screen of a hundred labels drawn frame after frame, named by keyword or given their words:
// a keyed label costs what a plain one does, looks nothing up and allocates nothing per frame
// once its words are read. A language switch costs one lookup per label, at the next frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_catalog.h"

namespace {

using namespace engine;

constexpr int kLabels = 100;

class CountingCatalog final : public TextCatalog {
 public:
  std::string Translate(std::string_view keyword) const override {
    ++lookups;
    return "Words of " + std::string(keyword) + " {0}";
  }
  mutable long long lookups = 0;
};

// A canvas of kLabels labels, named by keyword or given the words the catalog would give.
std::vector<Text*> MakeLabels(Runtime& runtime, bool keyed) {
  Entity* root = runtime.CreateEntity("Canvas");
  root->AddComponent<RectTransform>();
  root->AddComponent<Canvas>();
  std::vector<Text*> labels;
  for (int i = 0; i < kLabels; ++i) {
    auto* rect = runtime.CreateEntity("Label", root)->AddComponent<RectTransform>();
    rect->SetSizeDelta({400, 60});
    auto* label = rect->entity().AddComponent<Text>();
    if (keyed) label->SetKeyword("screen.label_" + std::to_string(i), {std::to_string(i)});
    else label->SetText("Words of screen.label_" + std::to_string(i) + " " + std::to_string(i));
    labels.push_back(label);
  }
  return labels;
}

void BM_LabelsDrawnPerFrame(benchmark::State& state) {
  const bool keyed = state.range(0) != 0;
  CountingCatalog catalog;
  TextCatalog::SetCurrent(&catalog);
  Runtime runtime;
  const std::vector<Text*> labels = MakeLabels(runtime, keyed);
  for (Text* label : labels) (void)label->Layout();  // the first frame reads and lays out
  const long long lookupsBefore = catalog.lookups;
  const long long allocationsBefore = AllocationCount();
  long long frames = 0;
  for (auto _ : state) {
    // What the draw list asks of each label every frame.
    for (Text* label : labels) benchmark::DoNotOptimize(label->Layout().glyphs.data());
    ++frames;
  }
  state.counters["lookups_per_frame"] =
      static_cast<double>(catalog.lookups - lookupsBefore) / static_cast<double>(frames);
  state.counters["allocs_per_frame"] =
      static_cast<double>(AllocationCount() - allocationsBefore) / static_cast<double>(frames);
  TextCatalog::SetCurrent(nullptr);
}
BENCHMARK(BM_LabelsDrawnPerFrame)->Arg(0)->Arg(1)->ArgName("keyed")->Unit(benchmark::kMicrosecond);

void BM_LanguageSwitchThenFrame(benchmark::State& state) {
  CountingCatalog catalog;
  TextCatalog::SetCurrent(&catalog);
  Runtime runtime;
  const std::vector<Text*> labels = MakeLabels(runtime, /*keyed=*/true);
  for (auto _ : state) {
    TextCatalog::Changed();
    for (Text* label : labels) benchmark::DoNotOptimize(label->Layout().glyphs.data());
  }
  TextCatalog::SetCurrent(nullptr);
}
BENCHMARK(BM_LanguageSwitchThenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
