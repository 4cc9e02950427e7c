#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace simmer {

/// Objects by type: the ones handed in from outside, and the ones made on first use.
class Services {
 public:
  Services() = default;
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  /// The T, or null when there is none yet.
  template <class T>
  T* Find() const {
    return static_cast<T*>(Lookup(typeid(T)));
  }

  /// A T that was provided; its absence is an engine error.
  template <class T>
  T& Service() const {
    return *static_cast<T*>(Require(typeid(T)));
  }

  /// Makes `object` the T. Null forgets the present one, which stays alive for those who still hold it.
  template <class T>
  void Provide(std::shared_ptr<T> object) {
    Adopt(typeid(T), std::move(object));
  }

  /// Provides an object that outlives the App.
  template <class T>
  void Lend(T& object) {
    index_[typeid(T)] = &object;
  }

  /// The T, made on first use. This is where "static" state lives.
  template <class T>
  T& Get() {
    return Get<T>([](void* memory) { new (memory) T(); });
  }

  /// A T is findable while its constructor runs, so that managers can reach each other as they are created.
  template <class T>
  T& Get(void (*construct)(void*)) {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    if (T* existing = Find<T>()) return *existing;
    return *static_cast<T*>(
        Create(typeid(T), sizeof(T), construct, [](void* t) { static_cast<T*>(t)->~T(); }));
  }

 protected:
  ~Services() = default;
  /// Destroys everything, newest first.
  void ClearServices();

 private:
  void* Lookup(std::type_index type) const;
  void* Require(const std::type_info& type) const;
  void Adopt(std::type_index type, std::shared_ptr<void> object);
  void* Create(std::type_index type, size_t size, void (*construct)(void*), void (*destroy)(void*));

  std::unordered_map<std::type_index, void*> index_;
  std::vector<std::shared_ptr<void>> owned_;
};

}  // namespace simmer
