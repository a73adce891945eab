#pragma once
// Building one JSON object as text, straight into a string: the back ends write a line per
// event on the frame, so nothing is built as a tree first.
//
//   JsonObjectText object(line);
//   object.String("name", "LevelTaskEvent");
//   object.Integer("LevelTaskIndex", 3);
//   object.End();   // line is now {"name":"LevelTaskEvent","LevelTaskIndex":3}
#include <cstdint>
#include <string>
#include <string_view>

namespace vantaro {

// Appends `text` as a JSON string, quotes included; bytes below 0x20 are escaped, UTF-8 passes.
void AppendJsonString(std::string& out, std::string_view text);
// A floating value that reads back as floating: "12.0", never "12"; NaN and infinities, which
// JSON cannot hold, as null.
void AppendJsonDouble(std::string& out, double value);

class JsonObjectText {
 public:
  explicit JsonObjectText(std::string& out) : _out(out) { _out += '{'; }
  void String(std::string_view key, std::string_view value);
  void Integer(std::string_view key, std::int64_t value);
  void Double(std::string_view key, double value);
  void Bool(std::string_view key, bool value);
  // A nested object: write its members through the returned object, then End it.
  JsonObjectText Object(std::string_view key);
  // Writes the key; the caller appends the value's JSON text to the returned string.
  std::string& Member(std::string_view key);
  void End() { _out += '}'; }

 private:
  void Key(std::string_view key);

  std::string& _out;
  bool _first = true;
};

// Seconds since the Unix epoch as UTC ISO 8601 with milliseconds: "2026-01-01T00:00:12.345Z".
// Successive calls within one second reuse the date they worked out last.
class UtcTimeText {
 public:
  void Append(std::string& out, double epochSeconds);

 private:
  std::int64_t _second = INT64_MIN;
  char _prefix[20] = {};  // "YYYY-MM-DDTHH:MM:SS"
};

// One time as that text, without the JSON quotes, for a stored value.
std::string UtcTimeString(double epochSeconds);

// The same, read back; false when the text is not of that form (the fraction and the "Z" are
// optional).
bool ParseUtcTime(std::string_view text, double& epochSeconds);

}  // namespace vantaro
