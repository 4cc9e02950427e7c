#include "app/CannotRun.h"

#include "engine/core/Log.h"
#include "platform/Desktop.h"
#include "platform/FolderLock.h"
#include "platform/SdlWindow.h"

namespace simmer {
namespace {

constexpr const char* kTitle = "咕嘟小馆无法运行";

template <class Fault>
bool Is(const std::exception& error) {
  return dynamic_cast<const Fault*>(&error) != nullptr;
}

}  // namespace

std::string CannotRunReason(const std::exception& error) {
  // The closer kinds first: NoDisplay is a DisplayError, and each is an EngineError.
  if (Is<NoDisplay>(error)) return "找不到可以显示游戏的屏幕";
  if (Is<DisplayError>(error)) return "无法打开游戏窗口";
  if (Is<FolderTaken>(error)) return "另一个咕嘟小馆正在使用同一份存档，请先关闭它";
  if (Is<NoSaveFolder>(error)) return "无法创建存档文件夹";
  // What is left of the engine's errors at start-up comes from the content that the game loads.
  if (Is<EngineError>(error)) return "游戏文件已损坏或不完整，请重新安装游戏";
  return "出现了意外的错误";
}

std::string CannotRunLine(const std::exception& error) {
  return fmt::format("{}：{} / Simmer cannot run: {}", kTitle, CannotRunReason(error), error.what());
}

void TellCannotRun(const std::exception& error) {
  WritePlayerLine(CannotRunLine(error));
  if (Is<NoDisplay>(error)) return;
  // Said in the box as well as over it: not every desktop gives a box a title bar.
  ShowErrorBox(
      kTitle, fmt::format("{}：{}。\n\nSimmer cannot run: {}", kTitle, CannotRunReason(error), error.what()));
}

}  // namespace simmer
