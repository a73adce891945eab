#pragma once
// What the game can run with, key by key: a remote value may parse and still be one no player
// could play with (an input mode that does not exist leaves every car standing; a combo type
// past the last one switches the traffic off). Each key has a range or a set; a value outside
// it is refused, and the getter gives the built-in default instead.
//
//   if (auto reason = RemoteValueRules::Refusal(RemoteKeys::kComboType, std::uint8_t{7})) ...
//   // *reason == "expected one of 0 (Off), 1 (EnterRoad), 2 (CollectItem), 3 (...)"
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantaro::RemoteValueRules {

// None when the value of the key is one the game runs with; otherwise what the key takes. A
// key without a rule takes anything that parses.
std::optional<std::string> Refusal(std::string_view key, int value);
std::optional<std::string> Refusal(std::string_view key, float value);
std::optional<std::string> Refusal(std::string_view key, bool value);
std::optional<std::string> Refusal(std::string_view key, std::uint8_t value);
std::optional<std::string> Refusal(std::string_view key, const std::string& value);
std::optional<std::string> Refusal(std::string_view key, const std::vector<int>& value);
std::optional<std::string> Refusal(std::string_view key, const std::vector<float>& value);
std::optional<std::string> Refusal(std::string_view key, const std::vector<std::string>& value);

// The input modes a lot can play ("Tap", "Hold", "Mix").
const std::vector<std::string>& InputModeNames();

}  // namespace vantaro::RemoteValueRules
