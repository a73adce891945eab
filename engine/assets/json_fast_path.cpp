/*
 * Reads JSON text by recursive descent in a single forward pass, building the values directly
 * inside `out`. ReadValue looks at one character and hands over to the reader for that kind;
 * objects and arrays call it again for their contents. All readers share the cursor `_at`, which
 * each leaves just past what it consumed. A false from any of them ends the whole reading at once,
 * with no attempt to recover or step back.
 */
#include "engine/assets/json_fast_path.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace engine {

namespace {

// The library keeps no such limit (it parses without recursion); this reader recurses.
constexpr int kQuickReaderMaxDepth = 256;

class QuickJsonReader {
 public:
  explicit QuickJsonReader(std::string_view text)
      : _at(text.data()), _end(text.data() + text.size()) {}

  bool ReadDocument(Json& out) {
    SkipSpace();
    if (!ReadValue(out, 0)) return false;
    SkipSpace();
    // Text left after the value, as in "{} x", makes the document fail.
    return _at == _end;
  }

 private:
  void SkipSpace() {
    while (_at != _end && (*_at == ' ' || *_at == '\n' || *_at == '\r' || *_at == '\t')) ++_at;
  }

  bool ReadValue(Json& out, int depth) {
    if (_at == _end) return false;
    switch (*_at) {
      case '{':
        // The outermost container has depth 1, so 256 nested levels are read and the 257th is
        // declined.
        return ReadObject(out, depth + 1);
      case '[':
        return ReadArray(out, depth + 1);
      case '"': {
        std::string text;
        if (!ReadString(text)) return false;
        out = std::move(text);
        return true;
      }
      case 't':
        return ReadLiteral("true", out, Json(true));
      case 'f':
        return ReadLiteral("false", out, Json(false));
      case 'n':
        return ReadLiteral("null", out, Json(nullptr));
      // ReadNumber refuses whatever does not begin with a minus or a digit, so stray characters
      // end here too.
      default:
        return ReadNumber(out);
    }
  }

  bool ReadLiteral(std::string_view word, Json& out, Json value) {
    // The length is checked first because the text need not end in a null byte, and the comparison
    // would otherwise read past it.
    if (static_cast<std::size_t>(_end - _at) < word.size() ||
        std::string_view(_at, word.size()) != word) {
      return false;
    }
    _at += word.size();
    out = std::move(value);
    return true;
  }

  bool ReadObject(Json& out, int depth) {
    if (depth > kQuickReaderMaxDepth) return false;
    ++_at;  // '{'
    out = Json::object();
    // Members are built in place through this reference. Nothing else is added to this object
    // while a child is being read, so the child's reference stays valid.
    auto& members = out.get_ref<Json::object_t&>();
    SkipSpace();
    if (_at != _end && *_at == '}') {
      ++_at;
      return true;
    }
    std::string key;
    while (true) {
      SkipSpace();
      // Also declines a trailing comma: in {"a":1,} the character after the comma is '}', not a
      // quote.
      if (_at == _end || *_at != '"' || !ReadString(key)) return false;
      SkipSpace();
      if (_at == _end || *_at != ':') return false;
      ++_at;
      SkipSpace();
      // A repeated key keeps its first place and takes the last value, as the library does.
      if (!ReadValue(members[key], depth)) return false;
      SkipSpace();
      if (_at == _end) return false;
      if (*_at == '}') {
        ++_at;
        return true;
      }
      if (*_at != ',') return false;
      ++_at;
    }
  }

  bool ReadArray(Json& out, int depth) {
    if (depth > kQuickReaderMaxDepth) return false;
    ++_at;  // '['
    out = Json::array();
    auto& items = out.get_ref<Json::array_t&>();
    SkipSpace();
    if (_at != _end && *_at == ']') {
      ++_at;
      return true;
    }
    while (true) {
      SkipSpace();
      // The new element's reference holds until the next emplace_back, which comes only after this
      // read is done. In [1,] the last call meets ']' and fails as a number.
      if (!ReadValue(items.emplace_back(), depth)) return false;
      SkipSpace();
      if (_at == _end) return false;
      if (*_at == ']') {
        ++_at;
        return true;
      }
      if (*_at != ',') return false;
      ++_at;
    }
  }

  // At the opening quote. Plain runs are copied whole; the escapes of one character are
  // translated; a \u escape is left to the library.
  bool ReadString(std::string& out) {
    ++_at;  // '"'
    out.clear();
    const char* run = _at;
    while (true) {
      if (_at == _end) return false;
      // Unsigned, so that bytes from 0x80 up don't turn negative and get taken for control
      // characters.
      const auto c = static_cast<unsigned char>(*_at);
      if (c == '"') {
        out.append(run, _at);
        ++_at;
        return true;
      }
      if (c < 0x20) return false;  // control characters must be escaped
      if (c == '\\') {
        // Copies the plain text before the backslash; the run restarts after the escape. For a\nb
        // this appends "a", then a line feed, and the closing quote appends "b".
        out.append(run, _at);
        if (++_at == _end) return false;
        const char escaped = Unescaped(*_at);
        // Zero can mark an unsupported escape because no supported one translates to a zero byte.
        if (!escaped) return false;
        out.push_back(escaped);
        run = ++_at;
        continue;
      }
      if (c < 0x80) {
        ++_at;
        continue;
      }
      if (!SkipUtf8Sequence()) return false;
    }
  }

  static char Unescaped(char c) {
    switch (c) {
      case '"':
        return '"';
      case '\\':
        return '\\';
      case '/':
        return '/';
      case 'b':
        return '\b';
      case 'f':
        return '\f';
      case 'n':
        return '\n';
      case 'r':
        return '\r';
      case 't':
        return '\t';
      default:
        return 0;
    }
  }

  // A well-formed UTF-8 sequence of two to four bytes (the ranges the library accepts: no
  // overlong forms, no surrogates, nothing past U+10FFFF).
  bool SkipUtf8Sequence() {
    const auto lead = static_cast<unsigned char>(*_at);
    int continuation = 0;
    // Only the second byte's range depends on the lead; later bytes take 0x80 to 0xBF. For E2 82
    // AC the lead asks for two more bytes, both fit, and the cursor moves by three.
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (lead >= 0xC2 && lead <= 0xDF) {
      continuation = 1;
    } else if (lead == 0xE0) {
      continuation = 2, low = 0xA0;
    } else if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) {
      continuation = 2;
    } else if (lead == 0xED) {
      continuation = 2, high = 0x9F;
    } else if (lead == 0xF0) {
      continuation = 3, low = 0x90;
    } else if (lead >= 0xF1 && lead <= 0xF3) {
      continuation = 3;
    } else if (lead == 0xF4) {
      continuation = 3, high = 0x8F;
    } else {
      return false;
    }
    // The lead and all its continuation bytes must remain. With two bytes left and two
    // continuations needed, 2 <= 2 declines before reading past the end.
    if (_end - _at <= continuation) return false;
    for (int i = 1; i <= continuation; ++i) {
      const auto byte = static_cast<unsigned char>(_at[i]);
      if (byte < (i == 1 ? low : 0x80) || byte > (i == 1 ? high : 0xBF)) return false;
    }
    _at += continuation + 1;
    return true;
  }

  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  // JSON's number grammar; a whole number is unsigned, or signed when it has a minus, and a
  // floating number when it has a fraction or an exponent.
  bool ReadNumber(Json& out) {
    const char* start = _at;
    const char* p = _at;
    if (p != _end && *p == '-') ++p;
    if (p == _end || !IsDigit(*p)) return false;
    // A leading zero stands alone. In 01 the number ends after the 0, and the caller then fails on
    // the 1.
    if (*p == '0') {
      ++p;
    } else {
      while (p != _end && IsDigit(*p)) ++p;
    }
    bool whole = true;
    if (p != _end && *p == '.') {
      whole = false;
      ++p;
      if (p == _end || !IsDigit(*p)) return false;
      while (p != _end && IsDigit(*p)) ++p;
    }
    if (p != _end && (*p == 'e' || *p == 'E')) {
      whole = false;
      ++p;
      if (p != _end && (*p == '+' || *p == '-')) ++p;
      if (p == _end || !IsDigit(*p)) return false;
      while (p != _end && IsDigit(*p)) ++p;
    }
    _at = p;
    // The three kinds must stay distinct because the codecs test them: 7 becomes unsigned, -7
    // signed and 7.0 floating.
    if (whole && *start == '-') {
      std::int64_t value = 0;
      if (std::from_chars(start, p, value).ec != std::errc{}) return false;
      out = static_cast<Json::number_integer_t>(value);
      return true;
    }
    if (whole) {
      std::uint64_t value = 0;
      // Digits that overflow 64 bits, such as 18446744073709551616, are declined here rather than
      // wrapped.
      if (std::from_chars(start, p, value).ec != std::errc{}) return false;
      out = static_cast<Json::number_unsigned_t>(value);
      return true;
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(start, p, value);
    // The conversion must succeed and use every character the grammar accepted; 1e999 is out of
    // range and is declined.
    if (ec != std::errc{} || end != p) return false;
    out = static_cast<Json::number_float_t>(value);
    return true;
  }

  const char* _at;
  const char* _end;
};

}  // namespace

bool TryParseJsonQuickly(std::string_view text, Json& out) {
  return QuickJsonReader(text).ReadDocument(out);
}

}  // namespace engine
