/*
 * Logs through a component and reads the result back from the engine's log stream, checking the
 * class name tag and the level.
 */
#include "src/utils/component_extensions.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace vantaro {
namespace {

class KelAdController : public engine::Component {};

TEST(ComponentExtensionsTest, KelLogTagsTheMessageWithTheClassNameAtTheChosenLevel) {
  engine::Runtime runtime;
  auto* controller = runtime.CreateEntity("ads")->AddComponent<KelAdController>();
  std::vector<engine::LogMessage> seen;
  const auto id =
      engine::Log::Stream().Subscribe([&](const engine::LogMessage& m) { seen.push_back(m); });
  ComponentExtensions::KelLog(*controller, "Start Interstitial", KelLogger::LogType::Warning);
  // Without a level the message goes out as Info, and its braces are not treated as a placeholder.
  ComponentExtensions::KelLog(*controller, "{0} stays as written");
  // The subscriber writes into the local list, so it must be gone before that list is.
  engine::Log::Stream().UnSubscribe(id);

  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].message, "[KelAdController]: Start Interstitial");
  EXPECT_EQ(seen[0].kind, engine::LogKind::Warning);
  EXPECT_EQ(seen[1].message, "[KelAdController]: {0} stays as written");
  EXPECT_EQ(seen[1].kind, engine::LogKind::Info);
}

}  // namespace
}  // namespace vantaro
