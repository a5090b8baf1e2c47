# The few shapes of target that the project has.

# One precompiled header for the game and one for the tests, each compiled once and shared.
set(standard_headers
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map>
    <memory> <mutex> <optional> <random> <set> <span> <stdexcept> <string> <string_view> <thread> <unordered_map>
    <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "\n")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_precompile_headers(precompiled PRIVATE ${standard_headers})
add_library(precompiled_tests OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_precompile_headers(precompiled_tests PRIVATE ${standard_headers} <gmock/gmock.h>)
# Optimising the tests' own code would cost far more time than it saves.
target_compile_options(precompiled_tests PRIVATE -O0)

# Every .cpp file in or below the given folders, except a program's entry point.
function(tessaryn_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/EntryPoint\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Replaces a list of sources by one unit for each folder. Most of a file's time goes into its headers, so this is
# several times quicker; the price is that names in anonymous namespaces must be unique within a folder. CMake's own
# joined files hold absolute paths, which would keep two checkouts from sharing a compiler cache.
function(tessaryn_join_by_folder list)
    foreach(source ${${list}})
        get_source_file_property(stands_alone ${source} TESSARYN_STANDS_ALONE)
        if(stands_alone OR NOT TESSARYN_JOIN_FOLDERS)
            list(APPEND units ${source})
            continue()
        endif()
        cmake_path(RELATIVE_PATH source OUTPUT_VARIABLE path)
        cmake_path(GET path PARENT_PATH folder)
        list(APPEND folders ${folder})
        string(APPEND includes_of_${folder} "#include \"${path}\"\n")
    endforeach()
    list(REMOVE_DUPLICATES folders)
    foreach(folder ${folders})
        string(REPLACE / . unit ${folder}.cpp)
        file(CONFIGURE OUTPUT units/${unit} CONTENT "${includes_of_${folder}}")
        list(APPEND units ${CMAKE_CURRENT_BINARY_DIR}/units/${unit})
    endforeach()
    set(${list} ${units} PARENT_SCOPE)
endfunction()

# A library of the folder src/<name>, which may include from the targets that follow.
function(tessaryn_library name)
    tessaryn_sources(sources ${name})
    tessaryn_join_by_folder(sources)
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/Precompiled.cpp)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${name} PUBLIC ${ARGN} ${FMT_LIBRARY} Threads::Threads)
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# Templates name components by text, so the linker sees no use of them and must be told to keep them all.
function(tessaryn_keep_components name)
    target_link_options(${name} INTERFACE "LINKER:--whole-archive,$<TARGET_FILE:${name}>,--no-whole-archive")
endfunction()

function(tessaryn_program name entry_point)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${entry_point})
        add_executable(${name} ${entry_point})
        target_link_libraries(${name} PRIVATE ${ARGN})
    endif()
endfunction()
