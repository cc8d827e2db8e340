#pragma once

#include <span>
#include <vector>

class ActorFactory;
class Grid2D;
class SOStorageTower;
struct TowerSave;

/// The towers of a battle on their way into the chapter's record and back.
namespace SavedTowers {

std::vector<TowerSave> Capture(const SOStorageTower& towers);

/// A tower whose cell has been taken in the meantime goes to the first free one. One whose cell or row does not exist
/// is skipped.
void Restore(std::span<const TowerSave> towers, const Grid2D& grid, ActorFactory& factory);

} // namespace SavedTowers
