#pragma once

#include <jni.h>

#include "engine/host/Host.h"

namespace simmer {

/// The real host: a Java activity. Calls go to its void methods of the same name. To answer, from any
/// thread, the activity declares these two members and calls the second:
///
///     private long gameHandle;
///     private native void sendToGame(String receiver, String method, String text);
class JniHost : public Host {
 public:
  /// `env` is that of the thread that will make the calls. Throws EngineError when a member is missing.
  JniHost(JNIEnv* env, jobject activity);
  ~JniHost() override;

  bool IsAndroid() const override { return true; }
  void Call(const std::string& method, const HostArguments& arguments) override;

 private:
  JNIEnv* env_;
  jobject activity_;
};

}  // namespace simmer
