/*
 * Connects the host's message queue to the bridge layers. At each frame start the queue is
 * drained, and every message goes to the layer whose name it carries; what no layer accepts is
 * logged.
 */
#include "bridge/Bridge.h"

#include "bridge/host/AndroidHelper.h"
#include "bridge/wechat/WeChat_AndroidHelps.h"
#include "bridge/wexin/WeChat_AndroidHelps.h"
#include "engine/core/Log.h"

namespace simmer {

namespace {

bool Route(const HostMessage& message) {
  if (message.receiver == AndroidHelper::kName) return AndroidHelper::Receive(message.method, message.text);
  if (message.receiver != WeChat_AndroidHelps::kName) return false;
  // The two WeChat layers share one address; the second hears only what it has asked for.
  auto* second = wexin::WeChat_AndroidHelps::Existing();
  // Without a pending request in the second layer, the message falls through to the first.
  if (second && second->IsWaiting()) return second->Receive(message.method, message.text);
  return WeChat_AndroidHelps::Instance().Receive(message.method, message.text);
}

}  // namespace

void ConnectHost(App& app, Host& host) {
  app.Lend(host);
  // Each message gets its own Guard call, and the loop goes on until the queue is empty.
  app.AtFrameStart.Subscribe(app, [&app, &host] {
    while (const auto message = host.NextMessage()) app.Guard([&] { DeliverHostMessage(*message); });
  });
}

void DeliverHostMessage(const HostMessage& message) {
  if (!Route(message))
    Log("The host sent a message that nobody takes: {}.{}", message.receiver, message.method);
}

}  // namespace simmer
