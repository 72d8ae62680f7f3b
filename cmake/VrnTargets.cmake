# SPDX-License-Identifier: MIT
# Compile options shared by every target of the project.

add_library(vrn_options INTERFACE)
target_compile_options(vrn_options INTERFACE
  -Wall -Wextra -Wpedantic -Wno-psabi
  -Werror=address-of-packed-member
  -Werror=return-type)
target_include_directories(vrn_options INTERFACE ${PROJECT_SOURCE_DIR})
if(VRN_SANITIZE)
  # GCC leaves float-cast-overflow (a double out of range cast to an integer) out of "undefined".
  target_compile_options(vrn_options INTERFACE -fsanitize=address,undefined,float-cast-overflow
    -fno-omit-frame-pointer -fno-sanitize-recover=undefined,float-cast-overflow)
  target_link_options(vrn_options INTERFACE -fsanitize=address,undefined,float-cast-overflow)
endif()

# vrn_shared_library(<target> EXPORTS <version-script>): a shared library that exports exactly the
# names of its version script; everything else stays hidden and binds to itself.
function(vrn_shared_library target)
  cmake_parse_arguments(ARG "" "EXPORTS" "" ${ARGN})
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET hidden C_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_options(${target} PRIVATE -Wl,--version-script=${ARG_EXPORTS} -Wl,-Bsymbolic)
  # clang links its sanitizer runtime into executables only: a library's references to it stay open.
  if(NOT (VRN_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "Clang"))
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  endif()
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${ARG_EXPORTS})
endfunction()

# vrn_test(<name> SOURCES ... LIBS ...): one GoogleTest executable registered with CTest.
# GUI tests get the offscreen platform so they run without a display.
function(vrn_test name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE vrn_options GTest::gtest GTest::gtest_main ${ARG_LIBS})
  target_compile_definitions(${name} PRIVATE VRN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    VRN_SHARED_DIR="${PROJECT_SOURCE_DIR}/../shared")
  # One variable only: gtest_discover_tests would split a list into separate properties.
  if(ARG_GUI)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
  endif()
endfunction()
