#pragma once
// One parameter of a custom analytics event: a key and a value of the type its sender gives.
// Text stays text: "007" or a car named "1e5" reach the back end as written.
//
//   KelAnalyticsParameter("car_id", carName);          // text
//   KelAnalyticsParameter("is_skipped", std::int64_t{1}); // integer
//   KelAnalyticsParameter("seconds", 12.5);             // floating
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace vantaro {

struct KelAnalyticsParameter {
  enum class Type { Text, Integer, Floating };

  KelAnalyticsParameter(std::string key, std::string_view text)
      : parameterKey(std::move(key)), parameterValue(std::string(text)) {}
  KelAnalyticsParameter(std::string key, const char* text)
      : KelAnalyticsParameter(std::move(key), std::string_view(text)) {}
  KelAnalyticsParameter(std::string key, const std::string& text)
      : KelAnalyticsParameter(std::move(key), std::string_view(text)) {}
  // Any integer type but bool (a flag is sent as the integer 1 or 0, say so with Flag).
  template <std::integral I>
    requires(!std::same_as<I, bool>)
  KelAnalyticsParameter(std::string key, I integer)
      : parameterKey(std::move(key)), parameterValue(static_cast<std::int64_t>(integer)) {}
  KelAnalyticsParameter(std::string key, double floating)
      : parameterKey(std::move(key)), parameterValue(floating) {}

  // A yes/no answer as the back end has always counted it: the integer 1 or 0.
  static KelAnalyticsParameter Flag(std::string key, bool on) {
    return KelAnalyticsParameter(std::move(key), std::int64_t{on ? 1 : 0});
  }

  Type ValueType() const { return static_cast<Type>(parameterValue.index()); }
  const std::string* Text() const { return std::get_if<std::string>(&parameterValue); }
  const std::int64_t* Integer() const { return std::get_if<std::int64_t>(&parameterValue); }
  const double* Floating() const { return std::get_if<double>(&parameterValue); }

  bool operator==(const KelAnalyticsParameter&) const = default;

  std::string parameterKey;
  std::variant<std::string, std::int64_t, double> parameterValue;
};

}  // namespace vantaro
