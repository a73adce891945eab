/*
 * Checks how assets are found, loaded and kept: a name is loaded once and shared until the root is
 * set again, a failure names the file and the reason, and a default root is picked from the
 * folders around the executable. The loading tests plug in a small text kind whose loader counts
 * its calls, so a cached load shows as an unchanged count. The registration and the count belong
 * to the whole process, so they carry over from one test to the next.
 */
#include <gtest/gtest.h>

#include "engine/assets/asset_database.h"
#include "tests/engine/assets/temp_assets.h"

namespace engine::testing {
namespace {

// A kind another engine folder would plug in: plain text files under Sprites/.
struct TestSprite {
  std::string text;
};
int g_spriteLoads = 0;

// More than one test calls this, so registering the same kind again in one process has to be
// allowed.
void RegisterSprites() {
  AssetDatabase::RegisterKind<TestSprite>(
      {.name = "sprite",
       .extension = ".txt",
       .folders = {"Sprites"},
       .load = [](const AssetSource& source, AssetError& error) -> std::shared_ptr<TestSprite> {
         // Counted before the file is read, so failed loads count as well.
         ++g_spriteLoads;
         auto sprite = std::make_shared<TestSprite>();
         // `ReadTextFile` fills in the error itself. For an empty file the loader gives just the
         // problem, and the database adds the file's name, as the failure test checks.
         if (!ReadTextFile(source, sprite->text, error)) return nullptr;
         if (sprite->text.empty()) {
           error.problem = "an empty sprite";
           return nullptr;
         }
         return sprite;
       }});
}

TEST(AssetDatabaseTest, RegisteredKindLoadsOncePerNameUntilTheRootChanges) {
  RegisterSprites();
  TempAssets assets;
  assets.Write("Sprites/Coin.txt", "coin");
  // Other tests in the same process may have loaded sprites already, so the count starts afresh
  // here.
  g_spriteLoads = 0;
  Asset<TestSprite> first = AssetDatabase::Load<TestSprite>("Sprites/Coin");
  Asset<TestSprite> second = AssetDatabase::Load<TestSprite>("Sprites/Coin");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->text, "coin");
  EXPECT_EQ(first.Name(), "Sprites/Coin");
  EXPECT_EQ(first, second);
  EXPECT_EQ(g_spriteLoads, 1);

  assets.Write("Sprites/Coin.txt", "gold");
  // Setting the root drops the cached assets even though the folder is the same; without this call
  // the next load would still give "coin".
  AssetDatabase::SetRoot(assets.Root());
  EXPECT_EQ(AssetDatabase::Load<TestSprite>("Sprites/Coin")->text, "gold");
  EXPECT_EQ(first->text, "coin");  // an old handle keeps what it had
  EXPECT_EQ(g_spriteLoads, 2);
}

TEST(AssetDatabaseTest, FailuresSayWhichNameAndWhy) {
  RegisterSprites();
  TempAssets assets;
  assets.Write("Sprites/Empty.txt", "");
  struct Case {
    const char* name;
    const char* file;
    const char* problem;
  };
  // The first two names reach a file, so the error gives its path. The other four are refused for
  // their form before a path is made, which leaves `file` empty.
  const Case cases[] = {
      {"Sprites/Missing", "Sprites/Missing.txt", "no such sprite \"Sprites/Missing\""},
      {"Sprites/Empty", "Sprites/Empty.txt", "an empty sprite"},
      {"", "", "cannot be empty"},
      {"/etc/passwd", "", "relative to the assets folder"},
      {"../Sprites/Coin", "", "leaves or skips a folder"},
      {"Sprites//Coin", "", "leaves or skips a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AssetError error;
    EXPECT_FALSE(AssetDatabase::TryLoad<TestSprite>(c.name, error));
    EXPECT_EQ(error.file, c.file);
    EXPECT_NE(error.problem.find(c.problem), std::string::npos) << error.problem;
  }
  // A type local to this test cannot have been registered, so the load fails on the type, whatever
  // the name.
  struct Unregistered {};
  AssetError error;
  EXPECT_FALSE(AssetDatabase::TryLoad<Unregistered>("Sprites/Coin", error));
  EXPECT_NE(error.problem.find("no asset kind loads"), std::string::npos) << error.problem;
}

TEST(AssetDatabaseTest, DefaultRootIsBesideTheExecutableElseAtTheSourceTreeRoot) {
  TempAssets assets;
  // The tree lies inside a folder that is itself called "assets", so a search that went up too far
  // would pick the wrong one.
  const auto tree = assets.Root() / "assets" / "project";  // an unrelated "assets" folder above
  const auto app = tree / "build" / "release" / "app";
  std::filesystem::create_directories(app);
  std::filesystem::create_directories(tree / "assets");
  // An "assets" folder alone does not make a source tree; a CMakeLists.txt must stand beside it.
  // Until then the answer is the plain relative "assets".
  EXPECT_EQ(AssetDatabase::FindDefaultRoot(app / "vantaro"), "assets");  // not a source tree yet
  assets.Write("assets/project/CMakeLists.txt", "");
  EXPECT_EQ(AssetDatabase::FindDefaultRoot(app / "vantaro"), tree / "assets");
  // With both places present, the folder beside the executable wins over the source tree.
  std::filesystem::create_directories(app / "assets");
  EXPECT_EQ(AssetDatabase::FindDefaultRoot(app / "vantaro"), app / "assets");
}

// A build folder outside any source tree (cmake -B /tmp/build) falls back to the tree the
// engine was compiled from.
TEST(AssetDatabaseTest, ABuildOutsideTheSourceTreeFindsTheTreeItWasBuiltFrom) {
  TempAssets assets;
  const auto app = assets.Root() / "elsewhere" / "app";
  const auto source = assets.Root() / "source";
  std::filesystem::create_directories(app);
  // The second argument names the tree the build came from, and it is used once that tree has an
  // "assets" folder.
  EXPECT_EQ(AssetDatabase::FindDefaultRoot(app / "vantaro", source), "assets");  // no assets there
  std::filesystem::create_directories(source / "assets");
  EXPECT_EQ(AssetDatabase::FindDefaultRoot(app / "vantaro", source), source / "assets");
}

}  // namespace
}  // namespace engine::testing
