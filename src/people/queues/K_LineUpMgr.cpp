/*
 * Stores the unlocked lines by kind in the running App and looks them up by index. A line must be
 * unlocked before a walker can join it.
 */
#include "people/queues/K_LineUpMgr.h"

#include "engine/App.h"
#include "engine/core/Log.h"

namespace simmer {
namespace {

constexpr int kDoorCapacity = 6;
constexpr int kCounterCapacity = 1000;

struct Lines {
  // A deque keeps the addresses of its lines valid when more are appended, and GetLineUp hands
  // such pointers out.
  std::map<LineUpType, std::deque<ILineUp>> byType;
};

std::deque<ILineUp>& LinesOf(LineUpType type) { return App::Current().Get<Lines>().byType[type]; }

}  // namespace

void K_LineUpMgr::UnLockNewLineUp(LineUpType type, int index) {
  Log("人物:解锁新的状态:{}-{}", NameOf(type), index);
  if (type == LineUpType::None || GetLineUp(type, index)) return;
  LinesOf(type).emplace_back(type, index, type == LineUpType::WaitLine ? kDoorCapacity : kCounterCapacity);
}

bool K_LineUpMgr::IsCanEnterLineUp(LineUpType type, int& index) {
  const auto& lines = LinesOf(type);
  if (lines.empty()) Log("当前路径为空");
  const auto open = std::ranges::find_if(lines, &ILineUp::IsCanEnterLineUp);
  // Index 0 can also be a real line's, so only the returned bool tells whether there is room.
  index = open == lines.end() ? 0 : open->LineUpIndex;
  return open != lines.end();
}

ILineUp* K_LineUpMgr::GetLineUp(LineUpType type, int index) {
  auto& lines = LinesOf(type);
  const auto line = std::ranges::find(lines, index, &ILineUp::LineUpIndex);
  return line == lines.end() ? nullptr : &*line;
}

}  // namespace simmer
