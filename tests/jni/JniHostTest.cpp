/*
 * Runs the bridge to Java against a real virtual machine and a TestActivity class that stands for
 * the host app. Calls go out through JniHost; answers come back as messages, which are held until
 * a frame delivers them to the waiting callbacks. The machine is shared by all tests in the
 * process, while each test gets an activity object of its own.
 */
#include "bridge/ads/ModelAdControl.h"
#include "bridge/wechat/WeChatContral.h"
#include "platform/jni/JniHost.h"
#include "support/ServicesTest.h"

// The Java machine uses segmentation faults for its own ends, and frees nothing at exit.
extern "C" const char* __asan_default_options() { return "handle_segv=0:detect_leaks=0"; }

namespace simmer {

/// A process can start only one Java machine, and only once.
JNIEnv* Java() {
  JavaVM* machine = nullptr;
  JNIEnv* env = nullptr;
  jsize running = 0;
  // Asks for a running machine first, so that later tests reuse the one made by the first.
  JNI_GetCreatedJavaVMs(&machine, 1, &running);
  if (running > 0) {
    machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    return env;
  }
  // The options below hold pointers into these two strings, so both must live until the machine
  // has been created.
  std::string class_path = "-Djava.class.path=" + (ContentFiles::ProgramFolder() / "java").string();
  std::string check = "-Xcheck:jni";
  JavaVMOption options[] = {{class_path.data()}, {check.data()}};
  JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options};
  JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments);
  return env;
}

// AllocObject creates the object without running a Java constructor.
jobject NewObject(const char* name) { return Java()->AllocObject(Java()->FindClass(name)); }

class JniHostTest : public ServicesTest {
 protected:
  void SetUp() override { Launch(&activity); }

  JniHost activity{Java(), NewObject("TestActivity")};
};

TEST_F(JniHostTest, AnswersFromAnotherThreadArriveBetweenFrames) {
  // This placement gets no answer, and its callback must not be run by the answer to the next one.
  ModelAdControl::Instance().ShowVideoAd(Placement::Unowned("other"), Note("paid for no answer"));
  Wait(kFrame);
  ModelAdControl::Instance().ShowVideoAd(Placement::Unowned("win_hb_video"), Note("paid"));
  WeChatContral::Instance().Login({});
  // Even if the other thread has answered by now, nothing may be heard before the next frame.
  EXPECT_EQ(heard, Texts{});
  Wait(kFrame);
  EXPECT_EQ(heard, Texts{"paid"});
  EXPECT_EQ(WeChatContral::Instance().UserName.Get(), "火锅🍲");
}

TEST_F(JniHostTest, EveryArgumentTypeCrosses) {
  // 2 to the power of 40 does not fit into 32 bits, so a narrowed argument would show. The pot
  // emoji needs two UTF-16 units, and JNI's own string encoding writes it differently from
  // standard UTF-8.
  activity.Call("describe", {"火锅🍲", -7, std::int64_t{1} << 40, true, 1.5f, std::vector<std::int64_t>{9}});
  EXPECT_EQ(activity.NextMessage().value().text, "火锅🍲 3 -7 1099511627776 true 1.5 9");
}

TEST_F(JniHostTest, AMethodThatIsMissingOrThrowsIsLogged) {
  testing::internal::CaptureStderr();
  // The name exists but not with a single integer argument, so the method lookup fails.
  activity.Call("showRwAd", {3});
  activity.Call("explode", {});
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::ContainsRegex("showRwAd.*NoSuchMethodError.*explode.*no advertisement network"));
  // A Java exception left pending would spoil further calls, so an ordinary one must still work
  // after both failures.
  activity.Call("wxLogin", {});
  EXPECT_TRUE(activity.NextMessage());
  // A plain Object lacks the methods a host needs, which is noticed on construction.
  EXPECT_THROW(JniHost(Java(), NewObject("java/lang/Object")), EngineError);
}

}  // namespace simmer
