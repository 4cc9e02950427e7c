#pragma once

#include "engine/scene/Node.h"

// What a player sees of the running game.

namespace simmer {

class Camera;
class UIBase;

/// The node on a path of names. Of several, one that is on screen is preferred, and then the frontmost
/// panel's.
Node& NodeAt(std::string_view path);
/// Active, and not faded out.
bool IsVisible(const Node& node);

/// The camera that shows the node, if one does.
const Camera* CameraOf(const Node& node);

/// Where on the screen to tap a node; fails when it is hidden, off screen or covered.
Vec2 TapPoint(Node& node);

/// Bottom first.
std::vector<UIBase*> ShowingPanels();
std::string ShowingPanelsJson();
/// Whether the panel of that name has faded in and takes taps.
bool IsPanelReady(std::string_view name);
/// How dark a panel makes the scene now: its dimmer, or the curtain's mask, at the panel's opacity.
float DarknessOf(const UIBase& panel);
/// How dark the covers make the scene now, the darkest of them: the popups' dimmers and the curtain's mask
/// (as `DarknessOf`), the restaurant's mask as it lifts at launch, and the level's guide box.
float CoverDarkness();

}  // namespace simmer
