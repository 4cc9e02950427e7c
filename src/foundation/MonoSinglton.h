#pragma once

namespace simmer {

/// Only marks a class as having one instance. To reach that instance, derive from MonoSingleton instead.
template <class T>
struct MonoSinglton {};

}  // namespace simmer
