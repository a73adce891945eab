#pragma once

namespace engine {

// The layer user-interface entities live on; "is the pointer over the UI" asks for hits on it.
inline constexpr int kUiLayer = 5;

}  // namespace engine
