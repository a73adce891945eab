/*
 * Shows an icon through IconGlyphs, then gives the image its native size only when SpriteSizes
 * knows the icon's name.
 */
#include "src/game/screens/elements/challenge_icon.h"

#include "engine/ui/image.h"
#include "engine/ui/sprite_sizes.h"
#include "src/game/screens/elements/icon_glyphs.h"

namespace vantaro::ChallengeIcon {

void Show(engine::Image& image, std::string_view challengeIcon) {
  IconGlyphs::ShowIcon(image, challengeIcon);
  engine::Vec2 pictureSize;
  if (engine::SpriteSizes::TryGet(challengeIcon, pictureSize)) image.SetNativeSize();
}

}  // namespace vantaro::ChallengeIcon
