/*
 * Reads and changes the stored preferences from the command line. A table describes the actions,
 * and one loop turns each row into a CLI11 subcommand whose callback calls the row's function
 * during the parse. The functions open the store through OpenStoreOrExit, do one thing and print
 * to stdout. Failures go through Exit, which writes one line to stderr and throws the exit code,
 * with separate codes for a refused argument and for a store or key that failed.
 */
#include "app/prefs_command.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/option_checks.h"
#include "engine/core/escaped_text.h"
#include "engine/prefs/data_directory.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/preference_text.h"
#include "src/packages/ad/ad_stored_time.h"
#include "src/packages/ad/kel_ad_interstitial_controller.h"

namespace {

constexpr int kExitRefused = 2;      // bad kind or value: nothing was written
constexpr int kExitPrefsFailed = 1;  // key absent, or the store could not be used

struct PrefsArguments {
  std::string dataDir;
  std::string key;
  std::string value;
  // Holds for `get` without --kind; `set` demands the option, and the other actions do not look at
  // it.
  std::string kind = "int";
};

// One line, whatever the key or value it names holds.
[[noreturn]] void Exit(int code, const std::string& message) {
  fmt::print(stderr, "vantaro prefs: {}\n", engine::EscapedText(message));
  throw CLI::RuntimeError(code);
}

// Turns the text of --kind into a kind. Exit does not return, so no value is needed after it.
engine::PreferenceKind KindOrExit(const std::string& name) {
  if (std::optional<engine::PreferenceKind> kind = engine::ParseKind(name)) return *kind;
  Exit(kExitRefused, fmt::format("unknown kind '{}' (int, float or string)", name));
}

// Chooses how strictly OpenStoreOrExit judges the store: writing needs one that persists, reading
// only one that came from somewhere.
enum class Access { Read, Write };

std::unique_ptr<engine::PreferenceStore> OpenStoreOrExit(const PrefsArguments& arguments,
                                                         Access access) {
  std::filesystem::path directory;
  // CLI11_PARSE catches CLI errors alone, so another exception from working out the directory
  // would leave main uncaught. Exit is called from the handler, outside the try, and so its own
  // throw is not caught here.
  try {
    directory = arguments.dataDir.empty() ? engine::DefaultDataDirectory()
                                          : std::filesystem::path(arguments.dataDir);
  } catch (const std::exception& error) {
    Exit(kExitPrefsFailed, error.what());
  }
  auto store = engine::PreferenceStore::OpenInDirectory(directory);
  // A store in memory would forget whatever this command does: say so instead. A file that can
  // be read but not written still lists.
  const bool usable = access == Access::Write ? store->IsPersistent() : !store->ReadFrom().empty();
  if (!usable) {
    Exit(kExitPrefsFailed,
         fmt::format("cannot {} the store in {}", access == Access::Write ? "write" : "read",
                     directory.string()));
  }
  return store;
}

// One line an entry, three columns: a key or value holding a tab or a line break is escaped,
// so the listing always parses.
void List(const PrefsArguments& arguments) {
  for (const engine::PreferenceEntry& entry : OpenStoreOrExit(arguments, Access::Read)->Entries()) {
    fmt::print("{}\t{}\t{}\n", engine::EscapedText(entry.key),
               engine::KindName(engine::KindOf(entry.value)),
               engine::EscapedText(engine::FormatPreference(entry.value)));
  }
}

void Get(const PrefsArguments& arguments) {
  // The kind is settled first, so a misspelt one ends with code 2 whether or not the store can be
  // opened.
  const engine::PreferenceKind kind = KindOrExit(arguments.kind);
  const std::optional<engine::PreferenceValue> value =
      OpenStoreOrExit(arguments, Access::Read)->Find(arguments.key);
  if (!value) Exit(kExitPrefsFailed, fmt::format("no value under '{}'", arguments.key));
  // Nothing is converted between kinds. As --kind defaults to int, a plain `get` on an entry
  // holding a float ends with code 1 and a message naming both kinds.
  if (engine::KindOf(*value) != kind) {
    Exit(kExitPrefsFailed,
         fmt::format("'{}' holds a {}, not a {}", arguments.key,
                     engine::KindName(engine::KindOf(*value)), engine::KindName(kind)));
  }
  // Printed as it is, unlike in `list`, so a string with a tab or a line break comes out with it
  // in place.
  fmt::print("{}\n", engine::FormatPreference(*value));
}

void Set(const PrefsArguments& arguments) {
  // Checked before the store is opened, so a refused value leaves no trace.
  const engine::PreferenceKind kind = KindOrExit(arguments.kind);
  const std::optional<engine::PreferenceValue> value =
      engine::ParsePreference(kind, arguments.value);
  if (!value) {
    Exit(kExitRefused,
         fmt::format("'{}' is not a valid {}", arguments.value, engine::KindName(kind)));
  }
  // Opening for writing has already ruled out a store that lives in memory, so a false here means
  // that this one write failed.
  if (!OpenStoreOrExit(arguments, Access::Write)->Set(arguments.key, *value)) {
    Exit(kExitPrefsFailed, fmt::format("could not write '{}'", arguments.key));
  }
}

void Delete(const PrefsArguments& arguments) {
  if (!OpenStoreOrExit(arguments, Access::Write)->DeleteKey(arguments.key)) {
    Exit(kExitPrefsFailed, fmt::format("could not delete '{}'", arguments.key));
  }
}

// The two times that pace interstitials, as stored and as the moment they mean.
void Ads(const PrefsArguments& arguments) {
  const std::unique_ptr<engine::PreferenceStore> store = OpenStoreOrExit(arguments, Access::Read);
  // Prints one line for each of the two keys, and a missing or unreadable time does not stop the
  // other from being shown.
  for (std::string_view key : {vantaro::KelAdInterstitialController::InterstitialWatchTimePrefKey,
                               vantaro::KelAdInterstitialController::NextInterstitialPrefKey}) {
    const std::optional<engine::PreferenceValue> value = store->Find(key);
    if (!value) {
      // An absent key gives two columns where a present one gives three.
      fmt::print("{}\tabsent\n", key);
      continue;
    }
    const std::string text = engine::FormatPreference(*value);
    // The value is decoded from its text form, so its stored kind need not be known here. When
    // decoding fails, the line still shows the raw text, with "not a time" in the third column.
    const std::optional<double> time = vantaro::AdStoredTime::Decode(text);
    fmt::print("{}\t{}\t{}\n", key, engine::EscapedText(text),
               time ? vantaro::AdStoredTime::ToIsoText(*time) : "not a time");
  }
}

void DeleteAll(const PrefsArguments& arguments) {
  if (!OpenStoreOrExit(arguments, Access::Write)->DeleteAll())
    Exit(kExitPrefsFailed, "could not delete the entries");
}

// What each action takes besides --data-dir.
struct Action {
  const char* name;
  const char* description;
  bool takesKey;
  bool takesValue;
  // None leaves --kind out altogether, Optional falls back on the default in PrefsArguments, and
  // Required makes the parse fail without it.
  enum class KindOption { None, Optional, Required } kindOption;  // --kind
  // Every action shares this signature and reads from the arguments just the fields its row
  // provides for.
  void (*run)(const PrefsArguments&);
};

// The rows drive both the parsing and the help, so a new action needs a function and a row here.
// `set` requires its kind, so that "5" is not stored as an int merely because nobody said
// otherwise.
constexpr Action kActions[] = {
    {"list", "print every entry as key, kind and value, separated by tabs", false, false,
     Action::KindOption::None, List},
    {"get", "print the value of KEY", true, false, Action::KindOption::Optional, Get},
    {"set", "store VALUE under KEY", true, true, Action::KindOption::Required, Set},
    {"delete", "remove KEY", true, false, Action::KindOption::None, Delete},
    {"delete-all", "remove every entry", false, false, Action::KindOption::None, DeleteAll},
    {"ads", "print the interstitial pacing times: as stored, and in UTC", false, false,
     Action::KindOption::None, Ads},
};

}  // namespace

// `globalDataDir` is kept by reference and read during the parse, so it has to outlive the parsing
// of `app`. A temporary string passed here would dangle.
void AddPrefsCommand(CLI::App& app, const std::string& globalDataDir) {
  CLI::App* prefs = app.add_subcommand("prefs", "read and change the stored preferences");
  prefs->require_subcommand(1);
  for (const Action& action : kActions) {
    // Each action gets its own arguments, kept alive by the callback's copy of the pointer; the
    // options below write straight into them.
    auto arguments = std::make_shared<PrefsArguments>();
    CLI::App* command = prefs->add_subcommand(action.name, action.description);
    command
        ->add_option("--data-dir", arguments->dataDir,
                     "the data directory (default: $XDG_DATA_HOME/vantaro)")
        ->check(vantaro::app::NonEmptyCheck());
    // Positionals are filled in the order they are added, so KEY has to come before VALUE: in `set
    // volume 5 --kind int`, "volume" is the key and "5" the value.
    if (action.takesKey) command->add_option("KEY", arguments->key, "the key")->required();
    if (action.takesValue) command->add_option("VALUE", arguments->value, "the value")->required();
    if (action.kindOption != Action::KindOption::None) {
      const bool required = action.kindOption == Action::KindOption::Required;
      CLI::Option* kind = command->add_option(
          "--kind", arguments->kind,
          required ? "int, float or string" : "int, float or string (default: int)");
      if (required) kind->required();
    }
    command->callback([arguments, run = action.run, &globalDataDir] {
      // The action's own --data-dir wins over the global one, and if both are empty
      // OpenStoreOrExit takes the default directory. Empty can be read as "not given" because
      // NonEmptyCheck refuses an empty name on the command line.
      if (arguments->dataDir.empty()) arguments->dataDir = globalDataDir;
      run(*arguments);
    });
  }
}
