#include "src/game/screens/popups/kel_leaderboard_popup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/game/player/player_record.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/ui_frames/kel_ui_frame_fields.h"

namespace vantaro {

static const engine::RegisterComponent<KelLeaderboardPopup> kKelLeaderboardPopupComponent{
    "KelLeaderboardPopup"};

namespace {

void SetLeaderboardText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) {
    // Names come from stored data a player typed: shown as written, never parsed for tags.
    t->SetRichText(false);
    t->SetText(value);
  }
}

std::string RankLabel(int rank) { return fmt::format("#{}", rank); }

// A rival's name in upper case, lower case or as written, a third of the time each; "user"
// names keep their case.
std::string ShownRivalName(std::string name, engine::Random& random) {
  if (name.find("user") != std::string::npos) return name;
  const float r = random.Value();
  if (r < 0.33f) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return std::toupper(c); });
  } else if (r < 0.67f) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return std::tolower(c); });
  }
  return name;
}

engine::Color StripeColour(std::uint32_t rgb) {
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1};
}

}  // namespace

void KelLeaderboardPopup::Describe(engine::FieldList<KelLeaderboardPopup>& fields) {
  KelPopupBase::Describe(fields);
  using P = KelLeaderboardPopup;
  fields.Add("playerListElement", &P::playerListElement)
      .Add("_playerRankText", &P::_playerRankText)
      .Add("_playerNameText", &P::_playerNameText)
      .Add("_playerScoreText", &P::_playerScoreText)
      .Add("rivalListElements", &P::rivalListElements)
      .Add("_rivalRankTexts", &P::_rivalRankTexts)
      .Add("_rivalNameTexts", &P::_rivalNameTexts)
      .Add("_rivalFlagStripes", &P::_rivalFlagStripes)
      .Add("nextButton", &P::nextButton);
}

void KelLeaderboardPopup::Initialize() {
  if (engine::Button* next = nextButton.Get()) next->ReplaceListeners([this] { Close(); });
  _rows.assign(rivalListElements.size(), RivalRow{});
  for (std::size_t i = 0; i < rivalListElements.size(); ++i) {
    if (engine::RectTransform* rect = rivalListElements[i].Get())
      _rows[i].initialTopMargin = rect->AnchoredPosition().y;
  }
  if (engine::RectTransform* player = playerListElement.Get())
    _playerInitialX = player->AnchoredPosition().x;
  KelPopupBase::Initialize();
}

float KelLeaderboardPopup::AnimationTimeFor(int oldRank, int newRank) {
  const float raw = static_cast<float>(oldRank - newRank) / 50.0f * 3.0f;
  return std::clamp(raw, MinAnimationTime, MaxAnimationTime);
}

float KelLeaderboardPopup::DisplacementAt(float seconds, float animationTime, int oldRank,
                                          int newRank) {
  const float delay = PlayerElementClampingTime + PlayerElementClampingStartGap;
  const float t = std::clamp((seconds - delay) / animationTime, 0.0f, 1.0f);
  const float eased = 1.0f - std::pow(1.0f - t, 4.0f);
  return ListElementHeight * static_cast<float>(newRank - oldRank) * eased;
}

void KelLeaderboardPopup::ResetFrame() {
  _hiddenElement = -1;
  _playerElementPositionIndex = 0;
  _animating = false;
  for (std::size_t i = 0; i < _rows.size(); ++i) {
    _rows[i].lap = 0;
    if (engine::RectTransform* rect = rivalListElements[i].Get()) {
      rect->entity().SetActive(true);
      rect->SetAnchoredPosition({rect->AnchoredPosition().x, _rows[i].initialTopMargin});
    }
  }
}

void KelLeaderboardPopup::DoBeforeOpening() {
  KelPopupBase::DoBeforeOpening();
  _kelLeaderboardPopupParameters = FrameParameters<KelLeaderboardPopupParameters>();
  if (engine::Button* next = nextButton.Get()) next->entity().SetActive(false);
  const auto& record = _kelLeaderboardPopupParameters;
  if (!record || _rows.size() != LeaderboardPopupRows::kRivalRowCount) return;

  const LeaderboardPopupRows::Layout layout =
      LeaderboardPopupRows::StartingLayout(record->OldRank, record->NewRank);
  _playerElementPositionIndex = layout.playerIndex;
  _hiddenElement = layout.playerIndex;
  if (engine::RectTransform* player = playerListElement.Get()) {
    player->SetAnchoredPosition({_playerInitialX, _rows[_hiddenElement].initialTopMargin});
  }
  if (engine::RectTransform* hidden = rivalListElements[_hiddenElement].Get())
    hidden->entity().SetActive(false);

  SetLeaderboardText(_playerScoreText, std::to_string(record->OldScore));
  std::string name = record->LeaderboardEntries[0].PlayerName;
  if (name.empty()) {
    // A name lost from the store gets a fresh default, kept for the next time.
    name = fmt::format("user{0}", engine::GlobalRandom().Range(1000000, 9999999));
    if (VantaroPlayerData* player = PlayerRecord::Current()) player->SetPlayerName(name);
  }
  SetLeaderboardText(_playerNameText, name);
  SetLeaderboardText(_playerRankText, RankLabel(record->OldRank));
  for (int i = 0; i < LeaderboardPopupRows::kRivalRowCount; ++i) {
    _rows[i].startingRank = layout.rivalRanks[i];
    FillRival(i, layout.rivalRanks[i]);
  }
}

void KelLeaderboardPopup::FillRival(int row, int rank) {
  engine::Random& random = engine::GlobalRandom();
  const auto& entries = _kelLeaderboardPopupParameters->LeaderboardEntries;
  const LeaderboardEntry& named =
      entries[static_cast<std::size_t>(random.Range(1, kLeaderboardEntryCount))];
  const LeaderboardEntry& flagged =
      entries[static_cast<std::size_t>(random.Range(1, kLeaderboardEntryCount))];
  if (static_cast<std::size_t>(row) < _rivalNameTexts.size()) {
    SetLeaderboardText(_rivalNameTexts[row], ShownRivalName(named.PlayerName, random));
  }
  for (int s = 0; s < FlagStripeCount; ++s) {
    const std::size_t index = static_cast<std::size_t>(row * FlagStripeCount + s);
    engine::Image* stripe =
        index < _rivalFlagStripes.size() ? _rivalFlagStripes[index].Get() : nullptr;
    if (!stripe) continue;
    const auto& stripes = flagged.PlayerFlag.stripes;
    // Two-colour flags repeat their last stripe; no flag leaves the stripes grey.
    const std::uint32_t rgb =
        stripes.empty() ? 0xC0C0C0 : stripes[std::min<std::size_t>(s, stripes.size() - 1)];
    stripe->SetColor(StripeColour(rgb));
  }
  ShowRank(row, rank);
}

void KelLeaderboardPopup::ShowRank(int row, int rank) {
  if (static_cast<std::size_t>(row) < _rivalRankTexts.size())
    SetLeaderboardText(_rivalRankTexts[row], RankLabel(rank));
  if (engine::RectTransform* rect = rivalListElements[row].Get()) {
    // A rank above the top is no row at all (the list wraps past rank 1 on a climb to it).
    if (row != _hiddenElement) rect->entity().SetActive(LeaderboardPopupRows::IsShownRank(rank));
  }
}

void KelLeaderboardPopup::DoAfterOpening() {
  KelPopupBase::DoAfterOpening();
  const auto& record = _kelLeaderboardPopupParameters;
  if (!record) return;
  _animationTime = AnimationTimeFor(record->OldRank, record->NewRank);
  _elapsed = 0;
  _animating = true;
}

void KelLeaderboardPopup::Update() {
  if (!_animating || !_kelLeaderboardPopupParameters) return;
  const auto& record = *_kelLeaderboardPopupParameters;
  _elapsed += runtime().time().unscaledDeltaTime;
  const float delay = PlayerElementClampingTime + PlayerElementClampingStartGap;
  const float t = std::clamp((_elapsed - delay) / _animationTime, 0.0f, 1.0f);
  const double score =
      record.OldScore + (static_cast<double>(record.NewScore) - record.OldScore) * t;
  SetLeaderboardText(_playerScoreText,
                     std::to_string(static_cast<long long>(std::nearbyint(score))));
  // The player's rank counts with the rows sliding past, a row's height a rank.
  const float displacement =
      DisplacementAt(_elapsed, _animationTime, record.OldRank, record.NewRank);
  SetLeaderboardText(
      _playerRankText,
      RankLabel(record.OldRank + static_cast<int>(std::lround(displacement / ListElementHeight))));
  PlaceRivals(displacement);
  if (_elapsed >= delay + _animationTime) FinishAnimation();
}

void KelLeaderboardPopup::PlaceRivals(float displacement) {
  const float total = ListElementHeight * LeaderboardPopupRows::kRivalRowCount;
  for (std::size_t i = 0; i < _rows.size(); ++i) {
    RivalRow& row = _rows[i];
    const float moved = row.initialTopMargin + displacement;
    const int lap = static_cast<int>(std::floor(std::fabs(moved) / total));
    if (lap > row.lap) {
      row.lap = lap;
      // The row came round again: it is a new rival, and the player's place is free again.
      if (static_cast<int>(i) == _hiddenElement) _hiddenElement = -1;
      FillRival(static_cast<int>(i), LeaderboardPopupRows::RankAfterLaps(row.startingRank, lap));
    }
    if (engine::RectTransform* rect = rivalListElements[i].Get()) {
      rect->SetAnchoredPosition({rect->AnchoredPosition().x, std::fmod(moved, total)});
    }
  }
}

void KelLeaderboardPopup::FinishAnimation() {
  _animating = false;
  const auto& record = *_kelLeaderboardPopupParameters;
  SetLeaderboardText(_playerScoreText, std::to_string(record.NewScore));
  SetLeaderboardText(_playerRankText, RankLabel(record.NewRank));
  if (engine::Button* next = nextButton.Get()) next->entity().SetActive(true);
}

void KelLeaderboardPopup::DoAfterClosing() {
  KelPopupBase::DoAfterClosing();
  // The record goes once its continuation has run, so a second close runs nothing.
  if (auto record = std::move(_kelLeaderboardPopupParameters)) {
    if (auto done = std::move(record->DoAfterLeaderboardPopupClosed)) done();
  }
}

}  // namespace vantaro
