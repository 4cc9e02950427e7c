# One header is precompiled twice: plain, and optimised for the code that every frame runs through, which
# keeps long journeys quick under the sanitizers.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")
set(SIMMER_HOT_FLAGS $<$<CONFIG:Check>:-O1>)
foreach(pch pch pch_hot)
  add_library(${pch} OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
  target_precompile_headers(${pch} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
  target_link_libraries(${pch} PUBLIC fmt::fmt)
endforeach()
target_compile_options(pch_hot PRIVATE ${SIMMER_HOT_FLAGS})

# simmer_layer(<name> FOLDERS <folder>... [EXCEPT <regex>] [USES <layer>...] [LIBRARIES <target>...] [HOT])
#
# A layer is every source below its folders. Its include path holds links to just its own folders and those
# of the layers it uses, so an #include that points the wrong way does not compile. Layers are object
# libraries because components register themselves and nothing refers to them by symbol.
function(simmer_layer name)
  cmake_parse_arguments(ARG "HOT" "EXCEPT" "FOLDERS;USES;LIBRARIES" ${ARGN})
  set(view ${PROJECT_BINARY_DIR}/layers/${name})
  set(sources ${PROJECT_BINARY_DIR}/Empty.cpp)
  foreach(folder ${ARG_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(APPEND sources ${found})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${view}/${parent})
    file(RELATIVE_PATH target ${view}/${parent} ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    file(CREATE_LINK ${target} ${view}/${folder} SYMBOLIC)
  endforeach()
  if(ARG_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
  endif()

  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${view})
  target_link_libraries(${name} PUBLIC fmt::fmt ${ARG_USES} PRIVATE ${ARG_LIBRARIES})
  target_sources(${name} INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
  if(ARG_HOT)
    target_compile_options(${name} PRIVATE ${SIMMER_HOT_FLAGS})
    target_precompile_headers(${name} REUSE_FROM pch_hot)
  else()
    target_precompile_headers(${name} REUSE_FROM pch)
  endif()
endfunction()
