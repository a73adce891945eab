// libFuzzer target for remote configuration: the input is what the server sends (a JSON
// object of key to text, as the local stand-in reads it). Whatever it holds, every getter must
// answer with a value its key's rule accepts (the server's, or the built-in default), the
// car-count overrides must read or be skipped, and the values must run through the code that
// uses them (the input modes, the combo chances, the level sequence) without throwing.
//   scripts/fuzz.sh 60
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "src/game/progression/level_sequence.h"
#include "src/game/road/traffic_combo_chance.h"
#include "src/packages/remoteconfig/kel_remote_config_controller.h"
#include "src/packages/remoteconfig/kel_remote_config_service_adapter.h"
#include "src/packages/remoteconfig/remote_data_access_controller.h"
#include "src/packages/remoteconfig/remote_keys.h"
#include "src/packages/remoteconfig/remote_value_rules.h"
#include "src/packages/remoteconfig/sdk/local_remote_config_service.h"
#include "src/packages/sdk/main_thread_dispatcher.h"

namespace {

using namespace vantaro;

// Aborting is what makes libFuzzer record the input as a crash. Unlike assert, this check also
// stays in builds that define NDEBUG.
void Require(bool condition) {
  if (!condition) std::abort();
}

// A refusal that holds something means the rule turned the value down, so only an empty one
// passes.
template <class T>
void RequireAccepted(std::string_view key, const T& value) {
  Require(!RemoteValueRules::Refusal(key, value));
}

// The process id keeps fuzzing processes that run side by side from overwriting each other's
// input. The path is built once and then reused for each input.
const std::string& ServerFile() {
  static const std::string file =
      "/tmp/vantaro_remote_fuzz_" + std::to_string(::getpid()) + ".json";
  return file;
}

// Reads the values through the same access object the game code uses and holds them against the
// rule of their key. The values are then passed on to the code that consumes them, where the
// results are checked for range.
void CheckGetters(const RemoteDataAccessController& access) {
  using namespace RemoteKeys;
  RequireAccepted(kLevelOrder, access.GetLevels());
  RequireAccepted(kInputType, access.GetInputType());
  RequireAccepted(kFirstInterstitialLevel, access.GetFirstInterstitialLevel());
  RequireAccepted(kFirstRateUsLevel, access.GetFirstRateUsLevel());
  RequireAccepted(kInterstitialIntervals, access.GetInterstitialSequence());
  RequireAccepted(kInterstitialIntervalsAfterLose, access.GetInterstitialLoseSequence());
  RequireAccepted(kEnvironmentChangeLevels, access.GetEnvironmentChangeLevels());
  RequireAccepted(kCarUnlockCoinAmounts, access.GetCarUnlockCoinAmounts());
  RequireAccepted(kComboType, access.GetComboType());
  RequireAccepted(kComboFillAmountPerComboPieceCollect,
                  access.GetComboFillAmountPerComboPieceCollect());
  // The result is dropped here and for the next getter: the calls only have to return without
  // throwing.
  access.GetSoundOnOff();
  access.GetComboFinishesTheLevel();
  // These lists are not held against a rule here; the loop below checks the chances computed from
  // them instead.
  const std::vector<float> chances[] = {access.GetComboItemSpawnChancesInSingleSpace(),
                                        access.GetComboItemSpawnChancesInDoubleSpace(),
                                        access.GetComboItemSpawnChancesInTripleSpace()};
  RequireAccepted(kComboItemSpawnChanceChangeInterval,
                  access.GetComboItemSpawnChanceChangeInterval());
  RequireAccepted(kComboCooldownTime, access.GetComboCooldownTime());
  RequireAccepted(kUniqueLevelSpeeds, access.GetUniqueLevelSpeeds());
  RequireAccepted(kLotCarSpeedMultiplierDuringCombo, access.GetLotCarSpeedMultiplierDuringCombo());
  RequireAccepted(kEmptySpaceDistributionType, access.GetEmptySpaceDistributionType());
  RequireAccepted(kInitialCarName, access.GetInitialCarName());
  RequireAccepted(kLeaderboardType, access.GetLeaderboardType());
  RequireAccepted(kLeftCarProgressVersion, access.GetLeftCarProgressVersion());
  access.GetMissionSystemType();

  // What the values drive: none of it may throw for a value the getters hand out.
  for (const std::vector<float>& percentages : chances) {
    // The first levels, one further on and a huge one, so that stepping by the change interval is
    // tried at both ends of the range.
    for (int level : {1, 2, 115, 1'000'000'000}) {
      const float chance = ComboItemSpawnChance(percentages, access.GetComboType(), level,
                                                access.GetComboItemSpawnChanceChangeInterval(),
                                                /*isSideRoad=*/false);
      // A NaN fails both comparisons, so it is caught here as well.
      Require(chance >= 0 && chance <= 1);
    }
  }
  const auto levels = access.GetLevels();
  for (int level : {1, 7, 116, 1'000'000'000}) {
    const std::optional<int> index =
        LevelSequence::EntryIndexAt(level, static_cast<int>(levels.size()), 7);
    // An empty level list fails too, because no index can be below a size of zero.
    Require(index && *index >= 0 && *index < static_cast<int>(levels.size()));
  }
  std::vector<int> counts;
  for (const std::string& name : levels) {
    // The counts are looked at only when the call reports success; a level without a readable
    // override is passed over. The vector is shared by all the names to save allocations.
    if (access.TryGetCarCountOfLevel(name, counts)) {
      for (int count : counts) Require(count >= 0);
    }
  }
}

}  // namespace

// Each input goes through a file, because that is where the local service reads its values from.
// Runtime, controller and access object are built anew each time, so no values carry over in them
// from one input to the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A static initialiser runs once per process, so the log level is not set again for each input.
  static const bool quiet = [] {
    engine::Log::SetMinimumConsoleKind(engine::LogKind::Error);
    return true;
  }();
  (void)quiet;
  {
    // The inner scope closes the file, and so flushes it, before the service can open it.
    // Truncating matters as well, or a short input would keep the tail of a longer one before it.
    std::ofstream out(ServerFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  engine::Runtime runtime;
  engine::Entity* entity = runtime.CreateEntity("Remote");
  auto* remote = entity->AddComponent<KelRemoteConfigController>();
  LocalRemoteConfigOptions options;
  options.serverFile = ServerFile();
  // With no simulated delay, the values can arrive within the few frames ticked below.
  options.latencySeconds = 0;
  // The adapter is in place before the access controller is initialised and before the first tick.
  remote->SetAdapter(
      std::make_unique<KelRemoteConfigServiceAdapter>(std::make_unique<LocalRemoteConfigService>(
          options, runtime.GetService<MainThreadDispatcher>())));
  auto* access = entity->AddComponent<RemoteDataAccessController>();
  access->Initialize();
  // Stops as soon as the controller is ready, and after 30 frames at the latest, so no input can
  // keep the loop going. Being ready is not required: the getters must give acceptable values
  // either way.
  for (int frame = 0; frame < 30 && !remote->Initialized(); ++frame) runtime.Tick();
  CheckGetters(*access);
  return 0;
}
