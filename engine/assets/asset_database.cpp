/*
 * Turns an asset name into one shared, cached object. A request goes through LoadErased: the kind
 * registered for the C++ type supplies the extension and the loader, the name is checked and
 * looked up in the cache, the file is found on disk or in memory, and the loader's result is
 * cached. Loaders may come back into LoadErased for the assets they name, and the stack of loads
 * in progress stops cycles and chains that are too deep. The root, the kinds, the cache and that
 * stack live in one State() object, used without a lock.
 */
#include "engine/assets/asset_database.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <utility>

#include "engine/assets/json_fast_path.h"
#include "engine/assets/record_registry.h"
#include "engine/assets/template.h"
#include "engine/assets/type_name.h"
#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct DatabaseState {
  bool rootSet = false;
  fs::path root;
  std::optional<AssetDatabase::MemoryFiles> memory;  // set: the root is these files
  std::unordered_map<std::type_index, AssetDatabase::ErasedKind> kinds;
  // Keyed by type as well as name, so one name can be loaded as two types. The type in the key is
  // also what makes casting the void pointer back to T correct.
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
  // Assets being loaded right now, outermost first: a name met again is an include cycle.
  std::vector<std::pair<std::type_index, std::string>> loading;

  DatabaseState() {
    // The database's own kinds; every other kind registers itself beside its loader.
    kinds.emplace(
        typeid(Template),
        AssetDatabase::ErasedKind{
            "template", ".json", {"Levels", "Templates"}, [](const AssetSource& s, AssetError& e) {
              return std::shared_ptr<void>(Template::Load(s, e));
            }});
    kinds.emplace(typeid(RecordFile),
                  AssetDatabase::ErasedKind{
                      "record", ".json", {"Records"}, [](const AssetSource& s, AssetError& e) {
                        return std::shared_ptr<void>(LoadRecordFile(s, e));
                      }});
  }
};

// Built on the first call, so RegisterAssetKind objects constructed before main, in whatever
// order, find the kinds map ready.
DatabaseState& State() {
  static DatabaseState state;
  return state;
}

fs::path ExecutablePath() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  // The fallback's file name only gives FindDefaultRoot something to strip: its parent_path is
  // then the working folder.
  return ec ? fs::current_path() / "vantaro" : self;
}

// Names are relative paths without the extension, written with '/'.
bool CheckName(std::string_view name, std::string& problem) {
  if (name.empty()) {
    problem = "an asset name cannot be empty";
    return false;
  }
  if (name.front() == '/' || name.find('\\') != std::string_view::npos) {
    problem =
        "asset names are relative to the assets folder and use '/': \"" + std::string(name) + "\"";
    return false;
  }
  // Checked part by part because the name is joined to the root: in "Levels/../x" the second part
  // would climb out, and "a//b" would give one file two cache keys.
  std::string_view rest = name;
  while (!rest.empty()) {
    const auto slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    if (part.empty() || part == "." || part == "..") {
      problem = "asset name \"" + std::string(name) + "\" leaves or skips a folder";
      return false;
    }
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
  }
  return true;
}

// Starts at the first entry equal to the repeated one: with A, B and C loading, meeting B again
// gives "B" -> "C" -> "B" and leaves out A.
std::string CycleText(const DatabaseState& state, std::type_index type, const std::string& name) {
  std::string text;
  bool inCycle = false;
  for (const auto& [t, n] : state.loading) {
    if (t == type && n == name) inCycle = true;
    if (inCycle) text += "\"" + n + "\" -> ";
  }
  return text + "\"" + name + "\"";
}

std::string ChainText(const DatabaseState& state, const std::string& name) {
  std::string text;
  for (const auto& entry : state.loading) text += "\"" + entry.second + "\" -> ";
  return text + "\"" + name + "\"";
}

// Where the files of the source tree this engine was compiled from are, when known.
fs::path CompiledSourceTree() {
#ifdef VANTARO_SOURCE_TREE
  return VANTARO_SOURCE_TREE;
#else
  return {};
#endif
}

const std::string* MemoryFile(const DatabaseState& state, const std::string& file) {
  if (!state.memory) return nullptr;
  auto it = state.memory->find(file);
  return it == state.memory->end() ? nullptr : &it->second;
}

}  // namespace

bool ReadTextFile(const AssetSource& source, std::string& out, AssetError& error) {
  if (source.contents) {
    out = *source.contents;
    return true;
  }
  std::ifstream in(source.path, std::ios::binary);
  if (!in) {
    error.file = source.file;
    error.problem = "cannot be read";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  out = std::move(text).str();
  return true;
}

bool ParseJsonText(std::string_view text, Json& out, std::string& problem) {
  // A false here does not condemn the text: the full parser then decides, and supplies the message
  // if it fails too.
  if (TryParseJsonQuickly(text, out)) return true;
  try {
    out = Json::parse(text.begin(), text.end());
    return true;
  } catch (const Json::exception& e) {
    // Drop the library's "[json.exception.parse_error.101] " tag; keep the line and column.
    std::string what = e.what();
    const auto close = what.find("] ");
    problem = "invalid JSON: " + (close == std::string::npos ? what : what.substr(close + 2));
    return false;
  }
}

bool ReadJsonFile(const AssetSource& source, Json& out, AssetError& error) {
  std::string text;
  if (!ReadTextFile(source, text, error)) return false;
  if (ParseJsonText(text, out, error.problem)) return true;
  error.file = source.file;
  return false;
}

void AssetDatabase::SetRoot(fs::path root) {
  DatabaseState& state = State();
  state.root = std::move(root);
  state.rootSet = true;
  // Without this, loads would go on using the memory files. The cache goes too, since the same
  // names now mean other files.
  state.memory.reset();
  state.cache.clear();
}

void AssetDatabase::SetMemoryRoot(MemoryFiles files) {
  DatabaseState& state = State();
  state.root = "(memory)";
  state.rootSet = true;
  state.memory = std::move(files);
  state.cache.clear();
}

const fs::path& AssetDatabase::Root() {
  DatabaseState& state = State();
  if (!state.rootSet) {
    state.root = FindDefaultRoot(ExecutablePath(), CompiledSourceTree());
    state.rootSet = true;
  }
  return state.root;
}

fs::path AssetDatabase::FindDefaultRoot(const fs::path& executable, const fs::path& sourceTree) {
  std::error_code ec;
  const fs::path beside = executable.parent_path();
  if (fs::is_directory(beside / "assets", ec)) return beside / "assets";
  // A build inside the source tree: the source root is the folder above with CMakeLists.txt.
  for (fs::path dir = beside; !dir.empty() && dir != dir.parent_path(); dir = dir.parent_path()) {
    if (fs::is_regular_file(dir / "CMakeLists.txt", ec) && fs::is_directory(dir / "assets", ec)) {
      return dir / "assets";
    }
  }
  // A build folder elsewhere (-B /tmp/build): the tree it was built from.
  if (!sourceTree.empty() && fs::is_directory(sourceTree / "assets", ec))
    return sourceTree / "assets";
  return "assets";
}

void AssetDatabase::Clear() { State().cache.clear(); }

// The last registration of a type wins, even over the built-in kinds; assets already cached under
// that type stay.
void AssetDatabase::RegisterErased(std::type_index type, ErasedKind kind) {
  State().kinds.insert_or_assign(type, std::move(kind));
}

// Null for an unregistered type. An unordered_map keeps its elements in place when others are
// added, so the pointer LoadErased holds survives the registration of other types.
const AssetDatabase::ErasedKind* AssetDatabase::FindKind(std::type_index type) {
  auto& kinds = State().kinds;
  auto it = kinds.find(type);
  return it == kinds.end() ? nullptr : &it->second;
}

void AssetDatabase::LogLoadError(const AssetError& error) { Log::Error(error.ToString()); }

std::shared_ptr<void> AssetDatabase::LoadErased(std::type_index type, std::string_view name,
                                                AssetError& error) {
  const ErasedKind* kind = FindKind(type);
  if (!kind) {
    error.problem = "no asset kind loads " + ShortTypeName(type.name()) + " (asked for \"" +
                    std::string(name) + "\")";
    return nullptr;
  }
  if (!CheckName(name, error.problem)) return nullptr;
  DatabaseState& state = State();
  const fs::path& root = Root();
  std::pair<std::type_index, std::string> key{type, std::string(name)};
  // Comes before the file test, so a cached asset is returned even if its file has since gone. An
  // asset still loading is not cached yet, which leaves cycles to the check below.
  if (auto it = state.cache.find(key); it != state.cache.end()) return it->second;

  AssetSource source{key.second, key.second + kind->extension,
                     root / (key.second + kind->extension)};
  // Null for a disk root, which tells ReadTextFile to open the path. Otherwise it points into the
  // map in State(), so it lasts only as long as that memory root.
  source.contents = MemoryFile(state, source.file);
  std::error_code ec;
  const bool exists =
      state.memory ? source.contents != nullptr : fs::is_regular_file(source.path, ec);
  if (!exists) {
    error.file = source.file;
    error.problem = "no such " + kind->name + " \"" + key.second + "\"";
    return nullptr;
  }
  // Both by name, before the file is read: a cycle or a chain too deep never recurses further.
  if (std::find(state.loading.begin(), state.loading.end(), key) != state.loading.end()) {
    error.file = source.file;
    error.problem = kind->name + " includes itself: " + CycleText(state, type, key.second);
    return nullptr;
  }
  // The stack holds the assets above this one: with 31 entries this one becomes the 32nd and may
  // load, with 32 it is refused.
  if (static_cast<int>(state.loading.size()) >= kMaxNesting) {
    error.file = source.file;
    error.problem =
        fmt::format("assets nest deeper than {}: {}", kMaxNesting, ChainText(state, key.second));
    return nullptr;
  }
  // Pushed before the loader runs, so nested calls see this asset as in progress, and popped
  // before the result is examined, so success and failure both leave the stack as it was.
  state.loading.push_back(key);
  std::shared_ptr<void> data = kind->load(source, error);
  state.loading.pop_back();
  if (!data) {
    // Fills only what the loader left blank, so a more exact file or problem survives. A failure
    // is not cached, and the next request runs the loader again.
    if (error.file.empty()) error.file = source.file;
    if (error.problem.empty()) error.problem = "could not be loaded";
    return nullptr;
  }
  state.cache.emplace(std::move(key), data);
  return data;
}

std::vector<AssetDatabase::Listed> AssetDatabase::ListAll() {
  std::vector<Listed> listed;
  const fs::path& root = Root();
  std::error_code ec;
  const DatabaseState& state = State();
  for (const auto& [type, kind] : state.kinds) {
    for (const std::string& folder : kind.folders) {
      if (state.memory) {
        for (const auto& [file, contents] : *state.memory) {
          // The added slash keeps "Levels" from matching "LevelsOld/A.json". Cutting the extension
          // turns the 18 characters of "Levels/Level1.json" into the 13 of "Levels/Level1".
          if (!file.starts_with(folder + "/") || !file.ends_with(kind.extension)) continue;
          listed.push_back({type, kind.name, file.substr(0, file.size() - kind.extension.size())});
        }
        continue;
      }
      const fs::path dir = root / folder;
      if (!fs::is_directory(dir, ec)) continue;
      for (auto it = fs::recursive_directory_iterator(dir, ec);
           !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const fs::path& path = it->path();
        const std::string file = path.filename().string();
        if (file.starts_with('.') || path.extension() != kind.extension) continue;
        // Relative to the root, not to the kind's folder, and written with '/', because that is
        // the form LoadErased takes.
        std::string name = fs::relative(path, root, ec).replace_extension().generic_string();
        listed.push_back({type, kind.name, std::move(name)});
      }
    }
  }
  // Kinds come from an unordered map and a folder walk has no set order, so sorting makes the list
  // repeatable; the kind breaks ties between equal names.
  std::sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) {
    return std::tie(a.name, a.kind) < std::tie(b.name, b.kind);
  });
  return listed;
}

}  // namespace engine
