/*
 * Supplies the table of label keywords and reader functions behind the system information lines. A
 * caller walks the table and passes its facts to a reader, which asks the service concerned and
 * returns either plain text or a keyword with arguments. Most readers look their service up again
 * on each call and hold no pointer to it, so a service that is not there yet gives a placeholder
 * now and a real value on a later read.
 */
#include "src/debugger/console/kel_debugger_system_info.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/core/runtime.h"
#include "engine/ui/screen.h"
#include "src/game/data/enumerations.h"
#include "src/game/player/player_record.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/game/progression/level_kind.h"
#include "src/gamecycle/kel_game_controller.h"
#include "src/localization/kel_localization_controller.h"
#include "src/packages/ad/kel_ad_controller.h"
#include "src/packages/analytics/crash/crash_reporter.h"
#include "src/packages/build_settings/kel_build_settings.h"
#include "src/packages/remoteconfig/kel_remote_config_controller.h"
#include "src/packages/remoteconfig/remote_data_access_controller.h"
#include "src/packages/remoteconfig/sdk/local_remote_config_service.h"

namespace vantaro {
namespace {

constexpr std::string_view kNoValue = "\u2013";  // an en dash: nothing to show yet
constexpr std::string_view kKeySet = "\u2713";
constexpr std::string_view kKeyMissing = "\u2717";

// Leaves keyword empty, which is how KelDebuggerSystemTab::Refresh knows to show the text as it
// stands.
KelDebuggerSystemValue ValueText(std::string text) {
  KelDebuggerSystemValue value;
  value.text = std::move(text);
  return value;
}
// Sets keyword and leaves text empty; Refresh then passes the keyword and its arguments to the
// label instead of the text.
KelDebuggerSystemValue ValueWord(std::string keyword, std::vector<std::string> args = {}) {
  KelDebuggerSystemValue value;
  value.keyword = std::move(keyword);
  value.args = std::move(args);
  return value;
}
KelDebuggerSystemValue ValueOnOff(bool on) {
  return ValueWord(on ? "debugger.on" : "debugger.off");
}
KelDebuggerSystemValue ValueNumber(int value) { return ValueText(std::to_string(value)); }

// Whether each service has its key in the build (never the key itself: it is not logged or shown).
KelDebuggerSystemValue ReadServiceKeys(const KelDebuggerSystemFacts&) {
  const BuildSettings& settings = KelBuildSettings::Current();
  // Only whether a setting is empty is taken from it, so no key's content can reach the text built
  // below.
  const struct {
    std::string_view service;
    bool set;
  } keys[] = {
      {"ads", !settings.adNetworkSdkKey.empty()},
      {"analytics", !settings.gameAnalyticsGameKey.empty()},
      {"attribution", !settings.attributionAppToken.empty()},
      {"push", !settings.notificationAppId.empty()},
      {"privacy", !settings.privacyPolicyAddress.empty()},
  };
  std::string text;
  for (const auto& key : keys) {
    // Two spaces go before each entry but the first, giving for example "ads ✓  analytics ✗".
    text += fmt::format("{}{} {}", text.empty() ? "" : "  ", key.service,
                        key.set ? kKeySet : kKeyMissing);
  }
  return ValueText(text);
}

KelDebuggerSystemValue ReadWindow(const KelDebuggerSystemFacts& facts) {
  const std::string pixels =
      fmt::format("{} \u00d7 {} px", engine::Screen::Width(), engine::Screen::Height());
  // The size in points is known only when the front end supplies it; without it the pixels stand
  // alone. With both, a line reads "1280 × 720 pt, 2560 × 1440 px".
  if (!facts.windowPoints) return ValueText(pixels);
  return ValueText(
      fmt::format("{} \u00d7 {} pt, {}", facts.windowPoints->x, facts.windowPoints->y, pixels));
}

KelDebuggerSystemValue ReadFramesPerSecond(const KelDebuggerSystemFacts& facts) {
  // Empty until the tab has measured its first interval, so a dash appears rather than a made-up
  // 0. Afterwards one decimal is kept: 59.94 shows as "59.9".
  if (!facts.framesPerSecond) return ValueText(std::string(kNoValue));
  return ValueText(fmt::format("{:.1f}", *facts.framesPerSecond));
}

KelDebuggerSystemValue ReadLevel(const KelDebuggerSystemFacts&) {
  const int number = KelGameController::CurrentLevelValue();
  const KelGameController* cycle = KelGameController::Instance();
  // The number comes from a static call and is there without a controller or a loaded level; only
  // the name and layout need both. With number 7 and no level the line is "7 –".
  if (!cycle || !cycle->CurrentLevel()) return ValueText(fmt::format("{} {}", number, kNoValue));
  return ValueText(
      fmt::format("{}  {} ({})", number, cycle->CurrentLevelName(), cycle->CurrentLevelLayout()));
}

KelDebuggerSystemValue ReadTypeOfLevel(const KelDebuggerSystemFacts&) {
  const KelGameController* cycle = KelGameController::Instance();
  // Null in three cases: no controller, no current level, or a level that does not implement
  // LevelKind. All three end in the dash.
  const auto* kind = cycle ? dynamic_cast<const LevelKind*>(cycle->CurrentLevel()) : nullptr;
  if (!kind) return ValueText(std::string(kNoValue));
  constexpr std::string_view kTypeNames[] = {"Default", "Bonus", "Challenge"};
  // The names are indexed by the enum's value, so their order must follow it. The bounds check
  // turns a value without a name into the dash; a negative one becomes a huge std::size_t and
  // fails the check too.
  const auto type = static_cast<std::size_t>(kind->KindOfLevel());
  return ValueText(std::string(type < std::size(kTypeNames) ? kTypeNames[type] : kNoValue));
}

KelDebuggerSystemValue ReadCoins(const KelDebuggerSystemFacts&) {
  const VantaroPlayerData* player = PlayerRecord::Current();
  // Without a player record a dash is shown, which keeps "no record" apart from a real balance of
  // 0.
  return player ? ValueNumber(player->MoneyAmount()) : ValueText(std::string(kNoValue));
}

KelDebuggerSystemValue ReadKeys(const KelDebuggerSystemFacts&) {
  const VantaroPlayerData* player = PlayerRecord::Current();
  return player ? ValueNumber(player->GetKeyCount()) : ValueText(std::string(kNoValue));
}

KelDebuggerSystemValue ReadSelectedCar(const KelDebuggerSystemFacts&) {
  const VantaroPlayerData* player = PlayerRecord::Current();
  return ValueText(player ? player->GetNameOfSelectedLotCar() : std::string(kNoValue));
}

KelDebuggerSystemValue ReadLanguage(const KelDebuggerSystemFacts&) {
  const KelLocalizationController* words = KelLocalizationController::Instance();
  return ValueText(words ? words->SelectedLanguage() : std::string(kNoValue));
}

KelDebuggerSystemValue ReadRemoteSource(const KelDebuggerSystemFacts&) {
  const KelRemoteConfigController* remote = KelRemoteConfigController::Instance();
  if (!remote) return ValueText(std::string(kNoValue));
  // NotInitialized leaves the switch and falls to the "starting" word below, as would a value
  // outside the enum. With no default case, compilers that check enum switches can point out a
  // newly added state.
  switch (remote->CurrentState()) {
    case KelRemoteConfigControllerState::UsingRemoteValues:
      return ValueWord("debugger.remote_values");
    case KelRemoteConfigControllerState::UsingLocalValues:
      return ValueWord("debugger.built_in_values");
    case KelRemoteConfigControllerState::NotInitialized:
      break;
  }
  return ValueWord("debugger.starting");
}

// The stand-in's "server": the file's name only, not where it lies on the machine.
KelDebuggerSystemValue ReadRemoteFile(const KelDebuggerSystemFacts&) {
  // Asked before Current(), because this reader may be called while no runtime exists.
  if (!engine::Runtime::HasCurrent()) return ValueText(std::string(kNoValue));
  const std::string& file =
      engine::Runtime::Current().GetService<LocalRemoteConfigSettings>().options.serverFile;
  if (file.empty()) return ValueText(std::string(kNoValue));
  // For "/data/config/remote.json" this gives "remote.json".
  return ValueText(std::filesystem::path(file).filename().string());
}

KelDebuggerSystemValue ReadMissions(const KelDebuggerSystemFacts&) {
  const RemoteDataAccessController* remote = RemoteDataAccessController::Instance();
  if (!remote) return ValueText(std::string(kNoValue));
  // Type 0 counts as off and any other number as on, so the line does not tell the types apart.
  return ValueOnOff(remote->GetMissionSystemType() != 0);
}

KelDebuggerSystemValue ReadRemoteLevels(const KelDebuggerSystemFacts&) {
  const RemoteDataAccessController* remote = RemoteDataAccessController::Instance();
  if (!remote) return ValueText(std::string(kNoValue));
  // The arguments go by position: number of levels, input type, first interstitial level. The
  // keyword's text in the tables must use its placeholders in that order.
  return ValueWord("debugger.remote_levels_value",
                   {std::to_string(remote->GetLevels().size()), remote->GetInputType(),
                    std::to_string(remote->GetFirstInterstitialLevel())});
}

KelDebuggerSystemValue ReadAds(const KelDebuggerSystemFacts&) {
  const KelAdController* ads = KelAdController::Instance();
  if (!ads) return ValueText(std::string(kNoValue));
  // Works as in ReadRemoteSource: a controller that exists but is not initialised reads as
  // starting, while a missing controller has already returned the dash.
  switch (ads->CurrentAdControllerMode()) {
    case AdControllerMode::AdsFullOpen:
      return ValueWord("debugger.on");
    case AdControllerMode::AdsRemoved:
      return ValueWord("debugger.removed");
    case AdControllerMode::NotInitialized:
      break;
  }
  return ValueWord("debugger.starting");
}

KelDebuggerSystemValue ReadRewardedAds(const KelDebuggerSystemFacts&) {
  const KelAdController* ads = KelAdController::Instance();
  // A missing controller reads as off here, not as a dash: without one no rewarded ad can be
  // shown.
  return ValueOnOff(ads && ads->RewardedAdsAvailable());
}

// The order is a contract: KelDebuggerSystemTab puts line i into its value label i, so a line
// inserted in the middle shifts the values after it unless the labels move too. The lambdas
// capture nothing, which lets them convert to the plain function pointers the table holds.
constexpr KelDebuggerSystemLine kSystemLines[] = {
    {"debugger.info.build",
     [](const KelDebuggerSystemFacts&) {
       return ValueText(std::string(CrashReporter::BuildName()));
     }},
    {"debugger.info.service_keys", ReadServiceKeys},
    {"debugger.info.platform",
     [](const KelDebuggerSystemFacts&) {
       return ValueText(std::string(KelDebuggerPlatformName()));
     }},
    {"debugger.info.window", ReadWindow},
    {"debugger.info.fps", ReadFramesPerSecond},
    {"debugger.info.level", ReadLevel},
    {"debugger.info.level_type", ReadTypeOfLevel},
    {"debugger.info.coins", ReadCoins},
    {"debugger.info.keys", ReadKeys},
    {"debugger.info.car", ReadSelectedCar},
    {"debugger.info.language", ReadLanguage},
    {"debugger.info.remote", ReadRemoteSource},
    {"debugger.info.remote_file", ReadRemoteFile},
    {"debugger.info.missions", ReadMissions},
    {"debugger.info.remote_levels", ReadRemoteLevels},
    {"debugger.info.ads", ReadAds},
    {"debugger.info.rewarded", ReadRewardedAds},
};

}  // namespace

// The span points at a table of static lifetime, so callers may keep it.
std::span<const KelDebuggerSystemLine> KelDebuggerSystemLines() { return kSystemLines; }

// The system and processor are picked by the preprocessor, not asked of the machine at run time.
// Android has to be tested before Linux, because Android compilers define __linux__ as well.
std::string_view KelDebuggerPlatformName() {
#if defined(__ANDROID__)
  constexpr std::string_view system = "Android";
#elif defined(__APPLE__)
  constexpr std::string_view system = "Apple";
#elif defined(__linux__)
  constexpr std::string_view system = "Linux";
#elif defined(_WIN32)
  constexpr std::string_view system = "Windows";
#else
  constexpr std::string_view system = "unknown system";
#endif
#if defined(__x86_64__) || defined(_M_X64)
  constexpr std::string_view processor = "x86_64";
#elif defined(__aarch64__) || defined(_M_ARM64)
  constexpr std::string_view processor = "arm64";
#else
  constexpr std::string_view processor = "other processor";
#endif
  // Static because the returned view points into this string; a local one would be gone by the
  // time the caller reads it. It is built on the first call and reused.
  static const std::string name = fmt::format("{} {}", system, processor);
  return name;
}

}  // namespace vantaro
