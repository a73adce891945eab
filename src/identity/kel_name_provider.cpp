/*
 * Reads name lists from JSON and text assets and draws random names from them, joining two draws
 * where a name has two parts. StringsOf loads a JSON list on each call, while GamerNicknames keeps
 * the text list for the life of the process. RandomPicks::From draws with the global random
 * source, and an empty list passes through it and the join as an empty result.
 */
#include "src/identity/kel_name_provider.h"

#include <fmt/format.h>

#include <optional>

#include "engine/core/random.h"
#include "src/identity/identity_assets.h"
#include "src/identity/random_picks.h"
#include "src/logger/kel_logger.h"

namespace vantaro::KelNameProvider {

namespace {

std::vector<std::string> StringsOf(std::string_view file, const char* member) {
  const std::optional<engine::Json> json = IdentityAssets::ReadJson(fmt::format("{}.json", file));
  std::vector<std::string> strings;
  if (!json || !json->is_object() || !json->contains(member) || !(*json)[member].is_array()) {
    // A file that could not be read is not logged here; the warning is for one whose content lacks
    // the list.
    if (json) LogWarning(fmt::format("Rival data '{}' has no '{}' list", file, member));
    return strings;
  }
  for (const engine::Json& value : (*json)[member]) {
    if (value.is_string() && !value.get<std::string>().empty())
      strings.push_back(value.get<std::string>());
  }
  return strings;
}

const std::vector<std::string>& GamerNicknames() {
  // Filled on the first call. A failed read is cached as an empty list too, so later calls do not
  // try again.
  static const std::vector<std::string> cache = [] {
    const auto text =
        IdentityAssets::ReadText(fmt::format("{}.txt", GamerNicknamesDataFilePathUnderResources));
    return text ? ParseGamerNicknames(*text) : std::vector<std::string>{};
  }();
  return cache;
}

}  // namespace

std::vector<std::string> JoinNamesAndSurnames(const std::vector<std::string>& names,
                                              const std::vector<std::string>& surnames) {
  std::vector<std::string> joined;
  // The shorter list sets the count: three names and one surname give one pair, and an empty list
  // gives none.
  const std::size_t count = std::min(names.size(), surnames.size());
  joined.reserve(count);
  for (std::size_t i = 0; i < count; ++i) joined.push_back(names[i] + " " + surnames[i]);
  return joined;
}

std::vector<std::string> ParseGamerNicknames(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The carriage return is cut first, so a blank line with Windows endings also ends the list.
    if (line.empty()) break;
    lines.emplace_back(line);
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> GetRandomRealisticName(int amountToGet) {
  return RandomPicks::From(StringsOf(RealisticNamesDataFilePathUnderResources, "names"),
                           amountToGet, engine::GlobalRandom());
}

std::vector<std::string> GetRandomRealisticNameSurname(int amountToGet) {
  const std::vector<std::string> names = GetRandomRealisticName(amountToGet);
  // The surnames file also keeps its list under "names".
  const std::vector<std::string> surnames =
      RandomPicks::From(StringsOf(RealisticSurnamesDataFilePathUnderResources, "names"),
                        amountToGet, engine::GlobalRandom());
  return JoinNamesAndSurnames(names, surnames);
}

std::vector<std::string> GetRandomNickname(int amountToGet) {
  const NicknameDataset data = GetAllNicknameData();
  engine::Random& random = engine::GlobalRandom();
  return JoinNamesAndSurnames(RandomPicks::From(data.adjectives, amountToGet, random),
                              RandomPicks::From(data.nouns, amountToGet, random));
}

std::vector<std::string> GetGamerNickname(int amountToGet) {
  return RandomPicks::From(GamerNicknames(), amountToGet, engine::GlobalRandom());
}

NicknameDataset GetAllNicknameData() {
  // The file is read once for each list, so GetRandomNickname costs two reads a call.
  return {StringsOf(NicknamesDataFilePathUnderResources, "adjectives"),
          StringsOf(NicknamesDataFilePathUnderResources, "nouns")};
}

}  // namespace vantaro::KelNameProvider
