// SPDX-License-Identifier: MIT
// Opens a built library the way a host does (dlopen, RTLD_LOCAL) and looks exports up by name.
#pragma once

#include <dlfcn.h>

#include <string>

class LoadedLibrary {
 public:
  explicit LoadedLibrary(const char* path) : m_handle(dlopen(path, RTLD_NOW | RTLD_LOCAL)) {
    if (!m_handle) m_error = dlerror();
  }
  ~LoadedLibrary() {
    if (m_handle) dlclose(m_handle);
  }
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;

  bool IsLoaded() const { return m_handle != nullptr; }
  const std::string& error() const { return m_error; }

  // The export as a function of type Fn, nullptr when the library does not export the name.
  template <typename Fn>
  Fn* Find(const char* name) const {
    return m_handle ? reinterpret_cast<Fn*>(dlsym(m_handle, name)) : nullptr;
  }

 private:
  void* m_handle;
  std::string m_error;
};
