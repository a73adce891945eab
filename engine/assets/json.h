#pragma once
// The JSON type of every asset. Ordered, so keyed content keeps the order it was written in
// and errors come out in file order.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

// "a string", "the number 3.5": how a wrong value is named in an error.
std::string DescribeJson(const Json& value);

}  // namespace engine
