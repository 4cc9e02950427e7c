/*
 * Turns a released tap on the restaurant into the node of the collider under it, and publishes
 * that in ClickObj, where the click listeners pick it up.
 */
#include "restaurant/taps/ScenseClick.h"

#include "engine/input/InputState.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Compositor.h"
#include "foundation/IDebug.h"
#include "foundation/MonoSingleton.h"
#include "restaurant/MainGameMgr.h"

namespace simmer {

SIMMER_COMPONENT(ScenseClick);

ScenseClick* ScenseClick::instance() { return InstanceOf<ScenseClick>(); }

// Set in Awake because listeners look the instance up in their Start, and do not subscribe when it
// is null.
void ScenseClick::Awake() { InstanceOf<ScenseClick>() = this; }

void ScenseClick::Start() { mainCamera = Scenes().At("MainGameCamera").Get<Camera>(); }

void ScenseClick::Update() {
  if (!Input().Released() || Input().PressedOnUi()) return;
  if (App::Current().Get<Compositor>().TargetAt(Input().Position())) return;
  if (!mainCamera->IsLive() || MainGameMgr::Instance().IsRunningGameScense.Get()) return;
  if (const BoxCollider* hit = BoxCollider::At(mainCamera->ScreenToWorld(Input().Position()))) {
    IDebug::Log("摄像点击:" + hit->GetNode().name);
    ClickObj.Set(hit->GetNode());
  }
}

}  // namespace simmer
