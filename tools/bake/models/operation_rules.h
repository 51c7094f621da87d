#pragma once
#include "bake_context.h"
#include "template_tree.h"

namespace bake {

/// The operating display's nine content templates ("Main", "Game1" to "Game8" under "Model") are played by code that
/// looks up their parts by name. A template with any of them must hold all nine, the close button "BtnUp", and every
/// part that its game needs; each missing part is refused. False when something was refused.
bool CheckOperationDisplay(const NodeDraft& root, const TemplateSource& source, BakeContext& context);

}  // namespace bake
