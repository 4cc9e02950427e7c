#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

namespace simmer {

/// Something that a Ref can point at.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { *alive_ = false; }

 private:
  template <class>
  friend class Ref;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& ref);

/// The handle that crosses frames: it reads as empty once its object is destroyed, and going through an empty
/// one is an engine error rather than a crash.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object), alive_(object ? static_cast<const Object*>(object)->alive_ : nullptr) {}
  Ref(T& object) : Ref(&object) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return alive_ && *alive_ ? object_ : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!Get()) ThrowEmptyRef(typeid(Ref));
    return *object_;
  }

 private:
  T* object_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

/// A bound field that content may leave out, such as a development control.
template <class T>
class OptionalRef : public Ref<T> {
 public:
  using Ref<T>::Ref;
};

}  // namespace simmer
