// SPDX-License-Identifier: MIT
// View of a caller's array whose first element is numbered 1, as the library's interface counts.
#pragma once

namespace numlib {

template <typename T>
class OneBased {
 public:
  explicit OneBased(T* first) : m_first(first) {}
  T& operator[](int i) const { return m_first[i - 1]; }

 private:
  T* m_first;
};

}  // namespace numlib
