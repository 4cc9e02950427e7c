/*
 * Checks the line that tells a player why the game cannot run: a Chinese reason for the kind of
 * exception, then the exception's own English text.
 */
#include <gmock/gmock.h>

#include "app/CannotRun.h"
#include "platform/Desktop.h"
#include "platform/FolderLock.h"
#include "platform/SdlWindow.h"

namespace simmer {
namespace {

TEST(CannotRunTest, EachReasonIsSaidInChineseAndThenInEnglish) {
  const NoDisplay noDisplay("there is no display");
  const DisplayError displayError("cannot open a window: no memory");
  const FolderTaken taken("another copy of the game is already running");
  const NoSaveFolder noFolder("there is no folder for saves");
  const EngineError content("the font file is not a font");
  const std::runtime_error other("bad allocation");
  // Held as base pointers, so CannotRunLine is given a plain std::exception reference and the kind
  // has to be found at run time. The runtime_error stands for errors without a reason of their
  // own.
  const std::pair<const std::exception*, std::string_view> cases[] = {
      {&noDisplay, "找不到可以显示游戏的屏幕"},
      {&displayError, "无法打开游戏窗口"},
      {&taken, "另一个咕嘟小馆正在使用同一份存档，请先关闭它"},
      {&noFolder, "无法创建存档文件夹"},
      {&content, "游戏文件已损坏或不完整，请重新安装游戏"},
      {&other, "出现了意外的错误"},
  };
  for (const auto& [error, reason] : cases) {
    EXPECT_EQ(CannotRunLine(*error),
              fmt::format("咕嘟小馆无法运行：{} / Simmer cannot run: {}", reason, error->what()));
  }
}

}  // namespace
}  // namespace simmer
