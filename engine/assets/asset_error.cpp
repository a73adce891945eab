/*
 * Words the messages a designer reads: ToString joins the filled parts of an error into one line,
 * and DescribeJson names the value found where another was expected.
 */
#include "engine/assets/asset_error.h"

#include "engine/assets/json.h"

namespace engine {

std::string AssetError::ToString() const {
  std::string line = file.empty() ? std::string("(no file)") : file;
  if (!entity.empty()) line += ": entity \"" + entity + "\"";
  if (!field.empty()) line += ": field \"" + field + "\"";
  line += ": " + problem;
  return line;
}

std::string DescribeJson(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return value.get<bool>() ? "true" : "false";
    case Json::value_t::string:
      // dump() keeps the quotes and escapes, so the string "5" cannot be mistaken for the number
      // 5.
      return "the string " + value.dump();
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return "the number " + value.dump();
    case Json::value_t::array:
      return "an array of " + std::to_string(value.size());
    case Json::value_t::object:
      return "an object";
    default:
      return "an unreadable value";
  }
}

}  // namespace engine
