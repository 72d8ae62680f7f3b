// SPDX-License-Identifier: MIT
// Loading shared libraries at run time. A library is opened RTLD_LOCAL | RTLD_NODELETE so that two
// libraries exporting the same names never bind to each other.
#pragma once

#include <string>

class SharedLibrary {
 public:
  SharedLibrary() = default;
  explicit SharedLibrary(const std::string& path) { Load(path); }
  ~SharedLibrary() { Free(); }
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Returns false (and keeps the reason in error()) when the library cannot be loaded.
  bool Load(const std::string& path);
  bool IsLoaded() const { return m_handle != nullptr; }
  // The export's address, nullptr when the library does not export it.
  void* Find(const char* name) const;
  template <typename Fn>
  Fn FindAs(const char* name) const { return reinterpret_cast<Fn>(Find(name)); }
  void Free();
  const std::string& error() const { return m_error; }

 private:
  void* m_handle = nullptr;
  std::string m_error;
};
