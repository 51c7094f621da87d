#pragma once

class BaseItem;

/// Leaving the place in a vehicle that takes its riders along: the screen and the scene stop taking touches until
/// the next place is built, and the vehicle asks the scene controller for the change.
namespace SceneTransfer {

/// Whether the id names one of the play places, the only screens a vehicle can drive or ride to.
bool IsPlace(int sceneId);
/// Stops the screen's buttons and the scene from taking touches; the next screen gives them back.
void BlockTouches();
/// Gives touches back to the screen and the scene, for a departure that will not happen after all.
void UnblockTouches();
/// Whether the item has just been taken out of the running place, not torn down with it on a change of screen.
bool RemovedFromRunningPlace(const BaseItem& item);

}  // namespace SceneTransfer
