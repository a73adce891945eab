#pragma once
// Whether the lot's foremost car may drive on now: asked by the lot cars and the road join
// detector every physics step. The lot hands it to them at initialisation; whoever sets the lot
// up decides where the answer comes from (the game: its input controller). An empty query
// never lets a car drive.
#include <functional>

namespace vantaro {

using MayDriveQuery = std::function<bool()>;

inline bool MayDrive(const MayDriveQuery& query) { return query && query(); }

}  // namespace vantaro
