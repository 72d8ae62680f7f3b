# SPDX-License-Identifier: MIT
# Compile options shared by every target of the project.

add_library(vrn_options INTERFACE)
target_compile_options(vrn_options INTERFACE
  -Wall -Wextra -Wpedantic -Wno-psabi
  -Werror=address-of-packed-member
  -Werror=return-type)
# CI builds with VRN_WERROR=ON: a warning fails the build there.
option(VRN_WERROR "Treat warnings as errors" OFF)
if(VRN_WERROR)
  target_compile_options(vrn_options INTERFACE -Werror)
endif()
if(VRN_SANITIZE)
  # GCC leaves float-cast-overflow (a double out of range cast to an integer) out of "undefined".
  target_compile_options(vrn_options INTERFACE -fsanitize=address,undefined,float-cast-overflow
    -fno-omit-frame-pointer -fno-sanitize-recover=undefined,float-cast-overflow)
  target_link_options(vrn_options INTERFACE -fsanitize=address,undefined,float-cast-overflow)
endif()

# Layers. A layer is a source folder with a CMakeLists.txt of its own (platform, document,
# document/import, views/canvas, app/dialogs ...). Its targets declare themselves with
#
#   vrn_layer_headers(<target>...)
#
# which gives each target, as its PUBLIC include folder, a folder in the build tree
# (build/include/<layer with "_" for "/">) holding links to this layer's headers only, under their
# usual paths ("document/asciidb.h", "views/canvas/convertcoord.h"); headers of a sub-folder that is
# a layer of its own are left out. A layer's dependencies are its target_link_libraries: a target
# sees its own layer's headers and those of the layers it links (PUBLIC links pass them on), so an
# include of a layer it does not link fails to compile. Link PUBLIC what a public header includes.
# The same call makes an INTERFACE target <layer>_headers (document_import_headers, tables_headers)
# for code that needs the declarations of a layer without its code (a library opened with dlopen);
# DEPENDS names the <layer>_headers targets that those headers include in turn.
#
#   vrn_layer_headers(<target>... [DEPENDS <layer>_headers...])
function(vrn_layer_headers)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(RELATIVE_PATH layer ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" id "${layer}")
  set(root ${PROJECT_BINARY_DIR}/include/${id})
  if(NOT TARGET ${id}_headers)
    file(REMOVE_RECURSE ${root})
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
      ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    foreach(header IN LISTS headers)
      get_filename_component(folder ${header} DIRECTORY)
      set(own TRUE)
      while(folder)
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
          set(own FALSE)
        endif()
        get_filename_component(folder ${folder} DIRECTORY)
      endwhile()
      if(own)
        get_filename_component(folder ${root}/${layer}/${header} DIRECTORY)
        file(MAKE_DIRECTORY ${folder})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${root}/${layer}/${header} SYMBOLIC)
      endif()
    endforeach()
    add_library(${id}_headers INTERFACE)
    target_include_directories(${id}_headers INTERFACE ${root})
  endif()
  if(ARG_DEPENDS)
    target_link_libraries(${id}_headers INTERFACE ${ARG_DEPENDS})
  endif()
  foreach(target IN LISTS ARG_UNPARSED_ARGUMENTS)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      target_link_libraries(${target} INTERFACE ${id}_headers)
    else()
      target_link_libraries(${target} PUBLIC ${id}_headers)
    endif()
  endforeach()
endfunction()

# Tests see the test helpers ("tests/platform/gui/guitestapp.h") besides the layers they link.
set(VRN_TEST_INCLUDE ${PROJECT_BINARY_DIR}/include/tests)
file(MAKE_DIRECTORY ${VRN_TEST_INCLUDE})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests ${VRN_TEST_INCLUDE}/tests SYMBOLIC)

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
  target_include_directories(${name} PRIVATE ${VRN_TEST_INCLUDE})
  target_compile_definitions(${name} PRIVATE VRN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    VRN_SHARED_DIR="${PROJECT_SOURCE_DIR}/../shared")
  # One variable only: gtest_discover_tests would split a list into separate properties.
  if(ARG_GUI)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
  endif()
endfunction()
