// SPDX-License-Identifier: MIT
#include "platform/sharedlib.h"

#include <dlfcn.h>

bool SharedLibrary::Load(const std::string& path) {
  Free();
  m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!m_handle) {
    const char* reason = dlerror();
    m_error = reason ? reason : "cannot load " + path;
    return false;
  }
  m_error.clear();
  return true;
}

void* SharedLibrary::Find(const char* name) const {
  return m_handle ? dlsym(m_handle, name) : nullptr;
}

void SharedLibrary::Free() {
  if (m_handle) dlclose(m_handle);
  m_handle = nullptr;
}
