#pragma once
// The balance document (`vantaro balance --markdown FILE`): what it shows and the command that
// made it, the win rates over all levels, past the first ten and by block of ten levels at each
// skill, then each skill's full table.
#include <string>
#include <vector>

#include "app/balance_table.h"

namespace vantaro::app {

struct SkillTable {
  float skill = 1;
  const BalanceTable* table = nullptr;
};

// `command` is the command line that remakes it; `runs` the runs of each level.
std::string BalanceDocument(const std::vector<SkillTable>& tables, int from, int to, int runs,
                            const std::string& command);

}  // namespace vantaro::app
