# Shared build helpers: warnings, sanitizers and source globbing.

# Warnings every target of ours compiles with.
add_library(varko_warnings INTERFACE)
target_compile_options(varko_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(VARKO_WERROR)
  target_compile_options(varko_warnings INTERFACE -Werror)
endif()

if(VARKO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# varko_sources(<out-var> <dir>...): every .cpp below the given folders, re-globbed at build time
# so that a new file needs no edit of a CMakeLists.
function(varko_sources out)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# varko_library(<name> DIRS <dir>... [RECURSE] LIBS <libs...>): a static library of every source below
# the folders. A folder with no sources yet still yields a library, so dependants link from day one.
function(varko_library name)
  cmake_parse_arguments(L "FLAT" "" "DIRS;LIBS" ${ARGN})
  set(srcs)
  foreach(dir IN LISTS L_DIRS)
    if(L_FLAT)
      file(GLOB found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    else()
      file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    endif()
    list(APPEND srcs ${found})
  endforeach()
  set(stub "${CMAKE_BINARY_DIR}/stubs/${name}_stub.cpp")
  if(NOT EXISTS "${stub}")
    file(WRITE "${stub}" "// Keeps the library non-empty while its folder has no sources.\nnamespace { [[maybe_unused]] int stub_${name} = 0; }\n")
  endif()
  add_library(${name} STATIC ${srcs} ${stub})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${L_LIBS} PRIVATE varko_warnings)
endfunction()
