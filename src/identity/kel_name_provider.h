#pragma once
// Rivals' names from the lists under "TovrenGames/BotNames/": realistic first names and
// surnames, two-word nicknames, and gamer nicknames. Lists are read on each call but the gamer
// nicknames, which are read once. A list that is missing or empty gives no names.
#include <string>
#include <string_view>
#include <vector>

namespace vantaro {

struct NicknameDataset {
  std::vector<std::string> adjectives;
  std::vector<std::string> nouns;
};

namespace KelNameProvider {

inline constexpr std::string_view RealisticNamesDataFilePathUnderResources =
    "TovrenGames/BotNames/RealisticNamesData";
inline constexpr std::string_view RealisticSurnamesDataFilePathUnderResources =
    "TovrenGames/BotNames/RealisticSurnamesData";
inline constexpr std::string_view NicknamesDataFilePathUnderResources =
    "TovrenGames/BotNames/NicknamesData";
inline constexpr std::string_view GamerNicknamesDataFilePathUnderResources =
    "TovrenGames/BotNames/GamerNicknamesData";

std::vector<std::string> GetRandomRealisticName(int amountToGet);
// "First Surname": a first name, one space, a surname; none when either list is empty.
std::vector<std::string> GetRandomRealisticNameSurname(int amountToGet);
// "Adjective Noun"; none when either list is empty.
std::vector<std::string> GetRandomNickname(int amountToGet);
std::vector<std::string> GetGamerNickname(int amountToGet);
NicknameDataset GetAllNicknameData();

// The pieces, for tests and for the calls above.
std::vector<std::string> JoinNamesAndSurnames(const std::vector<std::string>& names,
                                              const std::vector<std::string>& surnames);
// Lines up to the first empty one.
std::vector<std::string> ParseGamerNicknames(std::string_view text);

}  // namespace KelNameProvider
}  // namespace vantaro
