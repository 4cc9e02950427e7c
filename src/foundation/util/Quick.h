#pragma once

#include <string>
#include <vector>

namespace simmer {

class Node;

/// Sorts in place, ascending unless said otherwise. The names are what callers know; the work is the
/// standard library's.
struct Quick {
  static std::vector<int>& BubbleSort(std::vector<int>& list);
  static std::vector<float>& BubbleSort(std::vector<float>& list);
  /// Descending.
  static std::vector<int>& BubbleSort_Over(std::vector<int>& list);
  /// Lowest in the world first.
  static std::vector<Node*>& BubbleSort_vector3(std::vector<Node*>& list);
  static void SelectSort(std::vector<int>& list) { BubbleSort(list); }
  static void InsertionSort(std::vector<int>& list) { BubbleSort(list); }
  /// From `begin` to `end`, both included.
  static void QuickSort(std::vector<int>& list, int begin, int end);
  /// Partitions that range around its first element, and gives that element's new place.
  static int QuickSort_Once(std::vector<int>& list, int begin, int end);

  /// "1,2,3,"
  static std::string ListToString(const std::vector<int>& list);
  static std::string ListToString(const std::vector<float>& list);
};

}  // namespace simmer
