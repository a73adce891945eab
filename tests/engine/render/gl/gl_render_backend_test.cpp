/*
 * Checks that creating the backend while no GL context is current returns null and logs exactly
 * one error.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/gl/gl_render_backend.h"

namespace engine {
namespace {

TEST(GlRenderBackendTest, WithoutACurrentContextItIsRefusedAndLogged) {
  const int errors = Log::ErrorCount();
  EXPECT_EQ(GlRenderBackend::Create(), nullptr);
  EXPECT_EQ(Log::ErrorCount(), errors + 1);
}

}  // namespace
}  // namespace engine
