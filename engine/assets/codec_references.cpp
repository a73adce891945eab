/*
 * Resolves an entity path to its index through the context's scope; null succeeds with -1, so
 * callers must use the return value, not the index, to detect failure.
 */
#include "engine/assets/codec_references.h"

namespace engine::codec_detail {

bool ReadEntityPath(const Json& json, ParseContext& context, int& out) {
  out = -1;
  if (json.is_null()) return true;
  if (!json.is_string())
    return context.Fail("expected an entity path or null, got " + DescribeJson(json));
  if (!context.Scope()) return context.Fail("only a template's fields can reference entities");
  out = context.Scope()->FindEntity(json.get_ref<const std::string&>());
  if (out < 0) return context.Fail("no entity at path " + json.dump());
  return true;
}

}  // namespace engine::codec_detail
