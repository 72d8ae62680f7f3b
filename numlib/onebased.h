// SPDX-License-Identifier: MIT
// View of a caller's array whose first element is numbered 1, as the library's interface counts.
#pragma once

#include <type_traits>

namespace numlib {

template <typename T>
class OneBased {
 public:
  explicit OneBased(T* first) : m_first(first) {}
  // A writable view passes wherever a read-only view of the same array is asked for.
  template <typename U>
  OneBased(OneBased<U> other)
    requires std::is_convertible_v<U*, T*>
      : m_first(other.m_first) {}

  T& operator[](int i) const { return m_first[i - 1]; }

 private:
  template <typename>
  friend class OneBased;
  T* m_first;
};

}  // namespace numlib
