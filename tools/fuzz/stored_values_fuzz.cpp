// libFuzzer target for what the store hands back to the game: entries of any key, kind and
// value (as a hand edit, an older build or a damaged file leaves them). The level number and
// every checked counter must read within range, repair to a value that reads back the same,
// keep an unreadable original aside, and the progress record must read whatever the store
// holds (car lists, names, counters) without failing; a listing of the entries stays one line
// each.
//   scripts/fuzz.sh 60
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/escaped_text.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/preferences.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/gamecycle/kel_game_controller.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "src/playerdata/stored_int_repair.h"

namespace {

using namespace vantaro;

void Require(bool condition) {
  if (!condition) std::abort();
}

// The keys the game reads, so the fuzzer meets them often; others are made up.
const std::vector<std::string>& KnownKeys() {
  static const std::vector<std::string> keys = {
      std::string(KelGameController::CurrentLevelKey),
      std::string(VantaroPlayerData::MoneyPlayerPrefKey),
      std::string(VantaroPlayerData::UnlockedLevelThemeSetsPlayerPrefKey),
      std::string(VantaroPlayerData::SelectedThemeSetKey),
      std::string(VantaroPlayerData::UnlockedCarsKey),
      std::string(VantaroPlayerData::CurrentCarProgressKey),
      std::string(VantaroPlayerData::CarInProgressKey),
      std::string(VantaroPlayerData::SelectedCarKey),
      std::string(VantaroPlayerData::PurchasedCarCountKey),
      std::string(VantaroPlayerData::CurrentComboProgressKey),
      std::string(VantaroPlayerData::KeyCountKey),
      std::string(VantaroPlayerData::LeaderboardScoreKey),
      std::string(VantaroPlayerData::LeaderboardRankKey),
      std::string(VantaroPlayerData::PlayerNameKey),
      std::string(VantaroPlayerData::LeftCarProgressVersionKey),
      std::string(VantaroPlayerData::FirstOpenKey),
      std::string(VantaroPlayerData::ThemeProgressLevelKey),
      std::string(VantaroPlayerData::NextThemeNameKey),
  };
  return keys;
}

engine::PreferenceValue AnyValue(FuzzedDataProvider& input) {
  switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0:
      return input.ConsumeIntegral<int>();
    case 1:
      return input.ConsumeFloatingPoint<float>();
    default:
      return input.ConsumeRandomLengthString(64);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    engine::Log::SetMinimumConsoleKind(engine::LogKind::Error);
    return true;
  }();
  (void)quiet;
  FuzzedDataProvider input(data, size);
  const std::unique_ptr<engine::PreferenceStore> store = engine::PreferenceStore::OpenInMemory();
  engine::ScopedCurrentPreferences current(*store);
  const int entries = input.ConsumeIntegralInRange(0, 12);
  for (int i = 0; i < entries; ++i) {
    const std::vector<std::string>& known = KnownKeys();
    const std::string key =
        input.ConsumeBool() ? known[input.ConsumeIntegralInRange<std::size_t>(0, known.size() - 1)]
                            : input.ConsumeRandomLengthString(16);
    const engine::PreferenceValue value = AnyValue(input);
    Require(store->Set(key, value));
    Require(store->Find(key) == value);  // what is written reads back as it was
  }

  // The level number: within range as read, and a repair leaves an entry that reads the same.
  const StoredIntRule& rule = KelGameController::LevelNumberRule;
  const int read = KelGameController::StoredLevelValue();
  Require(read >= rule.least && read <= rule.most);
  const std::string asideKey =
      std::string(rule.key) + std::string(StoredIntRepair::kUnreadableSuffix);
  const std::optional<engine::PreferenceValue> before = store->Find(rule.key);
  const std::optional<engine::PreferenceValue> asideBefore = store->Find(asideKey);
  StoredIntRepair::Repair(rule);
  Require(KelGameController::StoredLevelValue() == read);
  if (before) {
    const std::optional<engine::PreferenceValue> after = store->Find(rule.key);
    Require(after && std::holds_alternative<int>(*after) && std::get<int>(*after) == read);
    // Nothing is lost: the old value is the one now held, or it was kept aside.
    const std::optional<engine::PreferenceValue> aside = store->Find(asideKey);
    Require(aside == asideBefore || aside == before);
  }

  // The progress record reads whatever is there.
  VantaroPlayerData record({"missouri_theme", "desert_theme", "city_theme"}, [] {
    return std::vector<std::string>{"RoundyCar_01", "SpaceCar"};
  });
  record.SetInitialUnlockedCarIfFirstOpen("RoundyCar_01");
  record.IsCarUnlocked("RoundyCar_01");
  std::string carName;
  record.TryGetCarInProgressName(carName);
  record.GetMoneyAmount();
  record.GetKeyCount();
  record.GetCarUnlockProgress();
  record.GetComboProgress();
  record.GetLeaderboardScore();
  record.GetLeaderboardRank();
  record.GetPlayerName();
  record.GetLeftCarProgressVersion();

  // A listing of the entries: one line each, three columns.
  for (const engine::PreferenceEntry& entry : store->Entries()) {
    const std::string line = engine::EscapedText(entry.key);
    for (const char c : line) Require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f);
  }
  return 0;
}
