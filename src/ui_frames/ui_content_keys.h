#pragma once
// Key enumerations kept for data that names them; the controller works with the frames'
// string keys (their class names) instead.
namespace vantaro::UIContentKeys {

enum class PanelKeys { None = 0, GameOverPanel = 1 };
enum class PopupKeys { None = 0 };
enum class OverlayKeys { None = 0 };

}  // namespace vantaro::UIContentKeys
