/*
 * Reads, writes and copies one tuning value chosen by its table row. Each function visits the
 * row's member pointer, whose type yields both the value type and the record to look in, so a new
 * row of an existing type needs no change here.
 */
#include "src/debugger/debug_tuning_rows.h"

namespace vantaro {

DebugValue TuningValue(const DebugTuningRow& row, const DebugPreferences& preferences) {
  return std::visit(
      [&]<class T, class Record>(T Record::*member) -> DebugValue {
        return RecordIn<Record>(preferences).*member;
      },
      row.field);
}

DebugOptionKind TuningKind(const DebugTuningRow& row) {
  return std::visit(
      []<class T, class Record>(T Record::*) {
        // The field variant holds just bool, int and float members, so the last branch means
        // float.
        if constexpr (std::is_same_v<T, bool>) return DebugOptionKind::Bool;
        else if constexpr (std::is_same_v<T, int>) return DebugOptionKind::Int;
        else return DebugOptionKind::Float;
      },
      row.field);
}

bool SetTuningValue(const DebugTuningRow& row, DebugPreferences& preferences,
                    const DebugValue& value) {
  return std::visit(
      [&]<class T, class Record>(T Record::*member) {
        T& field = RecordIn<Record>(preferences).*member;
        // The match is by exact type: true is refused for an int row, not stored as 1.
        if (const T* same = std::get_if<T>(&value)) {
          field = *same;
          return true;
        }
        // Widening goes one way: 3 is stored as 3.0 in a float row, while 2.5 for an int row falls
        // through to false.
        if constexpr (std::is_same_v<T, float>) {
          if (const int* whole = std::get_if<int>(&value)) {
            field = static_cast<float>(*whole);
            return true;
          }
        }
        return false;
      },
      row.field);
}

void CopyTuningField(const DebugTuningRow& row, const DebugPreferences& from,
                     DebugPreferences& to) {
  std::visit(
      [&]<class T, class Record>(T Record::*member) {
        RecordIn<Record>(to).*member = RecordIn<Record>(from).*member;
      },
      row.field);
}

}  // namespace vantaro
