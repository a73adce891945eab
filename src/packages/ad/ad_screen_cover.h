#pragma once
// Whether a full-screen ad covers the game: the screens beneath keep what must not run out
// unseen (a countdown, a payout the player should watch) until it has gone. The game's clock
// runs on meanwhile.
//
//   WaitUntil uncovered{[] { return !AdScreenCover::IsCovered(); }};
//   co_await uncovered;
namespace vantaro::AdScreenCover {

bool IsCovered();

}  // namespace vantaro::AdScreenCover
