/*
 * Sorts vectors in place with standard algorithms and turns number lists into text with a comma
 * after each number. The BubbleSort variants for numbers share SortAndLog, which builds and logs
 * the whole list before and after sorting; the node sort and the range functions log nothing.
 */
#include "foundation/util/Quick.h"

#include "engine/data/Numbers.h"
#include "engine/scene/Node.h"
#include "foundation/IDebug.h"

namespace simmer {

namespace {

std::string Joined(const auto& list) {
  std::string text;
  for (const auto number : list) text += Shortest(number) + ",";
  return text;
}

auto& SortAndLog(auto& list, auto order) {
  IDebug::Log("排序前:" + Joined(list));
  std::ranges::sort(list, order);
  IDebug::Log("排序后:" + Joined(list));
  return list;
}

}  // namespace

std::vector<int>& Quick::BubbleSort(std::vector<int>& list) { return SortAndLog(list, std::less()); }
std::vector<float>& Quick::BubbleSort(std::vector<float>& list) { return SortAndLog(list, std::less()); }
std::vector<int>& Quick::BubbleSort_Over(std::vector<int>& list) { return SortAndLog(list, std::greater()); }

std::vector<Node*>& Quick::BubbleSort_vector3(std::vector<Node*>& list) {
  // The stable sort keeps nodes of equal height in their earlier order.
  std::ranges::stable_sort(list, {}, [](const Node* node) { return node->Position().y; });
  return list;
}

void Quick::QuickSort(std::vector<int>& list, int begin, int end) {
  // The +1 is there because `end` is included. An empty list passed as 0 and -1 fails the test and
  // is left alone.
  if (begin < end) std::sort(list.begin() + begin, list.begin() + end + 1);
}

int Quick::QuickSort_Once(std::vector<int>& list, int begin, int end) {
  // Read without a check, so the range must hold at least one element.
  const int pivot = list[begin];
  const auto larger = std::partition(list.begin() + begin + 1, list.begin() + end + 1,
                                     [&](int value) { return value < pivot; });
  // larger[-1] is the last smaller value, or the pivot itself when none is smaller. {5, 3, 8, 1}
  // is partitioned to {5, 3, 1, 8}, the swap gives {1, 3, 5, 8}, and the result is 2.
  std::swap(list[begin], larger[-1]);
  return static_cast<int>(larger - list.begin()) - 1;
}

std::string Quick::ListToString(const std::vector<int>& list) { return Joined(list); }
std::string Quick::ListToString(const std::vector<float>& list) { return Joined(list); }

}  // namespace simmer
