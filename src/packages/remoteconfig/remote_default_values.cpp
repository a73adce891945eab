/*
 * Holds the built-in text of the remote keys and hands it out as one shared table. The first call
 * copies the entries into a map, and later calls return that same map by reference. Numbers,
 * switches and lists are all kept as text, in the form a remote value would have, so one set of
 * parsing rules can serve both. The long level list sits in its own constant and enters the table
 * like the other values.
 */
#include "src/packages/remoteconfig/remote_data_access_controller.h"
#include "src/packages/remoteconfig/remote_keys.h"

namespace vantaro {
namespace {

// 115 entries; "bonus_level" every eleventh from the sixth on.
constexpr const char* kDefaultLevelOrder =
    "tutorial_uniqueanddefault,newuniquelevel_1,newuniquelevel_2,newuniquelevel_155,"
    "newuniquelevel_18,bonus_level,newuniquelevel_4,newuniquelevel_142,"
    "newuniquelevel_7,newuniquelevel_133,newuniquelevel_8,newuniquelevel_157,"
    "newuniquelevel_9,newuniquelevel_139,newuniquelevel_11,newuniquelevel_158,"
    "bonus_level,newuniquelevel_126,newuniquelevel_12,newuniquelevel_13,"
    "newuniquelevel_148,newuniquelevel_14,newuniquelevel_16,newuniquelevel_17,"
    "newuniquelevel_3,newuniquelevel_116,newuniquelevel_19,bonus_level,"
    "newuniquelevel_21,newuniquelevel_117,newuniquelevel_22,newuniquelevel_125,"
    "newuniquelevel_23,newuniquelevel_24,newuniquelevel_26,newuniquelevel_147,"
    "newuniquelevel_27,newuniquelevel_141,bonus_level,newuniquelevel_28,"
    "newuniquelevel_30,newuniquelevel_118,newuniquelevel_31,newuniquelevel_109,"
    "newuniquelevel_33,newuniquelevel_34,newuniquelevel_163,newuniquelevel_35,"
    "newuniquelevel_37,bonus_level,newuniquelevel_38,newuniquelevel_156,"
    "newuniquelevel_41,newuniquelevel_42,newuniquelevel_43,newuniquelevel_140,"
    "newuniquelevel_44,newuniquelevel_46,newuniquelevel_164,newuniquelevel_48,"
    "bonus_level,newuniquelevel_49,newuniquelevel_123,newuniquelevel_50,"
    "newuniquelevel_150,newuniquelevel_51,newuniquelevel_52,newuniquelevel_110,"
    "newuniquelevel_54,newuniquelevel_56,newuniquelevel_124,bonus_level,"
    "newuniquelevel_57,newuniquelevel_58,newuniquelevel_142,newuniquelevel_59,"
    "newuniquelevel_61,newuniquelevel_132,newuniquelevel_63,newuniquelevel_64,"
    "newuniquelevel_65,newuniquelevel_155,bonus_level,newuniquelevel_66,"
    "newuniquelevel_67,newuniquelevel_69,newuniquelevel_70,newuniquelevel_126,"
    "newuniquelevel_74,newuniquelevel_147,newuniquelevel_75,newuniquelevel_76,"
    "newuniquelevel_78,bonus_level,newuniquelevel_117,newuniquelevel_79,"
    "newuniquelevel_80,newuniquelevel_81,newuniquelevel_163,newuniquelevel_84,"
    "newuniquelevel_85,newuniquelevel_86,newuniquelevel_87,newuniquelevel_88,"
    "bonus_level,newuniquelevel_91,newuniquelevel_131,newuniquelevel_92,"
    "newuniquelevel_93,newuniquelevel_149,newuniquelevel_95,newuniquelevel_96,"
    "newuniquelevel_115,newuniquelevel_97,newuniquelevel_100";

}  // namespace

// Callers get a reference to a const table that lives until static objects are destroyed at exit,
// so they may read it without copying. A key added to RemoteKeys needs an entry here too, or it
// reads as empty or zero while no remote value exists.
const RemoteConfigDefaults& RemoteDataAccessController::DefaultRemoteValuesDictionary() {
  // A function-local static is built on first use, and the language makes concurrent first callers
  // wait for that one build. It also lets other static initialisers call this safely, whatever
  // order the source files are initialised in.
  static const RemoteConfigDefaults kDefaults = [] {
    using namespace RemoteKeys;
    // Each text must fit its key's rule, since it is what a getter falls back on when a remote
    // value does not parse. A list may hold one element: "0,15" gives 0 and 15, "4.5" gives a
    // single speed.
    const std::pair<std::string_view, std::string_view> entries[] = {
        {kLevelOrder, kDefaultLevelOrder},
        {kInputType, "Mix"},
        {kFirstInterstitialLevel, "2"},
        {kFirstRateUsLevel, "4"},
        {kInterstitialIntervals, "0,15"},
        {kInterstitialIntervalsAfterLose, "0,30"},
        {kEnvironmentChangeLevels, "8,18,28,43,58"},
        {kCarUnlockCoinAmounts, "300,450,600,1000"},
        {kComboType, "3"},
        {kComboFillAmountPerComboPieceCollect, "1"},
        {kSoundOnOff, "true"},
        {kComboItemSpawnChanceInSingleSpace, "100"},
        {kComboItemSpawnChanceInDoubleSpace, "40"},
        {kComboItemSpawnChanceInTripleSpace, "10"},
        {kComboItemSpawnChanceChangeInterval, "20"},
        {kComboCooldownTime, "1000"},
        {kComboFinishesTheLevel, "true"},
        {kUniqueLevelSpeeds, "4.5"},
        {kLotCarSpeedMultiplierDuringCombo, "1.1"},
        {kEmptySpaceDistributionType, "1"},
        {kOverrideCarCount, ""},
        {kInitialCarName, "RoundyCar_01"},
        {kLeaderboardType, "2"},
        {kLeftCarProgressVersion, "0"},
        {kMissionSystemType, "0"},
    };
    RemoteConfigDefaults table;
    // emplace copies key and text into strings the map owns. It keeps the first entry if a key is
    // listed twice, so a repeated line further down would be ignored silently.
    for (const auto& [key, text] : entries) table.emplace(key, text);
    return table;
  }();
  return kDefaults;
}

}  // namespace vantaro
