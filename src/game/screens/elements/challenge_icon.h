#pragma once
// A challenge kind's icon on an image: the icon by name (for a build that ships pictures, at
// the picture's own size), its glyph meanwhile at the size the screen gave the image.
#include <string_view>

namespace engine {
class Image;
}

namespace vantaro::ChallengeIcon {

void Show(engine::Image& image, std::string_view challengeIcon);

}  // namespace vantaro::ChallengeIcon
