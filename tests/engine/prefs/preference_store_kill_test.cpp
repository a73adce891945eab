#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/prefs/preference_store.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace engine {
namespace {

std::string StepKey(int step) { return "step " + std::to_string(step); }

// Reads one acknowledgement; false at the end of the pipe.
bool ReadAck(int fd, int& step) {
  char* out = reinterpret_cast<char*>(&step);
  size_t got = 0;
  while (got < sizeof step) {
    const ssize_t n = read(fd, out + got, sizeof step - got);
    if (n <= 0) return false;
    got += static_cast<size_t>(n);
  }
  return true;
}

// A child writes step after step and acknowledges each once its call has returned; it is killed
// without warning in the middle. Every step it acknowledged must be in the store afterwards,
// whichever durability it opened the store with (headless runs write crash-safe).
class PreferenceStoreKillTest : public ::testing::TestWithParam<PreferenceDurability> {};

TEST_P(PreferenceStoreKillTest, KeepsEveryAcknowledgedWriteOfAKilledProcess) {
  testing::ScratchDirectory dir;
  int acks[2];
  ASSERT_EQ(pipe(acks), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(acks[0]);
    auto store = PreferenceStore::OpenInDirectory(dir.Path(), GetParam());
    for (int step = 1; step < 1'000'000; ++step) {
      if (!store->SetInt(StepKey(step), step) || !store->SetInt("latest", step)) _exit(3);
      if (write(acks[1], &step, sizeof step) != sizeof step) _exit(4);
    }
    _exit(5);  // never reached in time: the parent kills us long before
  }
  close(acks[1]);

  std::vector<int> acknowledged;
  int step = 0;
  while (acknowledged.size() < 60 && ReadAck(acks[0], step)) acknowledged.push_back(step);
  ASSERT_EQ(kill(child, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      << "the writer stopped by itself with status " << status;
  while (ReadAck(acks[0], step)) acknowledged.push_back(step);  // sent before it died
  close(acks[0]);

  ASSERT_GE(acknowledged.size(), 60u);
  auto store = PreferenceStore::OpenInDirectory(dir.Path());
  for (int ack : acknowledged) EXPECT_EQ(store->GetInt(StepKey(ack), 0), ack);
  // The write in flight at the kill may or may not have landed.
  const int latest = store->GetInt("latest", 0);
  EXPECT_GE(latest, acknowledged.back());
  EXPECT_LE(latest, acknowledged.back() + 1);
}

INSTANTIATE_TEST_SUITE_P(Durabilities, PreferenceStoreKillTest,
                         ::testing::Values(PreferenceDurability::PowerLossSafe,
                                           PreferenceDurability::CrashSafe));

}  // namespace
}  // namespace engine
