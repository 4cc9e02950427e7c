/*
 * Carries calls from the game to a Java activity, and messages back. Call builds the Java
 * arguments and the method's signature side by side, looks the method up by name and signature,
 * and logs a Java exception instead of passing it on. The way back goes through the host's address
 * in the activity's `gameHandle`: the constructor sets it last, SendToGame reads it and posts to
 * the host, and the destructor clears it before letting the activity go.
 */
#include "platform/jni/JniHost.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace simmer {

namespace {

/// Frees the Java references made in a scope; the game's thread never returns to Java to have that done.
class LocalFrame {
 public:
  explicit LocalFrame(JNIEnv* env) : env_(env) { env->PushLocalFrame(kCapacity); }
  LocalFrame(const LocalFrame&) = delete;
  // No result is carried out, so the local references made since the push end here; what must live
  // longer needs a global one.
  ~LocalFrame() { env_->PopLocalFrame(nullptr); }

 private:
  static constexpr jint kCapacity = 64;
  JNIEnv* env_;
};

// Texts cross as UTF-8 bytes: JNI's own string functions use a variant of UTF-8 that mangles emoji.
jobject ToJava(JNIEnv* env, const std::string& text) {
  // An emoji such as U+1F600 takes four bytes this way but six in JNI's variant. NewStringUTF will
  // do for the charset's name, which is plain ASCII.
  const auto size = static_cast<jsize>(text.size());
  jbyteArray bytes = env->NewByteArray(size);
  env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
  jclass string = env->FindClass("java/lang/String");
  return env->NewObject(string, env->GetMethodID(string, "<init>", "([BLjava/lang/String;)V"), bytes,
                        env->NewStringUTF("UTF-8"));
}

std::string FromJava(JNIEnv* env, jobject text) {
  if (!text) return {};
  jmethodID get_bytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
  auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, get_bytes, env->NewStringUTF("UTF-8")));
  if (env->ExceptionCheck()) return {};
  std::string result(env->GetArrayLength(bytes), '\0');
  env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()),
                          reinterpret_cast<jbyte*>(result.data()));
  return result;
}

/// Clears the pending Java exception, if there is one, and gives its text.
std::optional<std::string> TakeException(JNIEnv* env) {
  jthrowable thrown = env->ExceptionOccurred();
  if (!thrown) return std::nullopt;
  // JNI does not allow toString to be called while the exception is pending. Should toString
  // itself throw, the text is empty but still a value, so the caller still sees a failure.
  env->ExceptionClear();
  jmethodID to_string = env->GetMethodID(env->GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
  jobject description = env->CallObjectMethod(thrown, to_string);
  const std::string text = env->ExceptionCheck() ? "" : FromJava(env, description);
  env->ExceptionClear();
  return text;
}

/// Gathers arguments as Java values, with the signature of the method that takes them.
struct JavaArguments {
  // std::visit picks the overload by the argument's type. A text, an int and a list of numbers
  // give "(Ljava/lang/String;I[J)V", with the values in the same order.
  void operator()(const std::string& text) { Add("Ljava/lang/String;", {.l = ToJava(env, text)}); }
  void operator()(int number) { Add("I", {.i = number}); }
  void operator()(std::int64_t number) { Add("J", {.j = number}); }
  void operator()(bool flag) { Add("Z", {.z = flag}); }
  void operator()(float number) { Add("F", {.f = number}); }
  void operator()(const std::vector<std::int64_t>& numbers) {
    const auto size = static_cast<jsize>(numbers.size());
    jlongArray array = env->NewLongArray(size);
    env->SetLongArrayRegion(array, 0, size, numbers.data());
    Add("[J", {.l = array});
  }

  void Add(std::string_view type, jvalue value) {
    types += type;
    values.push_back(value);
  }
  std::string Signature() const { return "(" + types + ")V"; }

  JNIEnv* env;
  std::string types;
  std::vector<jvalue> values;
};

jfieldID HandleField(JNIEnv* env, jobject activity) {
  return env->GetFieldID(env->GetObjectClass(activity), "gameHandle", "J");
}

// The activity's monitor guards the handle, so a message cannot reach a host that is being destroyed.
void SetHandle(JNIEnv* env, jobject activity, Host* host) {
  env->MonitorEnter(activity);
  // Stored as a Host pointer, the type that SendToGame casts back to.
  env->SetLongField(activity, HandleField(env, activity), reinterpret_cast<jlong>(host));
  env->MonitorExit(activity);
}

void JNICALL SendToGame(JNIEnv* env, jobject activity, jstring receiver, jstring method, jstring text) {
  // The texts are copied before the monitor is taken, which keeps the locked part short.
  HostMessage message{FromJava(env, receiver), FromJava(env, method), FromJava(env, text)};
  env->MonitorEnter(activity);
  auto* host = reinterpret_cast<Host*>(env->GetLongField(activity, HandleField(env, activity)));
  // Posting inside the monitor makes the destructor wait in SetHandle until the message is handed
  // over. Once the handle is null, messages are dropped.
  if (host) host->Post(std::move(message));
  env->MonitorExit(activity);
}

}  // namespace

JniHost::JniHost(JNIEnv* env, jobject activity) : env_(env) {
  const LocalFrame frame(env);
  const JNINativeMethod native{const_cast<char*>("sendToGame"),
                               const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                               reinterpret_cast<void*>(&SendToGame)};
  // A missing field or method leaves a Java exception pending, so the one check below covers both
  // members.
  if (HandleField(env, activity)) env->RegisterNatives(env->GetObjectClass(activity), &native, 1);
  if (const auto error = TakeException(env))
    throw EngineError("the activity cannot host the game: {}", *error);
  // The global reference keeps the activity reachable after this call returns. It is made after
  // the check, so a throw leaves no reference behind.
  activity_ = env->NewGlobalRef(activity);
  SetHandle(env, activity_, this);
}

JniHost::~JniHost() {
  const LocalFrame frame(env_);
  SetHandle(env_, activity_, nullptr);
  env_->DeleteGlobalRef(activity_);
}

void JniHost::Call(const std::string& method, const HostArguments& arguments) {
  const LocalFrame frame(env_);
  JavaArguments java{env_};
  for (const HostArgument& argument : arguments) {
    std::visit(java, argument);
    // One argument that cannot be built cancels the whole call.
    if (const auto error = TakeException(env_)) return Log("Host call {} was not sent: {}", method, *error);
  }
  // The argument types must match the Java parameters exactly: an int and a bool find only
  // "(IZ)V". Without a match the target is null, and the pending exception is logged below.
  jmethodID target =
      env_->GetMethodID(env_->GetObjectClass(activity_), method.c_str(), java.Signature().c_str());
  if (target) env_->CallVoidMethodA(activity_, target, java.values.data());
  if (const auto error = TakeException(env_))
    Log("Host call {}{} failed: {}", method, java.Signature(), *error);
}

}  // namespace simmer
