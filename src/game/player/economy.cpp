/*
 * Checks a request, writes the result through the player record and logs the balance read back
 * afterwards. Coins and keys share the same checks and differ only in the setter used. Cars pass
 * an ownership test first, because the record's own append does not look for duplicates.
 */
#include "src/game/player/economy.h"

#include <fmt/format.h>

#include "src/game/player/vantaro_player_data.h"
#include "src/logger/kel_logger.h"
#include "src/utils/saturating_arithmetic.h"

namespace vantaro {
namespace {

void LogTransaction(std::string_view sign, int amount, Currency currency, EconomyReason reason,
                    int balance) {
  KelLogger::Log(fmt::format("Economy: {}{} {} for {}, {} now", sign, amount,
                             CurrencyName(currency), ReasonName(reason), balance));
}

}  // namespace

int Economy::Balance(Currency currency) const {
  return currency == Currency::Coins ? _player.MoneyAmount() : _player.GetKeyCount();
}

void Economy::Credit(Currency currency, int amount, EconomyReason reason) {
  if (amount < 0) {
    KelLogger::Log(fmt::format("Economy: a credit of {} {} for {} refused", amount,
                               CurrencyName(currency), ReasonName(reason)),
                   KelLogger::LogType::Error);
    return;
  }
  if (currency == Currency::Coins) {
    // Near the limit the sum stops instead of wrapping: 2147483600 coins plus 100 gives
    // 2147483647.
    _player.SetMoneyAmount(SaturatingAdd(_player.MoneyAmount(), amount));
  } else {
    _player.SetKeyCount(SaturatingAdd(_player.GetKeyCount(), amount));
  }
  LogTransaction("+", amount, currency, reason, Balance(currency));
}

bool Economy::TrySpend(Currency currency, int amount, EconomyReason reason) {
  const int balance = Balance(currency);
  if (amount < 0 || amount > balance) {
    KelLogger::Log(fmt::format("Economy: {} {} for {} not spent, {} held", amount,
                               CurrencyName(currency), ReasonName(reason), balance));
    return false;
  }
  if (currency == Currency::Coins) {
    _player.SetMoneyAmount(balance - amount);
  } else {
    _player.SetKeyCount(balance - amount);
  }
  LogTransaction("-", amount, currency, reason, Balance(currency));
  return true;
}

bool Economy::UnlockCar(const std::string& carName, EconomyReason reason) {
  if (_player.IsCarUnlocked(carName)) return false;
  _player.AddNewUnlockedCar(carName);
  KelLogger::Log(fmt::format("Economy: car {} given for {}", carName, ReasonName(reason)));
  return true;
}

}  // namespace vantaro
