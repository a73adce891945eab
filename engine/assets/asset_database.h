#pragma once
// Everything loaded by name from the assets folder: "Levels/Level1" is Levels/Level1.json
// there. Each C++ type is one kind of asset with its own loader; other engine folders plug in
// theirs (materials, meshes, clips...) with RegisterKind. Loaded assets are cached by type and
// name, so a name is read and checked once. Main thread only.
//
// The folder: SetRoot(dir), or by default the "assets" folder beside the executable, else the
// one at the root of the source tree the executable was built in (the nearest folder above it
// holding CMakeLists.txt and assets/), else the source tree the engine was compiled from,
// else "assets" in the working folder. SetMemoryRoot serves files held in memory instead (the
// fuzzers and tests that build a small asset tree).
//
// An asset that loads others while it loads (a template nesting templates, a record naming
// records) may do so at most kMaxNesting deep, and never includes itself: both are found by
// name before the next file is read, and fail with the chain of names.
//
//   struct Material { ... };
//   static const engine::RegisterAssetKind<Material> kMaterialKind{{
//       .name = "material", .extension = ".json", .folders = {"Materials"}, .load = LoadMaterial}};
//   engine::Asset<Material> m = engine::AssetDatabase::Load<Material>("Materials/Road");
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/asset_error.h"
#include "engine/assets/json.h"

namespace engine {

// One file about to be loaded.
struct AssetSource {
  std::string name;            // "Levels/Level1"
  std::string file;            // "Levels/Level1.json", relative to the root; errors name it
  std::filesystem::path path;  // where it is read from
  const std::string* contents = nullptr;  // the file's bytes, for a root held in memory
};

// Helpers for loaders: false with `error` filled (file and problem) when unreadable.
bool ReadTextFile(const AssetSource& source, std::string& out, AssetError& error);
bool ReadJsonFile(const AssetSource& source, Json& out, AssetError& error);
// Parses JSON text; false with the parser's message in `problem`.
bool ParseJsonText(std::string_view text, Json& out, std::string& problem);

template <class T>
struct AssetKind {
  std::string name;                  // "material": how errors and the validator call it
  std::string extension = ".json";   // appended to the name to find the file
  std::vector<std::string> folders;  // where the validator finds every asset of the kind
  // Null with `error` filled when the file cannot become a T.
  std::function<std::shared_ptr<T>(const AssetSource&, AssetError&)> load;
};

class AssetDatabase {
 public:
  // How deep assets may load each other: a deeper chain is a broken file, and would exhaust the
  // stack.
  static constexpr int kMaxNesting = 32;
  // Files by their path relative to the root ("Templates/Lot.json") and their bytes.
  using MemoryFiles = std::map<std::string, std::string, std::less<>>;

  // Sets the assets folder and forgets every cached asset.
  static void SetRoot(std::filesystem::path root);
  // Serves the given files as the whole assets folder (Root() reads "(memory)"), forgetting
  // every cached asset; SetRoot goes back to a folder.
  static void SetMemoryRoot(MemoryFiles files);
  static const std::filesystem::path& Root();
  // Beside the executable, else at the root of the source tree above it, else the source tree
  // this engine was compiled from (`sourceTree`, when it still has its assets), else "assets".
  static std::filesystem::path FindDefaultRoot(const std::filesystem::path& executable,
                                               const std::filesystem::path& sourceTree = {});

  template <class T>
  static void RegisterKind(AssetKind<T> kind) {
    auto load = std::move(kind.load);
    RegisterErased(typeid(T),
                   {std::move(kind.name), std::move(kind.extension), std::move(kind.folders),
                    [load](const AssetSource& s, AssetError& e) -> std::shared_ptr<void> {
                      return load(s, e);
                    }});
  }

  // The asset, loaded on first use; empty with `error` filled when it cannot be loaded.
  template <class T>
  static Asset<T> TryLoad(std::string_view name, AssetError& error) {
    return Asset<T>(std::string(name),
                    std::static_pointer_cast<T>(LoadErased(typeid(T), name, error)));
  }
  // The same, logging the error.
  template <class T>
  static Asset<T> Load(std::string_view name) {
    AssetError error;
    Asset<T> asset = TryLoad<T>(name, error);
    if (!asset) LogLoadError(error);
    return asset;
  }

  // Forgets every cached asset (handles keep theirs alive).
  static void Clear();

  // Type-erased access, for the validator and the generic code above.
  struct ErasedKind {
    std::string name;
    std::string extension;
    std::vector<std::string> folders;
    std::function<std::shared_ptr<void>(const AssetSource&, AssetError&)> load;
  };
  struct Listed {
    std::type_index type;
    std::string kind;
    std::string name;
  };
  // Every file of every kind that names folders, sorted by name.
  static std::vector<Listed> ListAll();
  static std::shared_ptr<void> LoadErased(std::type_index type, std::string_view name,
                                          AssetError& error);
  static const ErasedKind* FindKind(std::type_index type);

 private:
  static void RegisterErased(std::type_index type, ErasedKind kind);
  static void LogLoadError(const AssetError& error);
};

// A kind registered from a static object beside its loader.
template <class T>
struct RegisterAssetKind {
  explicit RegisterAssetKind(AssetKind<T> kind) { AssetDatabase::RegisterKind<T>(std::move(kind)); }
};

}  // namespace engine
