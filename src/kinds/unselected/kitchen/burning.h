#pragma once

class BaseItem;

/// What the kitchen's burners share: which items brown, and browning what a burner holds.
namespace Burning {

/// The item is there and its record says that a burner browns it.
bool CanBurn(const BaseItem* item);
/// Some item that hangs directly on `burner` can brown.
bool HoldsBurnable(const BaseItem& burner);
/// Browns every item hanging directly on `burner` that can brown, by `seconds`.
void BurnChildren(const BaseItem& burner, float seconds);

}  // namespace Burning
