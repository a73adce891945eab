/*
 * Shows the player's climb on a leaderboard: the score and rank count from old to new while a
 * small fixed set of rival rows scrolls past and is reused. Initialize records the resting places,
 * DoBeforeOpening fills the rows from the popup's parameters, and DoAfterOpening starts the clock
 * that Update advances. When the time is up, FinishAnimation moves rows down to make room, shows
 * the next button and unlocks the name field. The growing of the player's row and the stars run as
 * tweens beside Update, on the same unscaled time. The continuation from the parameters runs after
 * closing.
 */
#include "src/game/screens/popups/kel_leaderboard_popup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/game/player/player_record.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/game/screens/elements/widget_tweens.h"
#include "src/ui_frames/kel_ui_frame_fields.h"

namespace vantaro {

static const engine::RegisterComponent<KelLeaderboardPopup> kKelLeaderboardPopupComponent{
    "KelLeaderboardPopup"};

namespace {

// A text that is not assigned is skipped, so callers need not check their references.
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
  // The test is case-sensitive and matches anywhere in the name. It covers the default names made
  // in DoBeforeOpening.
  if (name.find("user") != std::string::npos) return name;
  const float r = random.Value();
  if (r < 0.33f) {
    // The lambda takes unsigned char because toupper and tolower are undefined for negative char
    // values, which bytes outside ASCII can be.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return std::toupper(c); });
  } else if (r < 0.67f) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return std::tolower(c); });
  }
  return name;
}

// Splits a 0xRRGGBB value into channels from 0 to 1 with full alpha. The grey 0xC0C0C0 gives 192 /
// 255, about 0.75, for each.
engine::Color StripeColour(std::uint32_t rgb) {
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1};
}

}  // namespace

// The rival lists are parallel: entry i of the elements, rank texts and name texts belongs to the
// same row. The flag stripes are one flat list, row after row, so their order matters too.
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
      .Add("nextButton", &P::nextButton)
      .Add("_playerNameInput", &P::_playerNameInput)
      .Add("_pencilImage", &P::_pencilImage)
      .Add("_stars", &P::_stars);
}

void KelLeaderboardPopup::Initialize() {
  if (engine::Button* next = nextButton.Get()) next->ReplaceListeners([this] { Close(); });
  // One record per row element; later loops index rivalListElements by the size of _rows and rely
  // on the two being equally long.
  _rows.assign(rivalListElements.size(), RivalRow{});
  for (std::size_t i = 0; i < rivalListElements.size(); ++i) {
    if (engine::RectTransform* rect = rivalListElements[i].Get())
      _rows[i].initialTopMargin = rect->AnchoredPosition().y;
  }
  if (engine::RectTransform* player = playerListElement.Get())
    _playerInitialX = player->AnchoredPosition().x;
  if (engine::InputField* input = _playerNameInput.Get()) {
    input->onEndEdit.Subscribe(this, &KelLeaderboardPopup::OnNameEdited);
  }
  _starPositions.clear();
  for (const auto& star : _stars) {
    engine::RectTransform* rect = star ? engine::RectTransform::Of(star->entity()) : nullptr;
    // A missing star still gets an entry, so that positions and stars keep the same indices.
    _starPositions.push_back(rect ? rect->AnchoredPosition() : engine::Vec2{0, 0});
  }
  if (!_stars.empty() && _stars.front()) {
    // The first star's scale stands for all of them when they are reset.
    _initialStarScale = _stars.front()->entity().transform().LocalScale();
  }
  // The base comes last, so that if it calls back into this class the resting places are already
  // recorded.
  KelPopupBase::Initialize();
}

// Three seconds per 50 ranks climbed, kept within the limits: from 120 to 20 the raw value is 100
// / 50 * 3 = 6 seconds. An unchanged or worse rank gives zero or less and so takes the minimum.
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

// Puts the rows, the stars and the player's scale back to the state Initialize recorded and stops
// the counting in Update.
void KelLeaderboardPopup::ResetFrame() {
  if (engine::RectTransform* player = playerListElement.Get()) {
    player->entity().transform().SetLocalScale({1, 1, 1});
  }
  for (std::size_t i = 0; i < _stars.size() && i < _starPositions.size(); ++i) {
    engine::Image* star = _stars[i].Get();
    engine::RectTransform* rect = star ? engine::RectTransform::Of(star->entity()) : nullptr;
    if (!rect) continue;
    rect->SetAnchoredPosition(_starPositions[i]);
    star->SetAlpha(0);
    star->entity().transform().SetLocalScale(_initialStarScale);
  }
  _hiddenElement = -1;
  _playerElementPositionIndex = 0;
  _animating = false;
  for (std::size_t i = 0; i < _rows.size(); ++i) {
    // A lap count left from an earlier climb would keep PlaceRivals from refilling the row until
    // the new climb had passed it.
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
  // The layout below is made for exactly kRivalRowCount rows, and the code indexes _rows by it
  // without further checks.
  if (!record || _rows.size() != LeaderboardPopupRows::kRivalRowCount) return;

  const LeaderboardPopupRows::Layout layout =
      LeaderboardPopupRows::StartingLayout(record->OldRank, record->NewRank);
  _playerElementPositionIndex = layout.playerIndex;
  _hiddenElement = layout.playerIndex;
  if (engine::RectTransform* player = playerListElement.Get()) {
    // The player's row lies over one rival row, which is switched off so that the two do not show
    // in the same place.
    player->SetAnchoredPosition({_playerInitialX, _rows[_hiddenElement].initialTopMargin});
  }
  if (engine::RectTransform* hidden = rivalListElements[_hiddenElement].Get())
    hidden->entity().SetActive(false);

  SetLeaderboardText(_playerScoreText, std::to_string(record->OldScore));
  // Entry 0 is the player's own; the others supply the rivals.
  std::string name = record->LeaderboardEntries[0].PlayerName;
  if (name.empty()) {
    // A name lost from the store gets a fresh default, kept for the next time.
    name = fmt::format("user{0}", engine::GlobalRandom().Range(1000000, 9999999));
    if (VantaroPlayerData* player = PlayerRecord::Current()) player->SetPlayerName(name);
  }
  SetLeaderboardText(_playerNameText, name);
  if (engine::InputField* input = _playerNameInput.Get()) input->SetText(name);
  ToggleNameInputArea(false);
  SetLeaderboardText(_playerRankText, RankLabel(record->OldRank));
  for (int i = 0; i < LeaderboardPopupRows::kRivalRowCount; ++i) {
    // Kept apart from the shown rank: PlaceRivals works out every later rank from this one and the
    // number of laps.
    _rows[i].startingRank = layout.rivalRanks[i];
    FillRival(i, layout.rivalRanks[i]);
  }
}

// Gives a row a new random rival. The name and the flag are drawn separately, so they may come
// from different entries, and two rows may show the same name. Draws start at 1 to leave out the
// player's own entry.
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
    // Position in the flat stripe list: with 3 stripes per row, row 2 would use entries 6, 7 and
    // 8.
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

// Stores and writes the rank even for the row hidden under the player, but leaves that row
// switched off.
void KelLeaderboardPopup::ShowRank(int row, int rank) {
  _rows[static_cast<std::size_t>(row)].shownRank = rank;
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
  // At the top already, nothing moves: the score only counts up.
  if (record->OldRank != 1 || record->NewRank != 1) GrowPlayerRow();
}

void KelLeaderboardPopup::GrowPlayerRow() {
  engine::RectTransform* player = playerListElement.Get();
  if (!player) return;
  engine::Transform& row = player->entity().transform();
  row.SetLocalScale({1, 1, 1});
  engine::Ref<KelLeaderboardPopup> self(this);
  // Grown while the rows scroll past, back to its size once the count has ended.
  engine::tweens::Scale(row, PlayerRowGrownScale, PlayerElementClampingTime)
      .SetUnscaledTime()
      .OnComplete([self, &row] {
        if (!self) return;
        // The delay counts from the end of the growing, so the shrinking starts one gap after
        // Update has finished the count, which itself waits for the growing plus one gap.
        engine::tweens::Scale(row, 1.0f, PlayerElementClampingTime)
            .SetUnscaledTime()
            .SetDelay(self->_animationTime + 2 * PlayerElementClampingStartGap)
            .OnComplete([self] {
              if (self) self->PlayStarAnimation();
            });
      });
}

void KelLeaderboardPopup::PlayStarAnimation() {
  for (std::size_t i = 0; i < _stars.size() && i < _starPositions.size(); ++i) {
    engine::Image* star = _stars[i].Get();
    engine::RectTransform* rect = star ? engine::RectTransform::Of(star->entity()) : nullptr;
    if (!rect) continue;
    const engine::Vec3 up3 = star->entity().transform().Up();
    engine::Vec2 up{up3.x, up3.y};
    const float length = std::sqrt(up.x * up.x + up.y * up.y);
    // Only the x and y of the up direction count. If almost nothing of it lies in that plane, the
    // direction becomes zero instead of dividing by a length near zero.
    up = length < 0.00001f ? engine::Vec2{0, 0} : engine::Vec2{up.x / length, up.y / length};
    const engine::Vec2 rest = _starPositions[i];
    const engine::Vec2 end = rect->AnchoredPosition() + rest + up * StarTravel;
    const engine::Vec3 restScale = _initialStarScale;
    engine::Transform& transform = star->entity().transform();
    WidgetTweens::AnchoredMove(*rect, end, StarAnimationDuration)
        .SetEase(engine::Ease::Linear)
        .SetUnscaledTime()
        .OnComplete([rect, rest, &transform] {
          rect->SetAnchoredPosition(rest);
          transform.SetLocalScale({1, 1, 1});
        });
    // The fade-in takes the first half of the time and the shrinking below waits it out, so a star
    // is fully opaque before it starts to shrink.
    WidgetTweens::Alpha(*star, std::min(star->Alpha() + 1.0f, 1.0f), StarAnimationDuration / 2)
        .SetEase(engine::Ease::Linear)
        .SetUnscaledTime();
    engine::tweens::Scale(transform, 0.0f, StarAnimationDuration / 2)
        .SetEase(engine::Ease::Linear)
        .SetUnscaledTime()
        .SetDelay(StarAnimationDuration / 2)
        .OnComplete([star, &transform, restScale] {
          // Made transparent before the scale is restored, or the star would appear again at full
          // size.
          star->SetAlpha(0);
          transform.SetLocalScale(restScale);
        });
  }
}

// The name can be edited only once the count has ended: DoBeforeOpening locks the field and
// FinishAnimation unlocks it. The pencil follows through its alpha.
void KelLeaderboardPopup::ToggleNameInputArea(bool enabled) {
  if (engine::InputField* input = _playerNameInput.Get()) input->SetReadOnly(!enabled);
  if (engine::Image* pencil = _pencilImage.Get()) pencil->SetAlpha(enabled ? 1.0f : 0.0f);
}

void KelLeaderboardPopup::OnNameEdited(const std::string& name) {
  // Kept as typed; it is shown as plain text wherever it appears.
  if (VantaroPlayerData* player = PlayerRecord::Current()) player->SetPlayerName(name);
}

void KelLeaderboardPopup::Update() {
  if (!_animating || !_kelLeaderboardPopupParameters) return;
  const auto& record = *_kelLeaderboardPopupParameters;
  // Unscaled time, like the tweens, so both keep step even if the game's time scale is changed or
  // zero.
  _elapsed += runtime().time().unscaledDeltaTime;
  const float delay = PlayerElementClampingTime + PlayerElementClampingStartGap;
  const float t = std::clamp((_elapsed - delay) / _animationTime, 0.0f, 1.0f);
  // The score rises evenly while the rank follows the eased displacement. From 1000 to 1600 with t
  // at 0.25 it shows 1150, whereas the rank is then already about two thirds of the way.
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
  // The rows are placed before the finish check, because FinishAnimation reads their final
  // positions to decide which ones move down.
  PlaceRivals(displacement);
  if (_elapsed >= delay + _animationTime) FinishAnimation();
}

// Wraps each row within the height of all rows together. With 8 rows of height 100, say, a row
// starting at -150 and moved by -700 would be at -850: that is lap 1, and fmod, which keeps the
// sign, puts it at -50.
void KelLeaderboardPopup::PlaceRivals(float displacement) {
  const float total = ListElementHeight * LeaderboardPopupRows::kRivalRowCount;
  for (std::size_t i = 0; i < _rows.size(); ++i) {
    RivalRow& row = _rows[i];
    const float moved = row.initialTopMargin + displacement;
    const int lap = static_cast<int>(std::floor(std::fabs(moved) / total));
    // Refills a row once per lap, not on each frame. The rank comes from the starting rank and the
    // total laps, so a long frame that skips a lap still gives the right number.
    if (lap > row.lap) {
      row.lap = lap;
      // The row came round again: it is a new rival, and the player's place is free again.
      if (static_cast<int>(i) == _hiddenElement) _hiddenElement = -1;
      // Must follow the clearing of _hiddenElement, since ShowRank does not switch on the row that
      // is still marked as hidden.
      FillRival(static_cast<int>(i), LeaderboardPopupRows::RankAfterLaps(row.startingRank, lap));
    }
    if (engine::RectTransform* rect = rivalListElements[i].Get()) {
      rect->SetAnchoredPosition({rect->AnchoredPosition().x, std::fmod(moved, total)});
    }
  }
}

void KelLeaderboardPopup::FinishAnimation() {
  // Cleared first: another Update would put the rows back to their scroll positions and fight the
  // tweens started below.
  _animating = false;
  const auto& record = *_kelLeaderboardPopupParameters;
  // Written from the parameters themselves, so the final figures do not depend on rounding during
  // the count.
  SetLeaderboardText(_playerScoreText, std::to_string(record.NewScore));
  SetLeaderboardText(_playerRankText, RankLabel(record.NewRank));
  ShiftRowsBelowThePlayer();
  if (engine::Button* next = nextButton.Get()) next->entity().SetActive(true);
  ToggleNameInputArea(true);
}

void KelLeaderboardPopup::ShiftRowsBelowThePlayer() {
  // The player took a place among the rivals: the rows from it down move one row lower, each a
  // rank further down.
  const engine::RectTransform* player = playerListElement.Get();
  if (!player) return;
  const float playerY = player->AnchoredPosition().y;
  engine::Ref<KelLeaderboardPopup> self(this);
  for (std::size_t i = 0; i < _rows.size(); ++i) {
    engine::RectTransform* rect = rivalListElements[i].Get();
    if (!rect || !rect->entity().ActiveSelf()) break;
    const float rowY = rect->AnchoredPosition().y;
    // Half a row of tolerance absorbs rounding in the positions. With height 100 and the player at
    // -300, a row at -200 stays, while one at -300 moves to -400.
    if (playerY <= rowY - ListElementHeight / 2) continue;  // above the player's place
    const int row = static_cast<int>(i);
    WidgetTweens::AnchoredMoveY(*rect, rowY - ListElementHeight, PlayerElementClampingTime)
        .SetDelay(PlayerElementClampingStartGap)
        .SetUnscaledTime()
        .OnComplete([self, row] {
          // The rank changes only when the row has arrived, counting on from the one it shows by
          // then.
          if (self) self->ShowRank(row, self->_rows[static_cast<std::size_t>(row)].shownRank + 1);
        });
  }
}

// The continuation runs last, after the base has done its own closing work, and may be empty.
void KelLeaderboardPopup::DoAfterClosing() {
  KelPopupBase::DoAfterClosing();
  // The record goes once its continuation has run, so a second close runs nothing.
  if (auto record = std::move(_kelLeaderboardPopupParameters)) {
    if (auto done = std::move(record->DoAfterLeaderboardPopupClosed)) done();
  }
}

}  // namespace vantaro
