# g++ 12 frees the temporaries of a co_await expression twice.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Simmer needs clang 19 or newer. Use ./play, or cmake --preset release.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG -ffunction-sections -fdata-sections")

# Cash amounts are floats and must round the same way on every machine.
add_compile_options(-ffp-contract=off -pthread -Wall -Wextra -Wno-missing-field-initializers)
# The standard library of Debian 12 calls its own deprecated functions from std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
# A release drops unused sections and folds functions that compiled the same unless their addresses are
# taken: the stripped game is 3.7 MB rather than 3.9.
add_link_options(-fuse-ld=mold $<$<CONFIG:Release>:LINKER:--gc-sections,--icf=safe>)

if(CMAKE_BUILD_TYPE STREQUAL "Check")
  set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all)
  add_compile_options(-Werror -gline-tables-only -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS ${sanitizers})
  add_link_options(${sanitizers})
elseif(CMAKE_BUILD_TYPE STREQUAL "Tsan")
  # Races between the frame's thread and those that read pages and rasterise glyphs.
  add_compile_options(-O1 -gline-tables-only -fno-omit-frame-pointer -fsanitize=thread)
  add_link_options(-fsanitize=thread)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_DEPEND=1 ${CCACHE})
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
